// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LikePattern.h"

#include <QChar>

namespace common {

namespace {

// Composes the text (NFC), then case-folds each code point on its own, so one code point in gives
// one code point out. A low surrogate with no high one before it, or a high one with no low one
// after it, becomes U+FFFD.
std::u32string FoldedCodePoints(const QString& text)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    std::u32string folded;
    // The UTF-16 length is an upper bound on the number of code points, since a surrogate pair
    // yields one.
    folded.reserve(static_cast<size_t>(composed.size()));
    // Read code point by code point in place, as toUcs4 reads them (a lone surrogate stands for the
    // replacement character), without a copy: this runs for every row a search looks at.
    for (qsizetype i = 0; i < composed.size(); ++i) {
        char32_t c = composed[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(composed[i], composed[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = QChar::ReplacementCharacter;
        }
        // The fold maps one code point to one, so positions in the folded text line up with its
        // code points.
        folded.push_back(QChar::toCaseFolded(c));
    }
    return folded;
}

QString FromCodePoints(const std::u32string& codePoints)
{
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

}  // namespace

QString FoldCase(const QString& text)
{
    return FromCodePoints(FoldedCodePoints(text));
}

// The pattern is folded like every text it is compared with, so both sides meet in the same case.
LikePattern::LikePattern(const QString& pattern)
{
    Compile(FoldedCodePoints(pattern));
}

// Builds one token per pattern element, in order. A run of "*" becomes a single AnyRun, so "a**b"
// gives Literal, AnyRun, Literal.
void LikePattern::Compile(const std::u32string& pattern)
{
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        Token token;
        if (c == U'*') {
            if (!tokens_.empty() && tokens_.back().kind == Kind::AnyRun)
                continue;
            token.kind = Kind::AnyRun;
        } else if (c == U'?') {
            token.kind = Kind::AnyOne;
        } else if (c == U'#') {
            token.kind = Kind::Digit;
        } else if (c == U'[' && pattern.find(U']', i + 1) != std::u32string::npos) {
            const size_t close = pattern.find(U']', i + 1);
            std::u32string members = pattern.substr(i + 1, close - i - 1);
            i = close;
            if (members.empty())
                continue;  // "[]" stands for no character
            token.kind = Kind::Set;
            size_t k = 0;
            // Only a leading "!" negates. "[!]" leaves a negated set with no ranges, which every
            // character passes.
            if (members[0] == U'!') {
                token.negated = true;
                k = 1;
            }
            while (k < members.size()) {
                // A range needs a character after "-", so "[a-]" holds "a" and "-" singly. In a
                // backwards range first exceeds last, so no character falls inside it.
                if (k + 2 < members.size() && members[k + 1] == U'-') {
                    token.ranges.push_back({members[k], members[k + 2]});
                    k += 3;
                } else {
                    token.ranges.push_back({members[k], members[k]});
                    ++k;
                }
            }
        } else {
            token.literal = c;  // also a "[" that nothing closes
        }
        tokens_.push_back(std::move(token));
    }
}

bool LikePattern::InSet(const Token& token, char32_t c)
{
    for (const Range& range : token.ranges) {
        if (range.first <= c && c <= range.last)
            return true;
    }
    return false;
}

bool LikePattern::MatchesOne(const Token& token, char32_t c)
{
    switch (token.kind) {
    case Kind::Literal:
        return c == token.literal;
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Kind::Set:
        // The set result is flipped when the set is negated.
        return InSet(token, c) != token.negated;
    case Kind::AnyRun:
        // An AnyRun never reaches this point, because MatchesFolded consumes it first.
        return false;
    }
    return false;
}

// Example: "a*c" against "abc". "a" matches, then "*" records lastRun=1 and runEnd=1. "c" fails on
// "b", so p goes back to 2 and t to 2. "c" matches, and all tokens are used.
bool LikePattern::MatchesFolded(const std::u32string& text) const
{
    // Every token but "*" takes exactly one character, so going back to the last "*" and letting it
    // take one more character is enough; no deeper backtracking is ever needed.
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t t = 0;
    size_t p = 0;
    size_t lastRun = kNone;
    size_t runEnd = 0;
    while (t < text.size()) {
        if (p < tokens_.size() && tokens_[p].kind == Kind::AnyRun) {
            lastRun = p++;
            runEnd = t;
        } else if (p < tokens_.size() && MatchesOne(tokens_[p], text[t])) {
            ++p;
            ++t;
        } else if (lastRun != kNone) {
            p = lastRun + 1;
            t = ++runEnd;
        } else {
            return false;
        }
    }
    // Any "*" left at the end matches the empty rest of the text.
    while (p < tokens_.size() && tokens_[p].kind == Kind::AnyRun)
        ++p;
    return p == tokens_.size();
}

bool LikePattern::Matches(const QString& text) const
{
    return MatchesFolded(FoldedCodePoints(text));
}

bool LikePattern::Matches(const QVariant& value) const
{
    // Null is tested first, so even "*" does not match a Null.
    return !value.isNull() && Matches(value.toString());
}

// For "ab?c" this gives "ab"; it is empty when the pattern starts with a wildcard or a set.
QString LikePattern::LiteralPrefix() const
{
    std::u32string prefix;
    for (const Token& token : tokens_) {
        if (token.kind != Kind::Literal)
            break;
        prefix.push_back(token.literal);
    }
    return FromCodePoints(prefix);
}

bool LikePattern::MatchesAnyText() const
{
    // This relies on Compile having merged "**" into one token. An empty pattern has no tokens, so
    // it gives false, and it matches only the empty text.
    return tokens_.size() == 1 && tokens_.front().kind == Kind::AnyRun;
}

}  // namespace common
