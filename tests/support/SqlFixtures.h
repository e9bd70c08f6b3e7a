// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Small helpers for tests that build database files of any layout and read back what was stored.
namespace testsupport {

// Runs SQL statements on a file (made when missing), each through its own short-lived connection.
void ExecSql(const QString& path, const QStringList& statements);

// Every value of every row that a query returns, row after row.
QVariantList ColumnValues(const QString& path, const QString& sql);

void WriteFile(const QString& path, const QByteArray& content);

// A text of 100,000 characters, Slovak letters among them: longer than a line edit holds by default.
QString LongText();

// The statements that made an empty dictionary (kind 4) or postal-code file (kind 5) before the sort
// keys: folded keys only, and saved queries that sort by them.
QStringList FormerLookupSchema(int kind);

// Overwrites the pages of the second half of a database file with zeros, as a failing disk might:
// the first rows of a table of a few thousand rows still read, the later ones do not.
void DamageSecondHalf(const QString& path);

// Overwrites the cell pointers of a leaf page in the middle of a table of a few hundred rows or more
// with 0xFF, as flipped bits might: the rows before it still read, the rows from it on do not, while
// counting the rows through an index still gives them all.
void DamageTablePage(const QString& path, const QString& table);

// A second connection that holds a file locked, as another program writing it would, while it lives;
// it runs `writes` inside its transaction, which is never committed.
class LockedFile {
public:
    explicit LockedFile(const QString& path, const QStringList& writes = {});
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

private:
    QString connection_;
};

}  // namespace testsupport
