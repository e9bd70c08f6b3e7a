// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

namespace common {

// A real failure of a database file, a file reader or a record source, with a message for the user.
//
// How the suite reports what went wrong, and so what a caller meets where:
// - DataError, thrown: a real failure inside a call chain, caught where a message can be shown (a
//   window's handler, the database tool's command): a file that will not open or read (SqliteFile, the
//   record source's Refresh, moves and RecordCount, the file readers in files/ and tools/), a delete
//   the file refuses, a row a file kind cannot hold.
// - A return value: an expected outcome, which the caller decides on at once: nowhere to move, a
//   cancelled dialog, a field a table lacks (false); a file written whole or not at all, whose bool
//   comes with the system's reason for the caller to word (common/FileSystem.h).
// - DataControl::StoreFailed: a write the record source makes on its own, in the middle of something
//   else, whose caller cannot take the failure (its declaration says why).
class DataError : public std::exception {
public:
    explicit DataError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

}  // namespace common
