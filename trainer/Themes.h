// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/widgets/Colors.h"

#include <QColor>
#include <QStringView>

#include <array>
#include <variant>

// The ten colour themes of the trainer and their samples in the settings panel.
namespace trainer {

// A colour written 0x00BBGGRR, or one of the system's colours.
using ThemeColor = std::variant<quint32, common::SystemColor>;

QColor Resolve(const ThemeColor& color);

struct Theme {
    QStringView caption;
    ThemeColor background;   // the window, its frames, labels and direction options
    ThemeColor boxes;        // the question and answer boxes and the counter boxes
    ThemeColor typedAnswer;  // the typed-answer box
    ThemeColor labelText;
    ThemeColor sampleText;  // the text of the theme's sample label in the settings panel
};

// The look of the windows as designed, before a colour theme replaces it.
inline constexpr quint32 kDesignBackground = 0x00C0C0FF;
inline constexpr quint32 kDesignBoxes = 0x00C0FFFF;

inline constexpr int kThemeCount = 10;
// "Ružová", selected when the window is built and whenever the settings name no theme.
inline constexpr int kDesignTheme = 3;

using common::SystemColor;

// In the order of their digits "0" to "9"; each theme's sample shows its background colour.
inline constexpr std::array<Theme, kThemeCount> kThemes{{
    {u"Červená", 0x008080FFu, 0x00FFC0C0u, 0x00C0C0FFu, 0x00000000u, SystemColor::ButtonText},
    {u"Biela", SystemColor::TitleBarText, 0x00FF80FFu, SystemColor::WindowBackground, 0x00000000u,
     SystemColor::ButtonText},
    {u"Čierna", 0x00000000u, 0x00C0FFFFu, SystemColor::WindowBackground, 0x00FFFFFFu, SystemColor::HighlightedText},
    {u"Ružová", 0x00C0C0FFu, 0x00C0FFFFu, SystemColor::WindowBackground, 0x00000000u, 0x00FFFFFFu},
    {u"Žltá", 0x00C0FFFFu, 0x00C0C0FFu, 0x00C0C0FFu, 0x00000000u, SystemColor::ButtonText},
    {u"Zelená", 0x00C0FFC0u, 0x00C0FFFFu, SystemColor::WindowBackground, 0x00000000u, SystemColor::ButtonText},
    {u"Fialová", 0x00FFC0C0u, 0x00C0FFFFu, SystemColor::WindowBackground, 0x00000000u, SystemColor::ButtonText},
    {u"Sivá", SystemColor::ButtonFace, 0x00C0FFFFu, SystemColor::WindowBackground, 0x00000000u,
     SystemColor::ButtonText},
    {u"modrá", 0x00FFFFC0u, 0x00C0FFFFu, SystemColor::WindowBackground, 0x00000000u, SystemColor::ButtonText},
    {u"Orgován", 0x00FF80FFu, 0x00C0FFFFu, SystemColor::WindowBackground, 0x00000000u, SystemColor::ButtonText},
}};

// The theme digit a settings line names ("0" to "9"), or -1 for any other text.
int ThemeDigit(QStringView text);

}  // namespace trainer
