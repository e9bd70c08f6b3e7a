// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordListReader.h"

namespace solver {

namespace {

constexpr char32_t kComma = U',';
constexpr char32_t kQuote = U'"';
constexpr char32_t kCarriageReturn = U'\r';
constexpr char32_t kLineFeed = U'\n';

bool IsBlank(char32_t c)
{
    // Only spaces and tabs are skipped in front of an item; any other whitespace becomes part of
    // it.
    return c == U' ' || c == U'\t';
}

bool IsLineEnd(char32_t c)
{
    return c == kCarriageReturn || c == kLineFeed;
}

}  // namespace

WordListReader::WordListReader(qsizetype maxItemLength) : maxItemLength_(maxItemLength) {}

bool WordListReader::Open(const QString& path)
{
    lookAhead_.reset();
    return text_.Open(path);
}

// A character that EndLine read past a CR comes before the file's next one.
std::optional<char32_t> WordListReader::Get()
{
    if (lookAhead_) {
        const char32_t c = *lookAhead_;
        lookAhead_.reset();
        return c;
    }
    return text_.Next();
}

void WordListReader::Append(QString& item, qsizetype& length, char32_t c) const
{
    // Characters past the limit are still consumed but not stored, so reading goes on at the next
    // delimiter. The length counts code points, so a character outside the BMP counts once even
    // though it adds two QChars.
    if (length >= maxItemLength_)
        return;
    item.append(QStringView(QChar::fromUcs4(c)));
    ++length;
}

void WordListReader::EndLine(char32_t delimiter)
{
    if (delimiter != kCarriageReturn)
        return;
    // lookAhead_ is empty here, because Get has just handed out the CR. Example: "a\rb" gives "a",
    // and the b is kept for the next Get.
    const std::optional<char32_t> next = text_.Next();
    if (next && *next != kLineFeed)
        lookAhead_ = next;
}

void WordListReader::SkipToDelimiter()
{
    while (const std::optional<char32_t> c = Get()) {
        if (*c == kComma)
            return;
        if (IsLineEnd(*c)) {
            EndLine(*c);
            return;
        }
    }
}

// Line ends are not blanks, so an empty line or two commas in a row give an empty item: "a,,b"
// gives "a", "", "b". A comma at the very end of a file gives no extra item.
std::optional<QString> WordListReader::Next()
{
    std::optional<char32_t> c = Get();
    while (c && IsBlank(*c))
        c = Get();
    if (!c)
        return std::nullopt;

    QString item;
    qsizetype length = 0;
    if (*c == kQuote) {
        // A quoted item ends at its closing quote, or at the line end when the quote is never closed.
        while ((c = Get())) {
            if (*c == kQuote) {
                // Whatever follows the closing quote up to the delimiter is dropped, so "ab"cd,e
                // gives "ab" and then "e".
                SkipToDelimiter();
                return item;
            }
            if (IsLineEnd(*c)) {
                EndLine(*c);
                return item;
            }
            Append(item, length, *c);
        }
        // If the file ends inside a quoted item, the characters read so far are returned as the
        // item.
        return item;
    }
    for (; c; c = Get()) {
        if (*c == kComma)
            return item;
        if (IsLineEnd(*c)) {
            EndLine(*c);
            return item;
        }
        Append(item, length, *c);
    }
    return item;
}

}  // namespace solver
