#pragma once

#include "DataError.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

class QLineEdit;

namespace common {

enum class RecordsetType { Table = 0, Dynaset = 1, Snapshot = 2 };

// The record source of a window: opens one SQLite file, runs a table, a saved query (a view) or an SQL
// text, keeps one current record and feeds the line edits bound to it by field name.
//
// Table type walks the table in its stored order (rowid) one record at a time, never reading the whole
// table. An edited bound box or a new record is written when the current record changes, on Refresh,
// and on Update. A failed Refresh leaves everything as it was before it, the file left open included.
// Operations report failures by throwing DataError; a write that fails is reported through StoreFailed.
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

    void Refresh();
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void AddNew();
    void Delete();
    // Writes an edited or new record now; returns false (after StoreFailed) when it could not be written.
    bool Update();

    bool IsOpen() const { return db_.isValid() && db_.isOpen(); }
    bool HasCurrentRecord() const { return position_ == Position::OnRecord || position_ == Position::NewRecord; }
    bool IsBeforeFirst() const { return position_ == Position::BeforeFirst; }
    bool IsAfterLast() const { return position_ == Position::AfterLast; }
    // The current record's value of a field named in any letter case; a null QVariant where there is none.
    QVariant Value(const QString& field) const;
    // The number of records of the open table, counted by the database.
    qint64 RecordCount() const;

    // Binds a line edit to a field by name (the box's DataField); it shows the current record at once.
    void SetDataField(QLineEdit* box, const QString& field);
    QString DataField(const QLineEdit* box) const;

    // What a grid model over a dynaset runs: the connection, the statement and its bound values.
    QSqlDatabase Connection() const { return db_; }
    QString ActiveSql() const { return activeSql_; }
    QVariantList ActiveValues() const { return activeValues_; }
    // The table that edits of a dynaset write to, in the file's own spelling.
    QString BaseTable() const { return baseTable_; }
    // Writes one field of a base-table row, adds a row (returning its key) or deletes one, for a grid
    // model. A failure is reported through StoreFailed and returns false (InsertRow: -1).
    bool WriteField(qint64 rowKey, const QString& field, const QVariant& value);
    qint64 InsertRow(const QVariantMap& values);
    bool DeleteRow(qint64 rowKey);

signals:
    // An edit could not be stored; the message names the file and the reason.
    void StoreFailed(const QString& message);
    // The connection is about to be replaced or closed: drop every query made on it.
    void Closing();
    void Refreshed();

private:
    enum class Position { None, BeforeFirst, OnRecord, Deleted, NewRecord, AfterLast };
    struct Binding {
        QPointer<QLineEdit> box;
        QString field;
    };
    struct State;
    struct Walk;

    int RecordsetTypeValue() const { return static_cast<int>(type_); }
    void SetRecordsetTypeValue(int type) { type_ = static_cast<common::RecordsetType>(type); }

    void OpenFile(State& state) const;
    void ReadSchema(State& state) const;
    void OpenTable(State& state) const;
    void OpenQuery(State& state) const;
    void Adopt(State& state);
    void CloseConnection();
    bool StorePending();
    bool StoreEdits();
    bool StoreNew();
    void ReturnFromNew();
    bool LoadRow(bool forward, bool fromStart);
    void RequireTable() const;
    void ShowCurrent();
    void ShowBinding(const Binding& binding);
    QString BoundText(const QString& field, bool* bound) const;
    int FieldIndex(const QString& field) const;
    bool ReportStoreFailure(const QSqlQuery& query);

    QString databaseName_;
    QString recordSource_;
    common::RecordsetType type_ = common::RecordsetType::Dynaset;
    QString querySql_;
    QVariantList queryValues_;

    // What the last successful Refresh opened.
    QString openedName_;
    QString openedSource_;
    QString connectionName_;
    QSqlDatabase db_;
    QString table_;        // table type: the table in the file's own spelling
    QStringList fields_;   // its columns, in the file's own spelling
    QString baseTable_;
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
    std::unique_ptr<Walk> walk_;  // the moves' statements, prepared once per opening
};

}  // namespace common
