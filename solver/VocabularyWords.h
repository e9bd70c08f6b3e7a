// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The words of a puzzle taken from a Lexora vocabulary file: the teacher's lesson as it is.
namespace solver {

enum class VocabularyColumn {
    Slovak,   // the column "Cesky"
    English,  // the column "Anglicky"
};

// Whether the file is a database (a Lexora vocabulary file) rather than a word list, by its first bytes.
bool IsVocabularyFile(const QString& path);

// The entries of one column of the file's word-pair table in the table's order, each once, without
// empty ones. Throws common::DataError with a Slovak sentence when the file cannot be read or has no
// such table or column.
QStringList ReadVocabularyWords(const QString& path, VocabularyColumn column);

}  // namespace solver
