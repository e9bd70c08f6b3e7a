// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The layout of every database file the suite reads and the database tool writes.
namespace common::schema {

// Marks a file as one of ours ("LXRA"); a file without it is foreign but still opens if it has the tables.
inline constexpr int kApplicationId = 0x4C585241;

// The kind of file, kept in the file's user_version.
enum class FileKind { Foreign = 0, Vocabulary = 1, Hangman = 2, Dictation = 3, Dictionary = 4, Postcodes = 5 };

QString KindName(FileKind kind);
FileKind KindFromName(const QString& name);  // Foreign for an unknown name
QStringList KindNames();
// The kind written in the header of the file at `path` without opening it as a database, as the
// desktop's file-type magic reads it; Foreign for a file that is not one of ours or cannot be read.
FileKind KindOfFile(const QString& path);

// The word-pair table of every kind but the hangman's has two columns, which each kind fills with its own
// meaning. Vocabulary and dictionary: an English word and its Slovak meaning.
inline constexpr auto kWordPairTable = "Anglictina";
inline constexpr auto kEnglishColumn = "Anglicky";
inline constexpr auto kSlovakColumn = "Cesky";
// Dictation: the sentence the pupil writes down, and the sound file that says it.
inline constexpr auto kSentenceColumn = kSlovakColumn;
inline constexpr auto kSoundFileColumn = kEnglishColumn;
// Postal codes: the town, and its postal code.
inline constexpr auto kTownColumn = kSlovakColumn;
inline constexpr auto kPostcodeColumn = kEnglishColumn;

// The hangman table's fields are named "1" to "7" and stored in that order. A word of up to six letters
// keeps its letters in the letter fields, in order (the sixth in "7"), and its clue in "6".
inline constexpr auto kHangmanTable = "zamestnanci";
inline constexpr int kHangmanFieldCount = 7;
inline constexpr int kHangmanLetterFields[] = {1, 2, 3, 4, 5, 7};
inline constexpr int kHangmanClueField = 6;

// The saved queries of the dictionary and postal-code files: views that carry the base table's key, so
// that rows read through them can be written back.
inline constexpr auto kViewStart = "Datum";
inline constexpr auto kViewSlovak = "Cesky";
inline constexpr auto kViewEnglish = "Anglicky";
inline constexpr auto kRowKeyColumn = "RowKey";

// The dictionary and postal-code files keep each column's text folded to one letter case (FoldCase)
// in a key column beside it, indexed, so that a search by the beginning of a word reads only the
// rows that match. SQLite computes the keys with fold_case (common/SqlFunctions.h) on every write;
// a connection without that function cannot add or change rows, so a key is never stale.
inline constexpr auto kSlovakKeyColumn = "CeskyKey";
inline constexpr auto kEnglishKeyColumn = "AnglickyKey";
// Likewise each column's sort key (Collation::SortKey: Slovak order for Cesky, English for Anglicky),
// which the saved queries "Cesky" and "Anglicky" follow through its index. Files made before these
// columns have the folded keys only, and their saved queries follow those.
inline constexpr auto kSlovakSortKeyColumn = "CeskySortKey";
inline constexpr auto kEnglishSortKeyColumn = "AnglickySortKey";

inline constexpr auto kWordPairTableSql = R"sql(
CREATE TABLE Anglictina (
    Anglicky TEXT,
    Cesky TEXT
))sql";

// The word-pair table of the dictionary and postal-code files. Generated columns are left out of
// "PRAGMA table_info", so readers that list the table's columns see Anglicky and Cesky only.
inline constexpr auto kLookupWordPairTableSql = R"sql(
CREATE TABLE Anglictina (
    Anglicky TEXT,
    Cesky TEXT,
    AnglickyKey TEXT GENERATED ALWAYS AS (fold_case(Anglicky)) STORED,
    CeskyKey TEXT GENERATED ALWAYS AS (fold_case(Cesky)) STORED,
    AnglickySortKey BLOB GENERATED ALWAYS AS (english_sort_key(Anglicky)) STORED,
    CeskySortKey BLOB GENERATED ALWAYS AS (slovak_sort_key(Cesky)) STORED
))sql";

// Each sort-key index orders rows alike in its column by the other column's sort key, as the lookup
// shows them, and holds both texts too, so that a screen of rows in order comes from the index alone,
// without a look into the table for each row and without sorting any.
inline constexpr auto kLookupIndexesSql = R"sql(
CREATE INDEX AnglictinaCeskyKey ON Anglictina (CeskyKey);
CREATE INDEX AnglictinaAnglickyKey ON Anglictina (AnglickyKey);
CREATE INDEX AnglictinaCeskySortKey ON Anglictina (CeskySortKey, AnglickySortKey, Cesky, Anglicky);
CREATE INDEX AnglictinaAnglickySortKey ON Anglictina (AnglickySortKey, CeskySortKey, Cesky, Anglicky)
)sql";

// The sort-key indexes as files made before them hold them: without the other column's key. Such a
// file gives the same rows in the same order; its rows alike in one column are sorted as they are read.
inline constexpr auto kFormerSortKeyIndexesSql = R"sql(
CREATE INDEX AnglictinaCeskySortKey ON Anglictina (CeskySortKey, Cesky, Anglicky);
CREATE INDEX AnglictinaAnglickySortKey ON Anglictina (AnglickySortKey, Cesky, Anglicky)
)sql";

// Datum in the stored order, Cesky and Anglicky by the sort-key columns, so that their indexes give the
// order without reading the whole table. Datum says its order: without it SQLite may read the rows
// from a sort-key index, which holds every column the view needs.
inline constexpr auto kLookupViewsSql = R"sql(
CREATE VIEW Datum AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina ORDER BY rowid;
CREATE VIEW Cesky AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina ORDER BY CeskySortKey;
CREATE VIEW Anglicky AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina ORDER BY AnglickySortKey
)sql";

// Makes the word-pair table of a dictionary or postal-code file again in the layout above, with its
// rows, their rowids and their texts, and every key computed anew: files made before the sort keys
// get them, and sort keys of another collation version are replaced. Run in one transaction.
inline constexpr auto kLookupUpgradeStartSql = R"sql(
DROP VIEW IF EXISTS Datum;
DROP VIEW IF EXISTS Cesky;
DROP VIEW IF EXISTS Anglicky;
ALTER TABLE Anglictina RENAME TO AnglictinaBeforeUpgrade
)sql";
inline constexpr auto kLookupUpgradeCopySql = R"sql(
INSERT INTO Anglictina (rowid, Anglicky, Cesky) SELECT rowid, Anglicky, Cesky FROM AnglictinaBeforeUpgrade;
DROP TABLE AnglictinaBeforeUpgrade
)sql";

// The fields as kHangmanFieldCount says.
inline constexpr auto kHangmanTableSql = R"sql(
CREATE TABLE zamestnanci (
    "1" TEXT, "2" TEXT, "3" TEXT, "4" TEXT, "5" TEXT, "6" TEXT, "7" TEXT
))sql";

// The statements that make an empty file of the given kind, in order (Foreign makes nothing).
QStringList CreateStatements(FileKind kind);

// The statements that bring a dictionary or postal-code file's table to the current layout, in order.
QStringList UpgradeStatements();

// The statements that make the indexes of a dictionary or postal-code file's table; files made
// before the sort keys have the first two.
QStringList LookupIndexStatements();
// The statements that made the sort-key indexes of files made before they held the other column's key.
QStringList FormerSortKeyIndexStatements();

}  // namespace common::schema
