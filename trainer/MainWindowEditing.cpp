// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Record editing through the two bound boxes, and the answer peek.
#include "MainWindow.h"

#include "Texts.h"

#include "common/DataControl.h"
#include "common/widgets/Messages.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace trainer {

namespace {
const QString kPasswordPrompt = QStringLiteral("Zadejte heslo pre pomoc");
const QString kNoRecord = QStringLiteral("Žiadny aktuálny záznam.");
const QString kPasswordDamaged = QStringLiteral(
    "Heslo pre pomoc sa nedá overiť: jeho nastavenie v súbore „%1“ je poškodené. Učiteľ ho nastaví znova príkazom "
    "„dbtool peek-password“.");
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

void MainWindow::PeekAnswer()
{
    // Asking would be in vain: no password matches a damaged setting.
    if (peekPassword_.IsDamaged()) {
        Report(kPasswordDamaged.arg(QDir::toNativeSeparators(peekPassword_.SettingsPath())));
        return;
    }
    // The typed password is only ever handed to the hash comparison.
    if (!peekPassword_.Matches(common::AskPassword(this, texts::kTitle, kPasswordPrompt)))
        return;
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
