// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LookupWindow.h"
#include "common/speech/Synthesizer.h"
#include "common/widgets/Geometry.h"

#include <QString>

namespace lookup {

// Everything in which the two configurations of the lookup window differ.
struct Design {
    QString caption;
    bool ownWindow;  // a window of its own with a sizable frame and a task-bar entry (Tarvik)
    int clientWidth;
    int clientHeight;
    QString databaseName;
    QString label1;
    QString label2;
    QString gridCaption;
    QString heading1;
    QString heading2;
    // The language in which the second column is spoken: English words, or postal codes read in Slovak.
    speech::Language column2Language;
    QString messageCaption;  // the caption of message boxes: the program's title
    QString helpPage;        // the help page F1 opens
    // Places in twips: inside Frame1 for the frame's controls, else inside the client area.
    common::Place frame1;
    common::Place label1Place;
    common::Place text0;
    common::Place label2Place;
    common::Place text1;
    common::Place grid;
};

const Design& DesignOf(Configuration configuration);

}  // namespace lookup
