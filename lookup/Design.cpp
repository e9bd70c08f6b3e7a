// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Design.h"

namespace lookup {

namespace {

// The dictionary: shown inside another window, since ownWindow is false, searching Slovak words
// against English ones, with the second column spoken in English.
const Design kDictionary{
    .caption = QStringLiteral("Slovnik"),
    .ownWindow = false,
    .clientWidth = 7875,
    .clientHeight = 5685,
    .databaseName = QStringLiteral("data/Slovnik.slo"),
    .label1 = QStringLiteral("Slovensky:"),
    .label2 = QStringLiteral("Anglicky:"),
    .gridCaption = QStringLiteral("Angličtina"),
    .heading1 = QStringLiteral("Slovensky"),
    .heading2 = QStringLiteral("Anglicky"),
    .column2Language = speech::Language::English,
    .messageCaption = QStringLiteral("Lexora"),
    .helpPage = QStringLiteral("slovnik.htm"),
    .frame1 = {720, 0, 5775, 615},
    .label1Place = {240, 240, 975, 255},
    .text0 = {1200, 240, 1815, 285},
    .label2Place = {3120, 240, 735, 255},
    .text1 = {3840, 240, 1815, 285},
    .grid = {120, 720, 7695, 5055},
};

// The postcode lookup: a sizable window of its own whose second column holds postal codes, spoken
// in Slovak. Its frame and grid both start at the client area's left edge, 7695 of its 7725 twips
// wide.
const Design kPostcodes{
    .caption = QStringLiteral("Tarvik"),
    .ownWindow = true,
    .clientWidth = 7725,
    .clientHeight = 5670,
    .databaseName = QStringLiteral("rsp.dat"),
    .label1 = QStringLiteral("Mesto:"),
    .label2 = QStringLiteral("Tarvik:"),
    .gridCaption = QStringLiteral("Tarvik"),
    .heading1 = QStringLiteral("Mesta"),
    .heading2 = QStringLiteral("Tarvik"),
    .column2Language = speech::Language::Slovak,
    .messageCaption = QStringLiteral("Tarvik"),
    .helpPage = QStringLiteral("tarvik.htm"),
    .frame1 = {0, 0, 7695, 495},
    .label1Place = {120, 240, 615, 190},
    .text0 = {720, 155, 1935, 285},
    .label2Place = {3720, 240, 735, 200},
    .text1 = {4200, 155, 2055, 285},
    .grid = {0, 600, 7695, 5055},
};

}  // namespace

// Returns a reference to one of two static designs, which stays valid for the whole run. With 1440
// twips to an inch, the dictionary's client area of 7875 by 5685 twips is about 5.5 by 3.9 inches.
const Design& DesignOf(Configuration configuration)
{
    // Any configuration other than Dictionary gets the postcode design.
    return configuration == Configuration::Dictionary ? kDictionary : kPostcodes;
}

}  // namespace lookup
