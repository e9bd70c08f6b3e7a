// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

namespace solver {

// Which ways a word may read in a made puzzle. Whatever the set, Vortana's search reads all eight
// directions, so a word must not be found a second time in any of them.
enum class DirectionSet {
    All,   // the eight directions
    Easy,  // left to right and top to bottom, for young pupils
    Four,  // left to right, top to bottom and the two diagonals that read to the right
};

struct PuzzleRequest {
    QStringList words;
    // Only its letters go into the grid; spaces, digits and punctuation are left out.
    QString message;
    // Both 0: the smallest square that fits.
    int width = 0;
    int height = 0;
    DirectionSet directions = DirectionSet::All;
    bool keepDiacritics = true;
    bool upperCase = true;
    // Whether a word may lie wholly inside another one ("DOM" in "DOMOV").
    bool allowNested = false;
    quint64 seed = 0;
    // The search gives up after this long.
    int timeLimitMs = 5000;
};

struct PlacedWord {
    int row = 0;
    int col = 0;
    int rowStep = 0;
    int colStep = 1;
};

struct Puzzle {
    int width = 0;
    int height = 0;
    // The grid in the requested letter case.
    QStringList rows;
    // The words as the grid holds them, in upper case: the form Vortana's search finds. In the order given.
    QStringList words;
    // Where each word of `words` lies.
    QList<PlacedWord> placed;
    // The letters no word covers, in reading order and in the requested case.
    QString message;
    quint64 seed = 0;
    DirectionSet directions = DirectionSet::All;
    bool upperCase = true;
};

struct MakeResult {
    std::optional<Puzzle> puzzle;
    // Why no puzzle was made, a Slovak sentence that says what to change.
    QString refusal;
};

// Makes an eight-direction word search whose leftover letters spell a secret message: every word is
// found exactly once by Vortana's own search, and the uncovered cells, read row by row, are the message.
class PuzzleMaker {
public:
    // A word or a message as the grid holds it: upper case, without diacritics when asked.
    static QString GridForm(const QString& text, bool keepDiacritics);
    // The letters of a message as the grid holds them, without spaces and punctuation.
    static QString MessageLetters(const QString& message, bool keepDiacritics);
    // The ways a word may read, as row and column steps.
    static QList<PlacedWord> Steps(DirectionSet directions);

    // A new seed when the teacher asks for none.
    static quint64 NewSeed();

    // The search checks `cancel` now and then and stops when it is set.
    static MakeResult Make(const PuzzleRequest& request, const std::atomic_bool* cancel = nullptr);
};

}  // namespace solver
