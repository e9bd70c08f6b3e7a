// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings panel, the settings file and the colour themes.
#include "MainWindow.h"

#include "SettingsPanel.h"
#include "SetupFile.h"

#include "common/WriteFailure.h"
#include "common/widgets/Colors.h"
#include "lookup/LookupWindow.h"
#include "trainer/dictation/DictationWindow.h"
#include "trainer/hangman/HangmanWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace trainer {

namespace {

const QString kCloseEditingFirst = QStringLiteral("Najprv zatvorte editáciu záznamov");
const QString kSettingsNotSaved = QStringLiteral("Nastavenia sa nepodarilo uložiť do súboru „%1“: %2");

}  // namespace

void MainWindow::OpenSettings()
{
    if (IsEditing()) {
        Report(kCloseEditingFirst);
        return;
    }
    Frame4->show();
    Frame4->raise();
}

void MainWindow::CloseSettings()
{
    Frame4->hide();
    SaveSettings();
}

void MainWindow::LoadSettings()
{
    Frame4->SetLines(ReadSetupFile(QString::fromLatin1(kSetupFileName)).value_or(kDefaultSetup));
    Frame4->SelectNamedOptions();
}

void MainWindow::SaveSettings()
{
    const QString path = QString::fromLatin1(kSetupFileName);
    QString reason;
    if (!WriteSetupFile(path, Frame4->Lines(), &reason))
        Report(kSettingsNotSaved.arg(path, common::FileWriteFailure(path, reason)));
}

void MainWindow::ApplySelectedTheme()
{
    if (const int digit = Frame4->SelectedTheme(); digit >= 0)
        ApplyTheme(kThemes[digit]);
}

void MainWindow::ApplyTheme(const Theme& theme)
{
    const QColor background = Resolve(theme.background);
    const QColor boxes = Resolve(theme.boxes);
    const QColor labelText = Resolve(theme.labelText);

    QList<QWidget*> areas{Frame1, Frame2, Frame4};
    areas += Frame4->ThemedAreas();
    areas << client_;
    for (QWidget* area : areas)
        common::SetBackground(area, background);

    common::SetBackground(otazka, boxes);
    common::SetBackground(odpoved, boxes);
    common::SetBackground(Text2, Resolve(theme.typedAnswer));
    for (QLineEdit* box : {Text3, Text4, Text5, Text6})
        common::SetBackground(box, boxes);

    // Label1 to Label10, in ascending order.
    const std::array labels{
        Frame4->PanelLabel(1), Frame4->PanelLabel(2), Label3, Label4, Label5, Label6, Label7, Label8, Label9,
        Frame4->PanelLabel(10)};
    for (QLabel* label : labels)
        common::SetBackground(label, background);
    for (QLabel* label : labels)
        common::SetForeground(label, labelText);

    ColourExerciseWindows(background);
}

void MainWindow::ColourExerciseWindows(const QColor& background)
{
    // A window that does not exist is created hidden, so that it already carries the theme when it is shown.
    // While the main window is being built they wait: MakeExerciseWindows makes them after its first paint.
    if (loading_)
        return;
    Dictionary()->SetThemeBackground(background);
    common::SetBackground(Hangman(), background);
    Dictation()->SetThemeBackground(background);
}

void MainWindow::MakeExerciseWindows()
{
    if (const int digit = Frame4->SelectedTheme(); digit >= 0)
        ColourExerciseWindows(Resolve(kThemes[digit].background));
}

}  // namespace trainer
