#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace solver {

// The file chooser NovForm: a drive list, a directory list and a list of the "*.txt" files of that
// directory. It is created once and only hidden between uses, so it keeps its drive, directory and
// selection. On Linux the drives are the root, which stands for the default drive, and the mounted volumes.
class FileChooser : public QWidget {
    Q_OBJECT

public:
    explicit FileChooser(QWidget* owner);

    // Enables, refreshes and shows the chooser.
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

    QString dirPath_;
    QString filePath_;
};

}  // namespace solver
