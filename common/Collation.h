// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct UCollator;

namespace common {

// The alphabetical orders of the word-pair columns: Cesky in Slovak order (a, á, ä, b, c, č, …, h, ch,
// i, …, z, ž), Anglicky in English order. Accents and then letter case only decide between texts that
// are otherwise alike, as in a printed dictionary.
enum class Alphabet { Slovak, English };

// Sort keys that a database can store and index: byte strings that compare byte by byte as their texts
// compare in the alphabet (ICU's collation of the locale "sk" or "en"). Qt's own collator keys only
// compare with each other, so they cannot be stored.
//
// A key begins with the collation's version: a new ICU may order some texts otherwise, and keys made by
// another version are then told apart instead of being mixed up with new ones.
class Collation {
public:
    // The collation of an alphabet for the calling thread; null when ICU cannot provide it.
    static const Collation* Of(Alphabet alphabet);

    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    QByteArray SortKey(QStringView text) const;
    // True when the key was made by this version of the collation.
    bool IsCurrent(const QByteArray& key) const;

    // Keys from `first` up to but not including `last`; an empty `last` has no end.
    struct KeyRange {
        QByteArray first;
        QByteArray last;
    };
    // Ranges of keys, in key order and apart from each other, that hold the key of every text whose
    // folded form (FoldCase) begins with `foldedPrefix`, and few others. More than one range where the
    // prefix's end can join a following letter: "c" also begins "ch", which comes after "h".
    QList<KeyRange> PrefixRanges(const QString& foldedPrefix) const;

private:
    Collation(UCollator* collator, QByteArray version);
    // The key's primary weights alone: every text beginning with `text` has a key beginning with these.
    QByteArray PrimaryPrefix(const QString& text) const;
    // ICU's contractions, folded, by their first character.
    const QHash<QChar, QStringList>& Contractions() const;

    UCollator* collator_;
    QByteArray version_;
    mutable QHash<QChar, QStringList> contractions_;  // read when first needed
    mutable bool contractionsRead_ = false;
};

}  // namespace common
