// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QSqlDatabase;
struct sqlite3;

namespace common {

// Names of the suite's own SQL functions.
inline constexpr auto kFoldCaseFunction = "fold_case";      // fold_case(text): FoldCase, Null for Null
inline constexpr auto kAccessLikeFunction = "access_like";  // access_like(pattern, text): 1 or 0, 0 for Null
// slovak_sort_key(text), english_sort_key(text): Collation::SortKey as a blob, Null for Null
inline constexpr auto kSlovakSortKeyFunction = "slovak_sort_key";
inline constexpr auto kEnglishSortKeyFunction = "english_sort_key";

// SQLite's own handle of an open connection, for what Qt's driver does not offer; null for a connection
// that is not open or not SQLite's.
sqlite3* HandleOf(const QSqlDatabase& db);

// Registers the suite's own SQL functions on a connection; every connection to one of our files needs
// them, since the files' key columns are computed by them. Returns false when they cannot be registered.
bool RegisterSqlFunctions(const QSqlDatabase& db);

// Keeps the SQL a file carries from running on our reads and writes: its triggers never fire, and the
// functions its views and schema call are only those that touch nothing else. The suite's files need
// neither, and a lesson from anywhere must not delete its own rows when a word is edited. False when
// the connection cannot be set so.
bool ShutOffFileCode(const QSqlDatabase& db);

}  // namespace common
