// Record editing through the two bound boxes, and the answer peek.
#include "MainWindow.h"

#include "Texts.h"

#include "common/DataControl.h"
#include "common/widgets/Messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace trainer {

namespace {
const QString kPasswordPrompt = QStringLiteral("Zadejte heslo pre pomoc");
const QString kNoRecord = QStringLiteral("Žiadny aktuálny záznam.");
}  // namespace

void MainWindow::EnterEditMode()
{
    for (QPushButton* button : {Command2, Command3, Command9, Command10})
        button->show();
    Command12->hide();
    Command4->hide();
    odpoved->show();
    Command13->show();
    // The buttons share their area with the settings panel: the one opened last stands in front.
    for (QPushButton* button : {Command2, Command3, Command9, Command10, Command13})
        button->raise();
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
    for (QPushButton* button : {Command2, Command3, Command9, Command10})
        button->hide();
    odpoved->hide();
    Command13->hide();
    Command4->show();
}

void MainWindow::PeekAnswer()
{
    // The typed password is only ever handed to the hash comparison.
    if (!peekPassword_.Matches(common::AskText(this, texts::kTitle, kPasswordPrompt)))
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
