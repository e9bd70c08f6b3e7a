// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spreadsheet.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules that turn a teacher's word list into the pairs of a lesson, shared by Lexora's preview and
// the database tool, so that both store the same pairs from the same file.
namespace files {

enum class HeaderChoice {
    Detect,   // the first row is a header when its cells name the columns
    Present,  // the first row is a header, whatever it says
    Absent,   // every row is a pair
};

struct LessonOptions {
    HeaderChoice header = HeaderChoice::Detect;
    // Exchanges the columns after the header's own order (or the default: English first).
    bool swapped = false;
};

struct LessonPair {
    int line = 0;  // SheetRow::line of the row it came from
    QString english;
    QString slovak;
};

struct Lesson {
    QList<LessonPair> pairs;      // trimmed, in the sheet's order, without empty sides and repeats
    bool header = false;          // the first row was taken as a header and left out
    bool headerDetected = false;  // the first row names the columns (what Detect chooses)
    bool slovakFirst = false;     // the first column holds the Slovak words
    int trimmed = 0;              // values that had spaces at their ends
    QList<int> emptySideLines;    // rows left out because one side is empty
    QList<int> repeatLines;       // rows left out as exact repeats of an earlier pair
};

// Whether `cells` name the columns of a word list: the languages or "slovo", "preklad", "word",
// "translation" … in Slovak, Czech or English, in any case, with or without accents.
bool IsHeaderRow(const QStringList& cells);

// The lesson the sheet's first two columns make under `options`.
Lesson MakeLesson(const Sheet& sheet, const LessonOptions& options = {});

}  // namespace files
