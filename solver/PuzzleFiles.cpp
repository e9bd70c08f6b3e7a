// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PuzzleFiles.h"

#include "Letters.h"
#include "TextReader.h"
#include "WordListReader.h"

#include "common/FileSystem.h"

#include <QFileInfo>

#include <unordered_map>

namespace solver {

namespace {

// Every line ends with CR LF, the last one too, in both written files.
constexpr auto kLineEnd = "\r\n";
// A word longer than any side of a grid is refused anyway; this only bounds the memory an item takes.
constexpr qsizetype kLongestItem = 1000;

// Reverses the byte-to-character table: each of the 256 bytes is decoded once, on the first call,
// and the map answers which byte gives a character. Where two bytes decode to one character,
// emplace keeps the lower byte.
const std::unordered_map<char32_t, char>& Windows1250Bytes()
{
    static const std::unordered_map<char32_t, char> bytes = [] {
        std::unordered_map<char32_t, char> map;
        constexpr int kBytes = 256;
        for (int byte = 0; byte < kBytes; ++byte)
            map.emplace(FromWindows1250(static_cast<unsigned char>(byte)), static_cast<char>(byte));
        return map;
    }();
    return bytes;
}

}  // namespace

std::optional<QByteArray> Encoded(const QString& text, FileEncoding encoding, QString* missing)
{
    // UTF-8 can write any text, so only Windows-1250 can refuse.
    if (encoding == FileEncoding::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    const auto& table = Windows1250Bytes();
    // Each code point is looked up on its own; the first one with no byte ends the encoding with
    // nothing.
    for (const uint c : text.toUcs4()) {
        const auto found = table.find(static_cast<char32_t>(c));
        if (found == table.end()) {
            if (missing)
                *missing = LetterText(static_cast<char32_t>(c));
            return std::nullopt;
        }
        bytes += found->second;
    }
    return bytes;
}

QString PuzzleText(const Puzzle& puzzle)
{
    // Rows "AB" and "CD" give "AB\r\nCD\r\n".
    return puzzle.rows.join(QLatin1String(kLineEnd)) + QLatin1String(kLineEnd);
}

QString WordListText(const Puzzle& puzzle)
{
    return puzzle.words.join(QLatin1String(kLineEnd)) + QLatin1String(kLineEnd);
}

std::optional<QStringList> ReadWordList(const QString& path)
{
    // Items longer than kLongestItem are bounded by the reader, not here.
    WordListReader reader(kLongestItem);
    if (!reader.Open(path))
        return std::nullopt;
    QStringList words;
    while (const std::optional<QString> item = reader.Next()) {
        // Blank and whitespace-only items are dropped; the rest are kept trimmed.
        if (!item->trimmed().isEmpty())
            words << item->trimmed();
    }
    // A read failure discards the words gathered so far.
    if (reader.Failed())
        return std::nullopt;
    return words;
}

bool SavePuzzleFiles(const Puzzle& puzzle, const QString& puzzlePath, const QString& wordListPath,
                     FileEncoding encoding, QString* reason)
{
    QString missing;
    // Both texts are encoded before any file is written, so an unwritable letter leaves both files
    // as they were.
    const std::optional<QByteArray> grid = Encoded(PuzzleText(puzzle), encoding, &missing);
    const std::optional<QByteArray> words = Encoded(WordListText(puzzle), encoding, &missing);
    if (!grid || !words) {
        *reason = QStringLiteral(
                      "Písmeno „%1“ sa nedá zapísať v kódovaní Windows-1250. Uložte osemsmerovku v UTF-8 alebo "
                      "bez diakritiky.")
                      .arg(missing);
        return false;
    }
    QString why;
    // The puzzle file is written first, then the word list; the first failure stops with that
    // file's name and the writer's reason.
    for (const auto& [path, bytes] : {std::pair{puzzlePath, *grid}, std::pair{wordListPath, *words}}) {
        if (!common::WriteWholeFile(path, bytes, &why)) {
            *reason = QStringLiteral("Súbor „%1“ sa nepodarilo zapísať: %2").arg(QFileInfo(path).fileName(), why);
            return false;
        }
    }
    return true;
}

}  // namespace solver
