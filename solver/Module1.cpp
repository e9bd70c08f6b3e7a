// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Module1.h"

#include "Letters.h"
#include "TextReader.h"
#include "WordListReader.h"

#include <QList>

#include <algorithm>

namespace solver {

namespace {

constexpr char32_t kCarriageReturn = U'\r';
constexpr char32_t kLineFeed = U'\n';
constexpr char32_t kFillLetter = U' ';

struct Direction {
    int rowStep;
    int colStep;
};

// Tried in this order from every start cell.
constexpr std::array<Direction, 8> kDirections = {{
    {0, 1},
    {0, -1},
    {1, 0},
    {-1, 0},
    {1, 1},
    {1, -1},
    {-1, 1},
    {-1, -1},
}};

// No line of a puzzle is longer than this, so a longer word can never be found.
constexpr qsizetype kLongestFindableWord = kMaxPuzzleSize;

}  // namespace

bool Module1::LoadPuzzle(const QString& path)
{
    TextReader reader;
    if (!reader.Open(path))
        return false;

    // Read into a copy, so that a failed read leaves the puzzle on screen and in memory alike.
    GridCells grid = Grid;
    int rows = 0;
    int width = ColCount;
    qint64 taken = 0;  // characters of the current line; a line may be longer than any int

    const auto endLine = [&] {
        for (qint64 col = taken; col < width; ++col) {
            if (rows < kGridRoom && col < kGridRoom)
                grid[rows][col] = {kFillLetter, kNotFound};
        }
        if (rows == 0)
            width = static_cast<int>(std::min<qint64>(taken, kMaxPuzzleSize));
        // Rows past the room of the grid are dropped anyway; stop counting there so a file of very many lines cannot
        // overflow.
        if (taken > 0 && rows < kGridRoom)
            ++rows;
        taken = 0;
    };

    // LF, CR LF and a lone CR each end a line, whatever editor wrote the file.
    bool afterCarriageReturn = false;
    while (const std::optional<char32_t> read = reader.Next()) {
        const char32_t c = UpperCased(*read);
        const bool lineFeedOfCrLf = c == kLineFeed && afterCarriageReturn;
        afterCarriageReturn = c == kCarriageReturn;
        if (lineFeedOfCrLf)
            continue;
        if (c == kCarriageReturn || c == kLineFeed) {
            endLine();
            continue;
        }
        ++taken;
        if (taken - 1 < kGridRoom && rows < kGridRoom)
            grid[rows][taken - 1] = {c, kNotFound};
    }
    if (reader.Failed())
        return false;
    if (taken > 0)
        endLine();

    Grid = grid;
    RowCount = std::min(rows, kMaxPuzzleSize);
    ColCount = static_cast<qint16>(width);
    return true;
}

void Module1::SearchWord(const QString& word)
{
    const QList<uint> chars = word.toUcs4();
    const qsizetype length = chars.size();
    if (length < 2)
        return;
    const auto first = static_cast<char32_t>(chars.front());
    const int rows = RowCount;
    const int cols = ColCount;

    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (Grid[row][col].Letter != first)
                continue;
            for (const Direction& d : kDirections) {
                // The word must fit inside the puzzle in this direction before any letter is compared.
                const qsizetype lastRow = row + (length - 1) * d.rowStep;
                const qsizetype lastCol = col + (length - 1) * d.colStep;
                if (lastRow < 0 || lastRow >= rows || lastCol < 0 || lastCol >= cols)
                    continue;
                qsizetype k = 1;
                while (k < length
                       && Grid[row + k * d.rowStep][col + k * d.colStep].Letter == static_cast<char32_t>(chars[k]))
                    ++k;
                if (k < length)
                    continue;
                for (k = 0; k < length; ++k)
                    Grid[row + k * d.rowStep][col + k * d.colStep].Found = kFound;
            }
        }
    }
}

bool Module1::SearchWordList(const QString& path)
{
    WordListReader reader(kLongestFindableWord + 1);
    if (!reader.Open(path))
        return false;
    const GridCells before = Grid;
    while (const std::optional<QString> item = reader.Next())
        SearchWord(*item);
    if (reader.Failed()) {
        Grid = before;
        return false;
    }
    return true;
}

void Module1::ResetMarks()
{
    for (int row = 0; row < RowCount; ++row) {
        for (int col = 0; col < ColCount; ++col)
            Grid[row][col].Found = kNotFound;
    }
}

QString Module1::ResultText() const
{
    QString result;
    for (int row = 0; row < RowCount; ++row) {
        for (int col = 0; col < ColCount; ++col) {
            if (Grid[row][col].Found == kNotFound)
                result += LetterText(Grid[row][col].Letter);
        }
    }
    return result;
}

}  // namespace solver
