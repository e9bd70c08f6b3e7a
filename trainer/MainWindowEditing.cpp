// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Record editing through the two bound boxes, and the answer peek.
#include "MainWindow.h"

#include "Texts.h"

#include "common/DataControl.h"
#include "common/DataError.h"
#include "common/widgets/Messages.h"
#include "files/LessonPassword.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace trainer {

namespace {
const QString kPasswordPrompt = QStringLiteral("Zadejte heslo pre pomoc");
const QString kNoRecord = QStringLiteral("Žiadny aktuálny záznam.");
const QString kPasswordDamaged = QStringLiteral(
    "Heslo pre pomoc sa nedá overiť: jeho nastavenie v súbore „%1“ je poškodené. Učiteľ ho nastaví znova príkazom "
    "„dbtool peek-password“.");
const QString kLessonPasswordDamaged = QStringLiteral(
    "Heslo lekcie „%1“ sa nedá overiť: v súbore je poškodené. Učiteľ ho nastaví znova alebo odstráni príkazom "
    "„dbtool lesson-password“.");
const QString kLessonUnreadable = QStringLiteral("Heslo lekcie sa nedá overiť. %1");
}  // namespace

void MainWindow::SetMode(Mode mode)
{
    mode_ = mode;
    Command4->setVisible(mode == Mode::Quiz || mode == Mode::EditingWithQuiz);
    for (QPushButton* button : {Command2, Command3, Command9, Command10, Command13}) {
        button->setVisible(IsEditing());
        // The buttons share their area with the settings panel: the one opened last stands in front.
        if (IsEditing())
            button->raise();
    }
}

void MainWindow::EnterEditMode()
{
    SetMode(Mode::Editing);
    Command12->hide();
    odpoved->show();
    ChooseDirection();
}

void MainWindow::NextRecord()
{
    try {
        datPublishers->MoveNext();  // with no file, or past the last record, the button simply does nothing
    } catch (const common::DataError& error) {
        Report(error.message());
    }
    ShowWordCount();
}

void MainWindow::PreviousRecord()
{
    try {
        datPublishers->MovePrevious();  // with no file, or before the first record, the button simply does nothing
    } catch (const common::DataError& error) {
        Report(error.message());
    }
    ShowWordCount();
}

void MainWindow::AddRecord()
{
    if (!HasVocabulary()) {
        Report(texts::kNoVocabulary);
        return;
    }
    datPublishers->AddNew();
    ShowWordCount();
}

void MainWindow::DeleteRecord()
{
    if (!HasVocabulary()) {
        Report(texts::kNoVocabulary);
        return;
    }
    try {
        if (!datPublishers->Delete())
            Report(kNoRecord);
    } catch (const common::DataError& error) {
        Report(error.message());
    }
    ShowWordCount();
}

void MainWindow::LeaveEditMode()
{
    odpoved->hide();
    SetMode(Mode::Quiz);  // also when no quiz had been started before
}

namespace {

enum class LessonLock {
    None,    // the lesson has no password of its own: the user's setting applies
    Opened,  // the lesson's own password was typed
    Closed,  // it was not, or it cannot be checked (and the user was told why)
};

// A lesson's own password, read from the file each time (dbtool may have changed it meanwhile): asked for
// and checked when the lesson has one. The user's own setting has no say over such a lesson.
LessonLock AskLessonPassword(QWidget* window, const QString& lesson)
{
    const QString name = QFileInfo(lesson).fileName();
    try {
        if (!files::HasLessonPassword(lesson))
            return LessonLock::None;
        // Asking would be in vain: no password matches a damaged one.
        if (files::LessonPasswordIsDamaged(lesson)) {
            common::ShowMessage(window, texts::kTitle, kLessonPasswordDamaged.arg(name));
            return LessonLock::Closed;
        }
        const QString typed = common::AskPassword(window, texts::kTitle, kPasswordPrompt);
        return !typed.isEmpty() && files::LessonPasswordMatches(lesson, typed) ? LessonLock::Opened
                                                                               : LessonLock::Closed;
    } catch (const common::DataError& error) {
        // A lesson that cannot be read might carry a password: it is not opened by the user's setting.
        common::ShowMessage(window, texts::kTitle, kLessonUnreadable.arg(error.message()));
        return LessonLock::Closed;
    }
}

}  // namespace

void MainWindow::PeekAnswer()
{
    if (HasVocabulary()) {
        const LessonLock lock = AskLessonPassword(this, datPublishers->DatabaseName());
        if (lock == LessonLock::Opened)
            ShowPeekedAnswer();
        if (lock != LessonLock::None)
            return;
    }
    // Asking would be in vain: no password matches a damaged setting.
    if (peekPassword_.IsDamaged()) {
        Report(kPasswordDamaged.arg(QDir::toNativeSeparators(peekPassword_.SettingsPath())));
        return;
    }
    // The typed password is only ever handed to the hash comparison.
    if (peekPassword_.Matches(common::AskPassword(this, texts::kTitle, kPasswordPrompt)))
        ShowPeekedAnswer();
}

void MainWindow::ShowPeekedAnswer()
{
    odpoved->show();
    Command12->show();
    Command12->raise();
}

void MainWindow::HideAnswer()
{
    Command12->hide();
    odpoved->hide();
}

}  // namespace trainer
