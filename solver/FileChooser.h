// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace solver {

// One entry of the drive list: where a volume is mounted, and its name (empty when it has none).
struct Drive {
    QString path;
    QString name;
};
using DriveSource = std::function<QList<Drive>()>;

// The volumes mounted now, the root left out, in the order of their paths.
QList<Drive> MountedDrives();

// The file chooser NovForm: a drive list, a directory list and a list of the "*.txt" files of that
// directory. It is created once and only hidden between uses, so it keeps its drive, directory and
// selection. On Linux the drives are the root, which stands for the default drive, and the mounted volumes.
class FileChooser : public QWidget {
    Q_OBJECT

public:
    explicit FileChooser(QWidget* owner, DriveSource drives = MountedDrives);

    // Enables, refreshes (the drive list too: a volume may have been mounted since) and shows the chooser.
    void Open();
    // The file list's directory and its selected file; the directory alone when no file is selected.
    QString ChosenPath() const;

signals:
    void Confirmed();
    void Cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Drive1Change(int index);
    void Dir1Activated(QTreeWidgetItem* item);
    void Dir1Change();
    void File1DblClick(QListWidgetItem* item);
    void OKClick();
    void ZrusitClick();

    // Sets the directory list's path; 0 or the system's error number when the directory cannot be entered.
    int SetDirPath(const QString& path);
    void FillDrives();
    void FillDirs();
    void FillFiles(const QString& selectedName);
    void SelectDrive(const QString& path);
    QString DriveOf(const QString& path) const;
    QString SelectedName() const;

    QComboBox* Drive1;
    QTreeWidget* Dir1;
    QListWidget* File1;
    QPushButton* OK;
    QPushButton* Zrusit;

    DriveSource drives_;
    QString dirPath_;
    QString filePath_;
};

}  // namespace solver
