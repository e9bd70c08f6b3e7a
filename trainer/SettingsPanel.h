// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SetupFile.h"
#include "Themes.h"

#include "common/widgets/FrameBox.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace trainer {

// The settings panel `Frame4` of the main window: the quiz direction, the ten colour themes with their
// samples, and the three hidden texts that are exactly what the settings file holds.
class SettingsPanel : public common::FrameBox {
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget* parent);

    bool FromEnglish() const;
    // The digit of the selected colour option, or -1 when none is selected.
    int SelectedTheme() const;

    // The hidden texts, as the settings file holds them.
    SetupLines Lines() const;
    void SetLines(const SetupLines& lines);
    // Selects the options the texts name, as if the user clicked them: "0" selects "Z angličtiny", any
    // other direction "Zo slovenčiny"; a theme digit selects its colour, any other text none.
    void SelectNamedOptions();

    // What the main window's colour themes reach inside the panel.
    QList<QWidget*> ThemedAreas() const;  // Frame5, Frame6, ang, sj
    // The label `Label<number>` of the panel: 1, 2 or 10; nullptr for any other number.
    QLabel* PanelLabel(int number) const;

signals:
    // A direction option was clicked; the direction digit is stored after this returns.
    void DirectionClicked();
    // A colour option was clicked; its digit is already stored.
    void ThemeClicked(int digit);
    void CloseClicked();

private:
    void BuildDirectionGroup();
    void BuildColourGroup();
    void OnAngClicked();
    void OnSjClicked();
    void OnColourClicked(int digit);

    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label10 = nullptr;
    QRadioButton* ang = nullptr;
    QRadioButton* sj = nullptr;
    std::array<QRadioButton*, kThemeCount> colourOptions_{};
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QPushButton* Command11 = nullptr;
};

}  // namespace trainer
