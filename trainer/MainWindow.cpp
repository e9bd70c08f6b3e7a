// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "QuizRules.h"
#include "SettingsPanel.h"
#include "Texts.h"

#include "common/DataControl.h"
#include "common/desktop/HelpPage.h"
#include "common/widgets/Messages.h"
#include "lookup/LookupWindow.h"
#include "trainer/dictation/DictationWindow.h"
#include "trainer/hangman/HangmanWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace trainer {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      timeFormat_(ClockTimeFormat(QLocale::system())),
      dateFormat_(ClockDateFormat(QLocale::system()))
{
    BuildControls();
    ConnectControls();

    AnswersTotal = 0;
    AnswersCorrect = 0;
    SuccessPercent = 0;
    UpdateClock();
    LoadSettings();
    ApplySelectedTheme();
    Timer1->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event)
{
    EndProgram(true);
    event->accept();
}

void MainWindow::UpdateClock()
{
    const QLocale locale = QLocale::system();
    // QLabel repaints only when its text changes, so a tick within the same second costs nothing.
    Label4->setText(locale.toString(QTime::currentTime(), timeFormat_));
    Label5->setText(locale.toString(QDate::currentDate(), dateFormat_));
}

lookup::LookupWindow* MainWindow::Dictionary()
{
    if (!dictionary_) {
        dictionary_ = new lookup::LookupWindow(lookup::Configuration::Dictionary, this);
        dictionary_->SetSpeech(speaker_, speechChoice_.accent, speechChoice_.pace);
    }
    return dictionary_;
}

HangmanWindow* MainWindow::Hangman()
{
    if (!hangman_) {
        hangman_ = new HangmanWindow(this);
        desktop::SetHelpPage(hangman_, QStringLiteral("obesenec.htm"));
    }
    return hangman_;
}

DictationWindow* MainWindow::Dictation()
{
    if (!dictation_) {
        dictation_ = new DictationWindow(this);
        desktop::SetHelpPage(dictation_, QStringLiteral("diktat.htm"));
    }
    return dictation_;
}

void MainWindow::ShowExerciseWindow(Exercise exercise)
{
    QWidget* window = nullptr;
    switch (exercise) {
    case Exercise::Dictation:
        window = Dictation();
        break;
    case Exercise::Hangman:
        window = Hangman();
        break;
    case Exercise::Dictionary:
        window = Dictionary();
        break;
    }
    window->show();
    window->raise();
    // A window closed before was created anew with its design colours.
    ApplySelectedTheme();
}

void MainWindow::ShowHelpPage()
{
    // The exercise windows are tool windows of this one: its help key works in them and shows their page.
    desktop::ShowActiveWindowsHelp(QStringLiteral("kviz.htm"));
}

void MainWindow::StoreAllEdits()
{
    datPublishers->Update();  // a failure is reported through StoreFailed
    if (hangman_)
        hangman_->StoreEdits();
    if (dictionary_)
        dictionary_->StoreEdits();
    if (dictation_)
        dictation_->StoreEdits();
}

void MainWindow::EndProgram(bool saveSettings)
{
    // Ending at once would lose an edit typed into a bound box and not yet written.
    StoreAllEdits();
    if (saveSettings)
        SaveSettings();
    emit ProgramEnded();
}

void MainWindow::Report(const QString& text)
{
    common::ShowMessage(this, texts::kTitle, text);
}

}  // namespace trainer
