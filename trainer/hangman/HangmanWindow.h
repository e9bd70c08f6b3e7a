// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;

namespace common {
class DataControl;
class FileDialog;
}  // namespace common

namespace trainer {

namespace hangman {
class Gallows;
class MouthRelay;
}  // namespace hangman

// The hangman exercise: the pupil opens a word database, guesses the word's letters with 26 buttons and
// every wrong letter adds a stage to the gallows; the tenth mistake in the window's life loses.
class HangmanWindow : public QWidget {
    Q_OBJECT

public:
    explicit HangmanWindow(QWidget* parent = nullptr);
    ~HangmanWindow() override;

    // Opens a word database named without the dialog (given on the command line); a file that will not
    // open is reported and leaves the database that was open as it was.
    void OpenWordFile(const QString& path);

public slots:
    // Writes every edit not yet stored; the trainer calls it before the program ends.
    void StoreEdits();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateLetterButtons();

    // Event handlers.
    void Command2Click();
    void Command1Click();
    void LetterClick(const QString& letter);
    void DaStoreFailed(const QString& message);

    void ClearSlots();
    void BindWordFields();
    void ShowLetterSlots();
    void CheckWordComplete();
    void CountMistake();

    QStringList SlotTexts() const;
    QStringList LetterBoxTexts() const;

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* Text29 = nullptr;
    QList<QLineEdit*> answerSlots_;  // Text1 to Text6
    QList<QLineEdit*> letterBoxes_;  // Text15 to Text20
    QLineEdit* box = nullptr;        // the mistake counter: mistakes left until the loss
    common::DataControl* da = nullptr;
    common::FileDialog* CommonDialog1 = nullptr;
    std::unique_ptr<hangman::Gallows> gallows_;
    hangman::MouthRelay* relay_ = nullptr;
};

}  // namespace trainer
