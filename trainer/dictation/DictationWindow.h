// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

class QAction;
class QColor;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressDialog;
class QPushButton;
class QThread;

namespace common {
class DataControl;
class FileDialog;
}  // namespace common

namespace trainer {

class MediaControl;

// The dictation exercise: plays the current record's sound file, checks the sentence typed for it and
// moves on only after a sentence typed exactly right.
class DictationWindow : public QWidget {
    Q_OBJECT

public:
    explicit DictationWindow(QWidget* parent = nullptr);
    // With a player of the caller's own (tests); the window takes it over.
    DictationWindow(QWidget* parent, MediaControl* player);
    ~DictationWindow() override;

    // The background of the trainer's colour theme, on the window and its label.
    void SetThemeBackground(const QColor& background);

public slots:
    // Writes every edit not yet stored; the trainer calls it before the program ends.
    void StoreEdits();

private:
    void CreateControls();
    void CreateMenu();

    // One procedure per button, each also run by its menu item.
    void OpenDictation();
    // With no dictation open, says so; the buttons that need one then do nothing more.
    bool HasDictation();
    void PlaySentence();
    void CheckSentence();
    void ShowSentence();

    // A new dictation, spoken into its recordings off the window's thread, then opened.
    void MakeNewDictation();
    void NewDictationDone(const QString& path, bool made, const QString& failure);
    void OpenMadeDictation(const QString& path);
    void BindSentence();

    QWidget* client_ = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* wav = nullptr;
    common::DataControl* dat = nullptr;
    MediaControl* MMCwave = nullptr;
    common::FileDialog* CommonDialog1 = nullptr;

    QMenuBar* menuBar_ = nullptr;
    QMenu* prog = nullptr;
    QAction* otv = nullptr;
    QAction* vet = nullptr;
    QAction* po = nullptr;
    QAction* kon = nullptr;
    QAction* nov = nullptr;

    QThread* maker_ = nullptr;  // while a new dictation is being made
    std::shared_ptr<std::atomic<bool>> makerStop_;
    QPointer<QProgressDialog> progress_;
};

}  // namespace trainer
