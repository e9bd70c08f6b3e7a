// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz over the open vocabulary file.
#include "MainWindow.h"

#include "QuizRules.h"
#include "SettingsPanel.h"
#include "Texts.h"

#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "common/Schema.h"
#include "common/widgets/Messages.h"
#include "trainer/hangman/HangmanWindow.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace trainer {

namespace {
namespace schema = common::schema;
const QString kFilter =
    QStringLiteral("Súbor Lexora|*.ang|Tabuľky (*.csv *.tsv *.txt *.ods *.xlsx)|*.csv;*.tsv;*.txt;*.ods;*.xlsx");
// Hangman word databases are offered as "*.man"; a foreign one is known only by that.
const QString kHangmanSuffix = QStringLiteral("man");
const QString kRight = QStringLiteral("Dobre ide sa dalej");
const QString kNoField = QStringLiteral("V tabuľke „%1“ nie je pole „%2“.");
const QString kNoWord = QStringLiteral("Nie je tu žiadne slovo na skúšanie. Kliknite na „Od začiatku“.");
const QString kEmptyTable =
    QStringLiteral("V tomto súbore nie je žiadne slovo. Otvorte iný súbor alebo slová pridajte cez „Edituj“.");
}  // namespace

void MainWindow::OpenVocabularyFile()
{
    try {
        CommonDialog1->Filter = kFilter;
        if (CommonDialog1->ShowOpen()) {
            // A word list becomes a lesson through its preview, which opens the lesson when it is made.
            if (IsWordListName(CommonDialog1->FileName)) {
                OpenWordList(CommonDialog1->FileName);
                return;
            }
            common::OpenDatabase(*datPublishers, CommonDialog1->FileName, QLatin1String(schema::kWordPairTable));
            VocabularyPath = CommonDialog1->FileName;
        }
    } catch (const common::DataError&) {
        // A file that is no vocabulary file is passed over without a word, as a cancel is: the open one stays.
    }
    ShowWordCount();
}

void MainWindow::OpenFile(const QString& path)
{
    if (common::schema::KindOfFile(path) == common::schema::FileKind::Hangman
        || QFileInfo(path).suffix().compare(kHangmanSuffix, Qt::CaseInsensitive) == 0) {
        ShowExerciseWindow(Exercise::Hangman);
        Hangman()->OpenWordFile(path);
        return;
    }
    // Unlike a file chosen in the dialog, one given from outside says why it did not open.
    if (IsWordListName(path))
        OpenWordList(path);
    else
        OpenLesson(path);
}

void MainWindow::StartQuiz()
{
    AnswersTotal = 0;
    AnswersCorrect = 0;
    SuccessPercent = 0;
    SetMode(IsEditing() ? Mode::EditingWithQuiz : Mode::Quiz);
    ChooseDirection();
    WriteStatistics();
    Command7->setEnabled(false);
}

bool MainWindow::HasVocabulary() const
{
    return datPublishers->IsOpen() && datPublishers->RecordsetType() == common::RecordsetType::Table
        && !datPublishers->RecordSource().isEmpty();
}

bool MainWindow::CanAsk()
{
    // Without a word on screen there is no question, so nothing may be judged or counted.
    if (!HasVocabulary()) {
        Report(texts::kNoVocabulary);
        return false;
    }
    if (!datPublishers->HasCurrentRecord()) {
        // "Od začiatku" cannot help with a table that has no word at all.
        try {
            Report(datPublishers->RecordCount() == 0 ? kEmptyTable : kNoWord);
        } catch (const common::DataError& error) {
            Report(error.message());
        }
        return false;
    }
    return true;
}

void MainWindow::CheckAnswer()
{
    if (!CanAsk())
        return;
    ++AnswersTotal;
    const QString expected = odpoved->text();
    const bool right = AnswerMatches(Text2->text(), expected);
    // The message comes while the word is still on screen; the move follows once it is closed.
    Report(right ? kRight : expected);
    try {
        datPublishers->MoveNext();  // from a word on screen there is always somewhere to go
    } catch (const common::DataError& error) {
        Report(error.message());
    }
    if (right)
        ++AnswersCorrect;
    SuccessPercent = SuccessRate(AnswersCorrect, AnswersTotal);
    WriteStatistics();
    Text2->clear();
    ShowWordCount();
}

void MainWindow::RestartQuiz()
{
    if (!HasVocabulary()) {
        Report(texts::kNoVocabulary);
        return;
    }
    try {
        datPublishers->MoveFirst();  // an empty table has no first word; the counters start again all the same
    } catch (const common::DataError& error) {
        Report(error.message());
    }
    AnswersTotal = 0;
    AnswersCorrect = 0;
    SuccessPercent = 0;
    WriteStatistics();
    ShowWordCount();
}

void MainWindow::ChooseDirection()
{
    const QString english = QLatin1String(schema::kEnglishColumn);
    const QString slovak = QLatin1String(schema::kSlovakColumn);
    QuestionField = Frame4->FromEnglish() ? english : slovak;
    AnswerField = Frame4->FromEnglish() ? slovak : english;
    // Before the quiz or the editing mode the direction is only remembered.
    if (mode_ != Mode::Idle)
        BindQuestionAndAnswer();
}

void MainWindow::BindQuestionAndAnswer()
{
    // Both boxes are bound, and the first field the table lacks is reported.
    QString missing;
    if (!datPublishers->SetDataField(otazka, QuestionField))
        missing = QuestionField;
    if (!datPublishers->SetDataField(odpoved, AnswerField) && missing.isEmpty())
        missing = AnswerField;
    ShowWordCount();
    if (!missing.isEmpty())
        Report(kNoField.arg(datPublishers->RecordSource(), missing));
}

void MainWindow::WriteStatistics()
{
    Text3->setText(PercentText(SuccessPercent));
    Text4->setText(QString::number(AnswersCorrect));
    Text5->setText(QString::number(AnswersTotal));
}

void MainWindow::ShowWordCount()
{
    if (!HasVocabulary()) {
        Text6->clear();
        return;
    }
    try {
        Text6->setText(QString::number(datPublishers->RecordCount()));
    } catch (const common::DataError& error) {
        Text6->clear();
        Report(error.message());
    }
}

}  // namespace trainer
