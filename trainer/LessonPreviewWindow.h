// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/Lesson.h"
#include "files/SpellCheck.h"
#include "files/Spreadsheet.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace trainer {

// The preview of a teacher's word list before it becomes a lesson (`LessonPreview`): the pairs as they
// will be stored, which column is which, the header row, what was trimmed or left out, likely
// misspellings and the lesson's own password. "Ok" writes NAME.ang beside the list (asking before it
// replaces a file, and where, when that folder takes no new file); LessonPath then names it.
class LessonPreviewWindow : public QDialog {
    Q_OBJECT

public:
    // At most this many pairs are shown; the count says how many the lesson holds.
    static constexpr int kShownPairs = 200;

    LessonPreviewWindow(const QString& wordListPath, files::Sheet sheet, QWidget* parent = nullptr);
    ~LessonPreviewWindow() override;

    // The lesson file written by "Ok"; empty before.
    const QString& LessonPath() const { return lessonPath_; }

private:
    void BuildControls();
    void ConnectControls();
    // Makes the lesson anew under the options shown and shows it: every change takes effect at once.
    void ApplyOptions();
    void ShowLesson();
    void ShowLeftOut();
    void ShowSpelling();
    void CheckPasswords();
    void SwapColumns();
    void ChooseHeader(bool present);
    void SaveLesson();
    // The lesson file's name chosen in a save dialog, starting from `proposed`; empty when cancelled.
    QString AskWhere(const QString& proposed);
    // The row of the list that starts on `line`, its cells as the teacher wrote them.
    QString RowText(int line) const;

    QString wordListPath_;
    files::Sheet sheet_;
    files::LessonOptions options_;
    files::Lesson lesson_;
    std::unique_ptr<files::SpellCheck> spellCheck_;
    QString lessonPath_;

    QLabel* FileLabel = nullptr;
    QLabel* TargetLabel = nullptr;
    QLabel* ColumnsLabel = nullptr;
    QPushButton* SwapButton = nullptr;
    QCheckBox* HeaderBox = nullptr;
    QTableWidget* PairsTable = nullptr;
    QLabel* CountLabel = nullptr;
    QLabel* TrimmedLabel = nullptr;
    QLabel* EmptySideLabel = nullptr;
    QListWidget* EmptySideList = nullptr;
    QLabel* RepeatLabel = nullptr;
    QListWidget* RepeatList = nullptr;
    QLabel* SpellingLabel = nullptr;
    QListWidget* SpellingList = nullptr;
    QLineEdit* PasswordEdit = nullptr;
    QLineEdit* PasswordRepeatEdit = nullptr;
    QLabel* PasswordHint = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

}  // namespace trainer
