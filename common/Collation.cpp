// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Collation.h"

#include "LikePattern.h"

#include <unicode/ucol.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace common {

namespace {

constexpr std::array<const char*, 2> kLocales{"sk", "en"};
// Long enough for the key of a usual dictionary word; longer texts ask ICU twice.
constexpr int32_t kUsualKeyBytes = 128;

// The smallest byte string greater than every string that begins with `prefix`; empty when there is none.
QByteArray Successor(QByteArray prefix)
{
    while (!prefix.isEmpty() && static_cast<unsigned char>(prefix.back()) == 0xFF)
        prefix.chop(1);
    if (!prefix.isEmpty())
        prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
    return prefix;
}

// ICU's sort key of the text, with its terminating zero byte; empty when ICU fails.
QByteArray IcuKey(const UCollator* collator, QStringView text)
{
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    QByteArray key(kUsualKeyBytes, Qt::Uninitialized);
    auto* bytes = reinterpret_cast<uint8_t*>(key.data());
    int32_t needed = ucol_getSortKey(collator, source, length, bytes, kUsualKeyBytes);
    if (needed > kUsualKeyBytes) {
        key.resize(needed);
        bytes = reinterpret_cast<uint8_t*>(key.data());
        needed = ucol_getSortKey(collator, source, length, bytes, needed);
    }
    key.resize(needed);
    return key;
}

// The strings of a set of ICU (its single code points left out).
QStringList StringsOf(const USet* set)
{
    QStringList strings;
    for (int32_t item = 0; item < uset_getItemCount(set); ++item) {
        UChar32 start = 0;
        UChar32 end = 0;
        std::array<UChar, 32> buffer{};
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = uset_getItem(set, item, &start, &end, buffer.data(), buffer.size(), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            std::vector<UChar> longer(static_cast<size_t>(length));
            status = U_ZERO_ERROR;
            length = uset_getItem(set, item, &start, &end, longer.data(), length, &status);
            strings << QString::fromUtf16(reinterpret_cast<const char16_t*>(longer.data()), length);
        } else if (U_SUCCESS(status) && length > 0) {
            strings << QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()), length);
        }
    }
    return strings;
}

}  // namespace

const Collation* Collation::Of(Alphabet alphabet)
{
    // One collator per thread: ICU does not promise that threads may share one.
    thread_local std::array<std::unique_ptr<Collation>, kLocales.size()> collations;
    thread_local std::array<bool, kLocales.size()> opened{};
    const auto index = static_cast<size_t>(alphabet);
    if (!opened[index]) {
        opened[index] = true;
        UErrorCode status = U_ZERO_ERROR;
        UCollator* collator = ucol_open(kLocales[index], &status);
        if (U_SUCCESS(status)) {
            UVersionInfo version;
            ucol_getVersion(collator, version);
            collations[index].reset(
                new Collation(collator, QByteArray(reinterpret_cast<const char*>(version), U_MAX_VERSION_LENGTH)));
        } else {
            ucol_close(collator);
        }
    }
    return collations[index].get();
}

Collation::Collation(UCollator* collator, QByteArray version) : collator_(collator), version_(std::move(version)) {}

Collation::~Collation()
{
    ucol_close(collator_);
}

QByteArray Collation::SortKey(QStringView text) const
{
    QByteArray key = IcuKey(collator_, text);
    if (key.isEmpty())
        return {};
    key.chop(1);  // the terminating zero byte: a stored key is a byte string of its own length
    return version_ + key;
}

bool Collation::IsCurrent(const QByteArray& key) const
{
    return key.startsWith(version_);
}

QByteArray Collation::PrimaryPrefix(const QString& text) const
{
    const QByteArray key = IcuKey(collator_, text);
    QByteArray bound(key.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucol_getBound(reinterpret_cast<const uint8_t*>(key.constData()), key.size(), UCOL_BOUND_LOWER, 1,
                      reinterpret_cast<uint8_t*>(bound.data()), bound.size(), &status);
    if (U_FAILURE(status) || length < 1)
        return version_;       // no narrowing at all rather than a range that might miss a text
    bound.resize(length - 1);  // without the terminating zero byte
    return version_ + bound;
}

const QHash<QChar, QStringList>& Collation::Contractions() const
{
    if (!contractionsRead_) {
        contractionsRead_ = true;
        USet* contractions = uset_openEmpty();
        UErrorCode status = U_ZERO_ERROR;
        ucol_getContractionsAndExpansions(collator_, contractions, nullptr, false, &status);
        if (U_SUCCESS(status)) {
            for (const QString& contraction : StringsOf(contractions)) {
                // Folding composes: "a" with a combining diaeresis becomes "ä", a single letter.
                const QString folded = FoldCase(contraction);
                if (folded.size() > 1 && !contractions_[folded.front()].contains(folded))
                    contractions_[folded.front()] << folded;
            }
        }
        uset_close(contractions);
    }
    return contractions_;
}

QList<Collation::KeyRange> Collation::PrefixRanges(const QString& foldedPrefix) const
{
    // The letters of a text sort one by one, except for contractions such as "ch": a text that begins
    // with the prefix begins, in sort order, with the prefix itself or with the prefix ending in a
    // contraction that the text completes.
    QStringList beginnings{foldedPrefix};
    for (qsizetype start = 0; start < foldedPrefix.size(); ++start) {
        const QStringView end = QStringView(foldedPrefix).mid(start);
        for (const QString& contraction : Contractions().value(foldedPrefix[start])) {
            if (contraction.size() > end.size() && contraction.startsWith(end))
                beginnings << foldedPrefix.left(start) + contraction;
        }
    }
    QList<KeyRange> ranges;
    for (const QString& beginning : beginnings) {
        const QByteArray first = PrimaryPrefix(beginning);
        ranges << KeyRange{first, Successor(first)};
    }
    std::sort(ranges.begin(), ranges.end(), [](const KeyRange& a, const KeyRange& b) { return a.first < b.first; });
    // Ranges of prefixes are nested or apart; a nested one is dropped.
    QList<KeyRange> merged;
    for (const KeyRange& range : ranges) {
        if (!merged.isEmpty() && (merged.back().last.isEmpty() || range.first < merged.back().last)) {
            if (!merged.back().last.isEmpty() && (range.last.isEmpty() || range.last > merged.back().last))
                merged.back().last = range.last;
        } else {
            merged << range;
        }
    }
    return merged;
}

}  // namespace common
