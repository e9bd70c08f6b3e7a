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

// The statements that made an empty dictionary (kind 4) or postal-code file (kind 5) before the sort
// keys: folded keys only, and saved queries that sort by them.
QStringList FormerLookupSchema(int kind);

// Overwrites the pages of the second half of a database file with zeros, as a failing disk might:
// the first rows of a table of a few thousand rows still read, the later ones do not.
void DamageSecondHalf(const QString& path);

}  // namespace testsupport
