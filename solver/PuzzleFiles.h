// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleMaker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace solver {

enum class FileEncoding { Utf8, Windows1250 };

// The bytes of a text in the encoding; nothing when a character has no place in it. `missing` then
// names the first such character.
std::optional<QByteArray> Encoded(const QString& text, FileEncoding encoding, QString* missing = nullptr);

// The puzzle file as Vortana reads it: a row per line, each ended by CR LF, which every reader takes.
QString PuzzleText(const Puzzle& puzzle);
// The word list as Vortana's "Automatika" reads it: a word per line, in the grid's upper case.
QString WordListText(const Puzzle& puzzle);

// The words of a word-list file, each trimmed, empty items left out; nothing when it cannot be read.
std::optional<QStringList> ReadWordList(const QString& path);

// Writes both files whole or not at all; false with a Slovak reason.
bool SavePuzzleFiles(const Puzzle& puzzle, const QString& puzzlePath, const QString& wordListPath,
                     FileEncoding encoding, QString* reason);

}  // namespace solver
