// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speaking the asked word, and the choice of voice and pace in the menu "Reč".
#include "MainWindow.h"

#include "common/Schema.h"
#include "common/speech/Speaker.h"
#include "common/widgets/Controls.h"
#include "lookup/LookupWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>

namespace trainer {

namespace {

namespace controls = common::controls;

// The %1 is the settings file's path and %2 the reason Save gave; ChooseSpeech fills both in.
const QString kSpeechNotSaved = QStringLiteral("Voľbu reči sa nepodarilo uložiť do súboru „%1“: %2");

// Adds a checkable menu item and puts it in `group`, which is exclusive by default, so checking
// one item of the group unchecks the others.
QAction* Choice(QMenu* menu, QActionGroup* group, const char* name, const QString& caption)
{
    QAction* action = controls::MenuItem(menu, name, caption);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

}  // namespace

void MainWindow::BuildSpeechMenu()
{
    speaker_ = new speech::Speaker(this);
    speaker_->setObjectName(QStringLiteral("speaker"));
    connect(speaker_, &speech::Speaker::Problem, this, &MainWindow::Report);

    vyslov = controls::MenuItem(soft, "vyslov", QStringLiteral("Vysloviť slovo"));
    vyslov->setShortcut(Qt::Key_F5);
    rec = soft->addMenu(QStringLiteral("Reč"));
    rec->setObjectName(QStringLiteral("rec"));
    // The submenu's entry in `soft` is a QAction of its own, separate from the QMenu, and gets the
    // same object name as the menu.
    rec->menuAction()->setObjectName(QStringLiteral("rec"));
    // Accent and pace each have their own group, so one of each stays checked, independently of
    // the other.
    auto* accents = new QActionGroup(rec);
    britska = Choice(rec, accents, "britska", QStringLiteral("Britská angličtina"));
    americka = Choice(rec, accents, "americka", QStringLiteral("Americká angličtina"));
    rec->addSeparator();
    auto* paces = new QActionGroup(rec);
    normalne = Choice(rec, paces, "normalne", QStringLiteral("Normálne"));
    pomaly = Choice(rec, paces, "pomaly", QStringLiteral("Pomaly"));

    // setChecked emits toggled, not triggered, so loading the stored choice here neither runs
    // ChooseSpeech nor saves the file again.
    LoadSpeechChoice();
    connect(vyslov, &QAction::triggered, this, &MainWindow::SpeakWord);
    // All four items run the same handler, which reads every checked state instead of asking which
    // item fired.
    for (QAction* action : {britska, americka, normalne, pomaly})
        connect(action, &QAction::triggered, this, &MainWindow::ChooseSpeech);
}

void MainWindow::LoadSpeechChoice()
{
    // The loaded choice replaces the whole of speechChoice_; any accent but American checks
    // britska, any pace but Slow checks normalne.
    speechChoice_ = speechSettings_.Load();
    (speechChoice_.accent == speech::Accent::American ? americka : britska)->setChecked(true);
    (speechChoice_.pace == speech::Pace::Slow ? pomaly : normalne)->setChecked(true);
}

void MainWindow::ChooseSpeech()
{
    speechChoice_.accent = americka->isChecked() ? speech::Accent::American : speech::Accent::British;
    speechChoice_.pace = pomaly->isChecked() ? speech::Pace::Slow : speech::Pace::Normal;
    // Passed on only while dictionary_ is set; otherwise only the stored choice changes, and it is
    // still saved below.
    if (dictionary_)
        dictionary_->SetSpeech(speaker_, speechChoice_.accent, speechChoice_.pace);
    QString error;
    // A failed save leaves the new choice in effect for this run; only the report tells the user.
    if (!speechSettings_.Save(speechChoice_, &error))
        Report(kSpeechNotSaved.arg(speechSettings_.Path(), error));
}

void MainWindow::SpeakWord()
{
    // The question box's word, in the language of the column it shows.
    const bool english = QuestionField == QLatin1String(common::schema::kEnglishColumn);
    // For example, with the English column asked, British and Slow, the voice is VoiceFor(English,
    // British, Slow); any other column gets the Slovak voice, still with the chosen accent and
    // pace.
    speaker_->Say(otazka->text(),
                  speech::VoiceFor(english ? speech::Language::English : speech::Language::Slovak, speechChoice_.accent,
                                   speechChoice_.pace));
}

}  // namespace trainer
