// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace solver {

// The grid has room for indexes 0 to 30; a puzzle uses at most 30 rows and 30 columns of it.
inline constexpr int kGridRoom = 31;
inline constexpr int kMaxPuzzleSize = 30;

inline constexpr qint16 kFound = -1;
inline constexpr qint16 kNotFound = 0;

struct GridCell {
    char32_t Letter = 0;
    qint16 Found = kNotFound;
};

using GridCells = std::array<std::array<GridCell, kGridRoom>, kGridRoom>;

// The whole state of one run of Vortana, the puzzle and the chosen word list, with the operations on
// it. The windows read and write it directly.
class Module1 {
public:
    // First index the row, second the column.
    GridCells Grid{};
    int RowCount = 0;
    qint16 ColCount = 0;
    QString WordListPath;
    bool PickingWordList = false;

    // Reads the puzzle file at path. False when the file cannot be opened or read; the puzzle in
    // memory is then left as it was.
    bool LoadPuzzle(const QString& path);

    // Marks every occurrence of word in the eight directions; words of fewer than two characters mark nothing.
    void SearchWord(const QString& word);

    // Searches every item of the word-list file at path, in file order and exactly as read. False when
    // the file cannot be opened or read; the marks are then left as they were.
    bool SearchWordList(const QString& path);

    void ResetMarks();

    // The letters no found word covers, in reading order, with nothing between them.
    QString ResultText() const;
};

}  // namespace solver
