// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <iterator>

// What a row given to the database tool must look like for each kind of file.
namespace files::rows {

using common::schema::FileKind;

inline constexpr int kWordPairFields = 2;
inline constexpr int kHangmanWordFields = 2;  // a word and its clue
inline constexpr int kHangmanFields = common::schema::kHangmanFieldCount;
inline constexpr int kHangmanMaxLetters = static_cast<int>(std::size(common::schema::kHangmanLetterFields));

// A word the hangman game can be won with: one to six letters "a" to "z", the letters of its buttons.
bool IsHangmanWord(const QString& word);

// Word-pair kinds and the hangman kind; a foreign file takes one of them, after its tables.
bool HoldsWordPairs(FileKind kind);

// The stored columns of a kind, in row order: "Anglicky", "Cesky" or "1".."7".
QStringList StoredColumns(FileKind kind);

// Why a row does not fit the kind, or an empty text when it fits.
QString Problem(FileKind kind, const QVariantList& row);

// The row as it is stored: the word pair, or the seven hangman fields. The row must fit the kind.
QVariantList Stored(FileKind kind, const QVariantList& row);

}  // namespace files::rows
