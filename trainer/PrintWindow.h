// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LessonSheet.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace trainer {

// "Tlačiť…" of the trainer: the open lesson as a word list or a test sheet, in the quiz's direction,
// printed through the system's print dialog (which also writes a PDF).
class PrintWindow : public QDialog {
    Q_OBJECT

public:
    // `lessonPath` is the open lesson, `fromEnglish` the quiz's direction.
    PrintWindow(QString lessonPath, bool fromEnglish, QWidget* parent = nullptr);

    // The sheet the controls ask for; a new shuffled order each time.
    SheetOptions Options() const;
    // Prints the sheet on `printer`, with the lesson read afresh; what the print dialog's OK runs.
    // False when the lesson cannot be read or the printer refuses the pages, and the reason is shown.
    bool PrintTo(QPrinter& printer);

private:
    void PrintClick();

    QString lessonPath_;
    bool fromEnglish_;

    QLabel* LessonLabel = nullptr;      // the lesson's name and its direction
    QRadioButton* WordList = nullptr;   // "Zoznam slov": both columns
    QRadioButton* TestSheet = nullptr;  // "Test": the asked column, room for the answers
    QCheckBox* Shuffle = nullptr;       // the words in a new order
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace trainer
