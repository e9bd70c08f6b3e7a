// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>

#include <string>
#include <vector>

namespace common {

// The form in which texts are compared without regard to letter case: composed (NFC), then every
// character folded on its own, so that "Č" and "č" meet while "c" and "č" stay apart. Folding never
// joins or splits characters, so the folded form of a text starts with the folded form of its prefix.
QString FoldCase(const QString& text);

// A pattern of the Like operator of the Access SQL dialect, compared without regard to letter case:
// "*" any run of characters, "?" one character, "#" one digit 0-9, "[abc]" one of a set, "[a-z]" one of
// a range, "[!abc]" one character outside the set. Special characters lose their meaning inside
// brackets ("[*]" is an asterisk), "]" outside brackets is itself, and so is a "[" that no "]" closes.
// "[]" stands for no character at all. A range written backwards ("[z-a]") holds no character.
class LikePattern {
public:
    explicit LikePattern(const QString& pattern);

    bool Matches(const QString& text) const;
    // A Null never matches.
    bool Matches(const QVariant& value) const;

    // The folded characters every matching text begins with (after folding): the pattern's text up
    // to its first wildcard, set or range.
    QString LiteralPrefix() const;
    // True when the pattern matches every text ("*", "**", ...).
    bool MatchesAnyText() const;

private:
    enum class Kind { Literal, AnyOne, Digit, Set, AnyRun };
    struct Range {
        char32_t first;
        char32_t last;
    };
    struct Token {
        Kind kind = Kind::Literal;
        char32_t literal = 0;
        bool negated = false;
        std::vector<Range> ranges;
    };

    void Compile(const std::u32string& pattern);
    static bool InSet(const Token& token, char32_t c);
    static bool MatchesOne(const Token& token, char32_t c);
    bool MatchesFolded(const std::u32string& text) const;

    std::vector<Token> tokens_;
};

}  // namespace common
