// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A lesson's own password for the answer peek, kept as a salted hash in a small table of the lesson
// file's own; the word table is untouched, so older files and readers keep working. The password itself
// is never stored. Every function throws common::DataError with a message for the user when the file
// cannot be read or written.
namespace files {

// Rounds of PBKDF2-SHA256 for a new lesson password, as for the peek password of a user's settings.
inline constexpr int kLessonPasswordRounds = 50000;
// The most rounds a stored lesson password may ask for, so that one check stays quick; a file that
// asks for more is taken as damaged.
inline constexpr int kLessonPasswordMaxRounds = 100000;
// The lesson file's own table that holds the hash: one row, or no table at all.
inline constexpr auto kLessonPasswordTable = "LessonPassword";

// Whether the lesson carries a password, sound or damaged.
bool HasLessonPassword(const QString& path);
// Whether the lesson carries a password that cannot be checked: it unlocks nothing, and only setting a
// new one or removing it mends it.
bool LessonPasswordIsDamaged(const QString& path);
// Whether `typed` is the lesson's password; false for a lesson without one. A stored password that
// cannot be checked (cut short, edited by hand, too many rounds) throws, so that it never unlocks.
bool LessonPasswordMatches(const QString& path, const QString& typed);
// Sets or replaces the password, in one transaction.
void SetLessonPassword(const QString& path, const QString& password);
// Removes the password; the lesson behaves as one that never had it.
void RemoveLessonPassword(const QString& path);

}  // namespace files
