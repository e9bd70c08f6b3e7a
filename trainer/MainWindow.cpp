// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "QuizRules.h"
#include "SettingsPanel.h"
#include "Texts.h"

#include "common/DataControl.h"
#include "common/desktop/HelpPage.h"
#include "common/widgets/Messages.h"
#include "common/widgets/OnScreen.h"
#include "lookup/LookupWindow.h"
#include "trainer/dictation/DictationWindow.h"
#include "trainer/hangman/HangmanWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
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
    loading_ = false;
    client_->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (EndProgram(true))
        event->accept();
    else
        event->ignore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Paint) {
        client_->removeEventFilter(this);
        // Queued: after this paint has reached the screen.
        QMetaObject::invokeMethod(this, &MainWindow::MakeExerciseWindows, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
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
        AttachExercise(dictionary_);
    }
    return dictionary_;
}

HangmanWindow* MainWindow::Hangman()
{
    if (!hangman_) {
        hangman_ = new HangmanWindow(this);
        desktop::SetHelpPage(hangman_, QStringLiteral("obesenec.htm"));
        AttachExercise(hangman_);
    }
    return hangman_;
}

DictationWindow* MainWindow::Dictation()
{
    if (!dictation_) {
        dictation_ = new DictationWindow(this);
        desktop::SetHelpPage(dictation_, QStringLiteral("diktat.htm"));
        AttachExercise(dictation_);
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

void MainWindow::AttachExercise(QWidget* exercise)
{
    // The help key works in the window as in this one: a window of its own does not share this one's keys.
    exercise->addAction(Help);
    // After the window's own placing on the same showing, which may centre it.
    common::WhenFramed(exercise, [this, exercise] {
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(exercise)] {
                if (window && window->isVisible())
                    PlaceClearOfControls(window);
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::PlaceClearOfControls(QWidget* exercise)
{
    const auto onScreen = [](const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    const QRect menu = onScreen(menuBar());
    QRect controls = menu;
    for (const QPushButton* button : {Command8, Command7, Command6, Command5, Command1})
        controls |= onScreen(button);
    const QRect outer = exercise->frameGeometry();
    const QRect area = exercise->screen()->availableGeometry();
    // The menu bar at least, where the screen has no room to keep the buttons clear too.
    std::optional<QPoint> place = common::PlaceClearOf(outer, area, controls);
    if (!place)
        place = common::PlaceClearOf(outer, area, menu);
    if (place && *place != outer.topLeft())
        exercise->move(exercise->pos() + (*place - outer.topLeft()));
}

void MainWindow::ShowHelpPage()
{
    // The exercise windows share this one's help key (AttachExercise), which shows their page.
    desktop::ShowActiveWindowsHelp(QStringLiteral("kviz.htm"));
}

void MainWindow::StoreAllEdits()
{
    datPublishers->Update();  // a failure is reported through StoreFailed
    if (hangman_)
        hangman_->StoreEdits();
    if (dictation_)
        dictation_->StoreEdits();
}

bool MainWindow::EndProgram(bool saveSettings)
{
    // The dictionary's rows are written, or left by the user's choice; kept open, the program goes on.
    if (dictionary_ && !dictionary_->StoreBeforeTheEnd()) {
        ShowExerciseWindow(Exercise::Dictionary);
        return false;
    }
    // Ending at once would lose an edit typed into a bound box and not yet written.
    StoreAllEdits();
    if (saveSettings)
        SaveSettings();
    emit ProgramEnded();
    return true;
}

void MainWindow::Report(const QString& text)
{
    common::ShowMessage(this, texts::kTitle, text);
}

}  // namespace trainer
