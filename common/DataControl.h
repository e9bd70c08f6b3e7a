// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataError.h"
#include "SqliteFile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

class QLineEdit;
class QSqlError;

namespace common {

enum class RecordsetType { Table = 0, Dynaset = 1 };

// What became of a grid's write of one field.
enum class FieldWrite {
    Written,
    Refused,  // the file would not take it
    RowGone,  // another program deleted the row meanwhile
    Busy,     // another program holds the file: nothing was written, and nothing reported
};

// The record source of a window: opens one SQLite file, runs a table, a saved query (a view) or an SQL
// text, keeps one current record and feeds the line edits bound to it by field name.
//
// Table type walks the table in its stored order (rowid) one record at a time, never reading the whole
// table. A bound box holds its field's whole value, whatever its length; what the user typed into it is
// written when the current record changes, on Refresh, and on Update, and nothing else is ever written
// back. While there is no current record (past either end, after Delete) the bound boxes take no typing,
// so that nothing typed can be lost. A failed Refresh leaves everything as it was before it, the file left open
// included. A move or an edit with nowhere to go returns false, as Qt's SQL classes do; a real failure (a file that
// cannot be opened or read) throws DataError, and a write that fails is reported through StoreFailed
// (DataError.h says which a caller meets where).
//
// A grid over a dynaset reads its rows itself, on a connection of its own: the record source tells it
// what a Refresh opened (ActiveSql, ActiveValues, BaseTable) and writes its edits, but it does not
// relay the filters a grid's window sets key by key, which go to the grid's model directly.
class DataControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE SetDatabaseName)
    Q_PROPERTY(QString RecordSource READ RecordSource WRITE SetRecordSource)
    Q_PROPERTY(int RecordsetType READ RecordsetTypeValue WRITE SetRecordsetTypeValue)

public:
    DataControl(const QString& name, QObject* parent);
    ~DataControl() override;

    QString DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& path) { databaseName_ = path; }
    QString RecordSource() const { return recordSource_; }
    // A table name, a saved query name or an SQL text of the program's own.
    void SetRecordSource(const QString& source);
    // Runs `sql` with `values` bound in place of the record source's text, which shows `shown`.
    void SetQuery(const QString& shown, const QString& sql, const QVariantList& values);
    common::RecordsetType RecordsetType() const { return type_; }
    void SetRecordsetType(common::RecordsetType type) { type_ = type; }
    // The table that edits of a dynaset over a saved query or an SQL text write to; its rows carry their
    // key in the column RowKey. A dynaset over a table writes to that table.
    void SetBaseTable(const QString& table) { baseTableName_ = table; }

    void Refresh();
    // The moves of a table-type record source. Each returns false when there is nowhere to go: no
    // table open, or already past that end (MoveFirst: an empty table). MoveNext from the last record
    // goes past it, to no current record, and returns true; so does MovePrevious from the first one.
    // A move, and AddNew, first store what was typed; when the file refuses it (StoreFailed says why)
    // they return false and stay where they are, the typed text still in its boxes. An edit of a record
    // that another program deleted meanwhile is kept as a new record.
    bool MoveFirst();
    bool MoveNext();
    bool MovePrevious();
    // Shows an empty new record; false when no table is open or the current one could not be stored.
    bool AddNew();
    // Deletes the current record, whose values stay shown until the next move; false when there is no
    // current record. A file that refuses the delete throws DataError.
    bool Delete();
    // Writes an edited or new record now; returns false (after StoreFailed) when it could not be written.
    bool Update();

    bool IsOpen() const;
    bool HasCurrentRecord() const { return position_ == Position::OnRecord || position_ == Position::NewRecord; }
    bool IsBeforeFirst() const { return position_ == Position::BeforeFirst; }
    bool IsAfterLast() const { return position_ == Position::AfterLast; }
    // The current record's value of a field named in any letter case; a null QVariant where there is none.
    QVariant Value(const QString& field) const;
    // The number of records of the open table, counted by the database.
    qint64 RecordCount() const;

    // Binds a line edit to a field by name (the box's DataField); it shows the current record at once.
    // Returns false when the open table has no such field: the box stays bound and shows empty text.
    // The box's own read-only setting is kept while there is a current record.
    bool SetDataField(QLineEdit* box, const QString& field);

    // What a grid model over a dynaset runs: the connection, the statement and its bound values.
    QSqlDatabase Connection() const;
    QString ActiveSql() const { return activeSql_; }
    QVariantList ActiveValues() const { return activeValues_; }
    // The table that edits of a dynaset write to, in the file's own spelling.
    QString BaseTable() const { return baseTable_; }
    // The user's words for a field the rows of the open file lack.
    QString MissingField(const QString& field) const;
    // The same for a statement over the open file that SQLite would not run, given SQLite's words; a
    // grid's search thread, which has no record source, has its failures worded here. `overView`: the
    // statement is the one the last Refresh opened, over its saved query if it has one; else a
    // statement of the grid's own over the base table.
    QString StatementProblem(const QString& reason, bool busy, bool overView) const;
    // Writes one field of a base-table row, adds a row (returning its key) or deletes one, for a grid
    // model. A failure is reported through StoreFailed and returns false (InsertRow: -1; WriteField: Refused,
    // or RowGone for a row that is no longer there). A row added with `rowKey` takes that key, as a
    // deleted row brought back takes its place in the stored order.
    // These run on the window's thread and never wait for a file another program holds: such a write
    // fails at once. WriteField then returns Busy, and InsertRow sets `*busy` where it is given, without
    // a report, for a caller that tries again by itself; else (DeleteRow always) it is reported as any
    // other failure.
    FieldWrite WriteField(qint64 rowKey, const QString& field, const QVariant& value);
    qint64 InsertRow(const QVariantMap& values, qint64 rowKey = -1, bool* busy = nullptr);
    bool DeleteRow(qint64 rowKey);
    // The words of StoreFailed for a grid's edit that found the file held by another program, for a
    // caller that has to say it after all (the window's end asks the user about it).
    QString BusyStoreFailure() const;

signals:
    // An edit could not be stored; the message names the file and the reason. A signal, as the write
    // happens inside a move, a Refresh or a rebinding, which go on all the same (a move's bool says
    // whether there was somewhere to go, and an exception would lose the move), and inside a grid
    // model's submit, whose caller is Qt's view; the window that shows messages listens.
    void StoreFailed(const QString& message);
    // The connection is about to be replaced or closed: write what is pending through it now and drop
    // every query made on it.
    void ConnectionClosing();
    // A Refresh over the open connection is about to replace the records shown: write what is pending
    // under the old ones.
    void RecordsReplacing();
    // A Refresh succeeded: the records of the record source's current settings are there.
    void Refreshed();

private:
    enum class Position { None, BeforeFirst, OnRecord, Deleted, NewRecord, AfterLast };
    struct Binding {
        QPointer<QLineEdit> box;
        QString field;
        bool readOnly = false;  // the box's own setting, from before it was bound
    };
    struct Record {
        qint64 key = 0;
        QVariantList values;  // in the order of fields_
    };
    // The file's tables and saved queries, read when it is opened and kept while it stays open: a
    // Refresh over the open file reads nothing of its schema, so it never waits for another program
    // that holds the file.
    struct FileSchema {
        QStringList tables;
        QStringList views;
    };
    struct State;
    class Walk;

    int RecordsetTypeValue() const { return static_cast<int>(type_); }
    void SetRecordsetTypeValue(int type) { type_ = static_cast<common::RecordsetType>(type); }

    std::unique_ptr<SqliteFile> OpenFile() const;
    void OpenTable(State& state) const;
    void OpenQuery(State& state) const;
    void Adopt(State& state);
    void CloseConnection();
    bool HasTable() const { return walk_ != nullptr; }
    void MakeCurrent(const Record& record);
    void MoveOffTheEnd(Position end);
    bool StorePending();
    bool StoreEdits();
    bool StoreNew();
    void ReturnFromNew();
    void ShowCurrent();
    void ShowBinding(const Binding& binding);
    void ShowEditable();
    QString BoundText(const QString& field, bool* bound, bool* typed = nullptr) const;
    int FieldIndex(const QString& field) const;
    QString FieldMissingFrom(const QString& view, const QString& table, const QString& field) const;
    QString FileLacks(const QString& view, const QString& table, const QString& reason) const;
    bool ReportStoreFailure(const QSqlError& error);
    QString StoreFailure(const QString& reason) const;

    QString databaseName_;
    QString recordSource_;
    common::RecordsetType type_ = common::RecordsetType::Dynaset;
    QString querySql_;
    QVariantList queryValues_;
    QString baseTableName_;

    // What the last successful Refresh opened.
    QString openedName_;
    QString openedSource_;
    std::unique_ptr<SqliteFile> file_;
    FileSchema schema_;
    QString table_;       // table type: the table in the file's own spelling
    QStringList fields_;  // its columns, in the file's own spelling
    QString baseTable_;
    QString view_;  // the saved query that the dynaset runs, if it runs one
    QString activeSql_;
    QVariantList activeValues_;

    Position position_ = Position::None;
    qint64 rowKey_ = 0;
    QVariantList values_;  // the current record, in the order of fields_
    // Where the record source stood when AddNew began: a new record left empty goes back there.
    Position positionBeforeNew_ = Position::None;
    qint64 rowKeyBeforeNew_ = 0;
    QVariantList valuesBeforeNew_;
    QList<Binding> bindings_;
    std::unique_ptr<Walk> walk_;  // table type: the moves' statements, prepared once per opening
};

}  // namespace common
