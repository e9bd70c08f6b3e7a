// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextReader.h"

#include <QString>

#include <optional>

namespace solver {

// Reads the items of a word-list file one after another: items are separated by commas or line ends
// (CR LF, CR or LF), blanks in front of an item are skipped, and an item in double quotes is taken
// without its quotes and may hold commas. Nothing else is changed: trailing blanks stay.
class WordListReader {
public:
    // Items are cut to this many characters; give one more than the longest word that can be found,
    // so that a cut item still cannot be found and a file of any size needs little memory.
    explicit WordListReader(qsizetype maxItemLength);

    bool Open(const QString& path);
    // The next item; nothing at the end of the file or after a read error.
    std::optional<QString> Next();
    bool Failed() const { return text_.Failed(); }

private:
    std::optional<char32_t> Get();
    void Append(QString& item, qsizetype& length, char32_t c) const;
    // Skips what follows a closing quote up to the end of the item.
    void SkipToDelimiter();
    // After a CR, a following LF belongs to the same line end.
    void EndLine(char32_t delimiter);

    TextReader text_;
    std::optional<char32_t> lookAhead_;
    qsizetype maxItemLength_;
};

}  // namespace solver
