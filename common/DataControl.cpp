// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataControl.h"

#include "Schema.h"
#include "SqliteFile.h"
#include "WriteFailure.h"

#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace common {

namespace {

QString TextOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// What SQLite said went wrong, in the user's words where the file is held by another program.
QString Reason(const QSqlError& error)
{
    return IsBusy(error) ? QStringLiteral("súbor práve používa iný program") : ReasonOf(error);
}

// A record source that names something rather than giving an SQL text, which always has a space.
bool IsName(const QString& source)
{
    return std::none_of(source.begin(), source.end(), [](QChar c) { return c.isSpace(); });
}

// The name after SQLite's words `what` ("no such column: "), where a statement failed for that.
QString NameMissing(const QString& text, QLatin1String what)
{
    if (!text.startsWith(what))
        return {};
    const QString name = text.mid(what.size());
    return name.startsWith(u"main.") ? name.mid(5) : name;
}

// Prepares and runs a statement of the record source's own with its values bound.
bool Run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

QString Placeholders(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(u", ");
}

}  // namespace

struct DataControl::State {
    std::unique_ptr<SqliteFile> opened;  // the file this Refresh opened; none when it keeps the open one
    SqliteFile* file = nullptr;
    FileSchema schema;
    QString table;
    QStringList fields;
    QString baseTable;
    QString view;
    QString activeSql;
    QVariantList activeValues;
    std::unique_ptr<Walk> walk;
    std::optional<Record> first;
};

// The statements that walk a table in its stored order, one record at a time.
class DataControl::Walk {
public:
    Walk(SqliteFile& file, const QString& table, int fieldCount)
        : file_(file),
          fieldCount_(fieldCount),
          first_(file.Db()),
          last_(file.Db()),
          next_(file.Db()),
          previous_(file.Db())
    {
        const QString select = QStringLiteral("SELECT rowid, * FROM %1 ").arg(Quoted(table));
        const std::pair<QSqlQuery*, const char*> statements[] = {
            {&first_, "ORDER BY rowid ASC LIMIT 1"},
            {&last_, "ORDER BY rowid DESC LIMIT 1"},
            {&next_, "WHERE rowid > ? ORDER BY rowid ASC LIMIT 1"},
            {&previous_, "WHERE rowid < ? ORDER BY rowid DESC LIMIT 1"},
        };
        for (const auto& [query, rest] : statements) {
            query->setForwardOnly(true);
            if (!query->prepare(select + QLatin1String(rest)))
                file_.Fail(FileProblem::Kind::CannotRead, table, query->lastError());
        }
    }

    // The record after `from` (forward) or before it, or the first or last one without `from`; none
    // past that end. A read that fails, on a damaged page say, throws: it is no end of the table.
    std::optional<Record> Read(bool forward, std::optional<qint64> from)
    {
        QSqlQuery& query = from ? (forward ? next_ : previous_) : (forward ? first_ : last_);
        if (from)
            query.addBindValue(*from);
        std::optional<Record> record;
        if (query.exec() && query.next()) {
            record = Record{query.value(0).toLongLong(), {}};
            for (int i = 1; i <= fieldCount_; ++i)
                record->values << query.value(i);
        }
        const QSqlError error = query.lastError();
        query.finish();  // an unfinished statement would keep other programs from writing the file
        if (error.isValid())
            file_.Fail(FileProblem::Kind::CannotRead, {}, error);
        return record;
    }

private:
    SqliteFile& file_;
    int fieldCount_;
    QSqlQuery first_;
    QSqlQuery last_;
    QSqlQuery next_;
    QSqlQuery previous_;
};

DataControl::DataControl(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

DataControl::~DataControl()
{
    CloseConnection();
}

void DataControl::SetRecordSource(const QString& source)
{
    recordSource_ = source;
    querySql_.clear();
    queryValues_.clear();
}

void DataControl::SetQuery(const QString& shown, const QString& sql, const QVariantList& values)
{
    recordSource_ = shown;
    querySql_ = sql;
    queryValues_ = values;
}

bool DataControl::IsOpen() const
{
    return file_ && file_->Db().isOpen();
}

QSqlDatabase DataControl::Connection() const
{
    return file_ ? file_->Db() : QSqlDatabase();
}

void DataControl::Refresh()
{
    if (IsOpen())
        StorePending();
    // A query over the file that is already open (the lookup's filter, keystroke by keystroke) keeps
    // its connection; a table chosen in a dialog always reopens the file, which may have been replaced.
    const bool sameConnection =
        IsOpen() && type_ != common::RecordsetType::Table && table_.isEmpty() && databaseName_ == openedName_;
    State state;
    if (sameConnection) {
        emit RecordsReplacing();
        state.file = file_.get();
        state.schema = schema_;
    }
    try {
        if (!sameConnection) {
            state.opened = OpenFile();
            state.file = state.opened.get();
            // A file whose schema cannot be read is no database.
            state.schema = {state.file->Names(QStringLiteral("table")), state.file->Names(QStringLiteral("view"))};
        }
        if (!recordSource_.isEmpty()) {
            if (type_ == common::RecordsetType::Table)
                OpenTable(state);
            else
                OpenQuery(state);
        }
    } catch (const DataError&) {
        // Keep what the user had: the file that was open stays open, bound and on its record.
        if (!openedName_.isEmpty()) {
            databaseName_ = openedName_;
            recordSource_ = openedSource_;
        }
        throw;
    }
    Adopt(state);
}

std::unique_ptr<SqliteFile> DataControl::OpenFile() const
{
    if (databaseName_.isEmpty())
        throw DataError(QStringLiteral("Nie je zadaný súbor databázy."));
    return std::make_unique<SqliteFile>(databaseName_, FileAccess::AsAllowed, objectName(), &SlovakFileWording);
}

void DataControl::OpenTable(State& state) const
{
    state.table = FindName(state.schema.tables, recordSource_);
    if (state.table.isEmpty())
        throw DataError(QStringLiteral("V súbore „%1“ nie je tabuľka „%2“.").arg(databaseName_, recordSource_));
    QSqlQuery probe(state.file->Db());
    if (!probe.exec(QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(Quoted(state.table))))
        throw DataError(
            QStringLiteral("Tabuľku „%1“ nemožno prechádzať: %2").arg(state.table, Reason(probe.lastError())));
    state.fields = state.file->Columns(state.table);
    state.walk = std::make_unique<Walk>(*state.file, state.table, static_cast<int>(state.fields.size()));
    state.first = state.walk->Read(true, std::nullopt);
}

void DataControl::OpenQuery(State& state) const
{
    const QStringList& tables = state.schema.tables;
    bool named = false;  // the record source names a saved query or a table of the file
    if (!querySql_.isEmpty()) {
        state.activeSql = querySql_;
        state.activeValues = queryValues_;
    } else if (state.view = FindName(state.schema.views, recordSource_); !state.view.isEmpty()) {
        state.activeSql = QStringLiteral("SELECT * FROM %1").arg(Quoted(state.view));
        named = true;
    } else if (const QString table = FindName(tables, recordSource_); !table.isEmpty()) {
        state.activeSql =
            QStringLiteral("SELECT rowid AS %1, * FROM %2").arg(QLatin1String(schema::kRowKeyColumn), Quoted(table));
        state.baseTable = table;
        named = true;
    } else if (IsName(recordSource_)) {
        throw DataError(QStringLiteral("V súbore „%1“ nie je uložený dotaz „%2“.").arg(databaseName_, recordSource_));
    } else {
        state.activeSql = recordSource_;  // an SQL text of the program's own
    }
    if (state.baseTable.isEmpty())
        state.baseTable = FindName(tables, baseTableName_);
    const bool sameBaseTable = !state.opened && state.baseTable == baseTable_;
    if (!state.baseTable.isEmpty())
        state.fields = sameBaseTable ? fields_ : state.file->Columns(state.baseTable);
    // A saved query or a table of the file that is open already (a click on a heading) is left to the
    // grid's search, which words what it cannot run as this does (StatementProblem).
    if (named && !state.opened)
        return;
    QSqlQuery probe(state.file->Db());
    if (!probe.prepare(state.activeSql)) {
        // Said in the file's terms: what it lacks, not where SQLite's parser stopped.
        const QSqlError error = probe.lastError();
        if (!baseTableName_.isEmpty() && state.baseTable.isEmpty())
            throw DataError(QStringLiteral("V súbore „%1“ nie je tabuľka „%2“.").arg(databaseName_, baseTableName_));
        if (const QString lacks = FileLacks(state.view, state.baseTable, error.databaseText()); !lacks.isEmpty())
            throw DataError(lacks);
        throw DataError(
            QStringLiteral("V súbore „%1“ nemožno otvoriť „%2“: %3").arg(databaseName_, recordSource_, Reason(error)));
    }
}

QString DataControl::FileLacks(const QString& view, const QString& table, const QString& reason) const
{
    if (const QString missing = NameMissing(reason, QLatin1String("no such table: ")); !missing.isEmpty())
        return QStringLiteral("V súbore „%1“ nie je tabuľka „%2“.").arg(databaseName_, missing);
    if (const QString column = NameMissing(reason, QLatin1String("no such column: ")); !column.isEmpty())
        return FieldMissingFrom(view, table, column);
    return {};
}

QString DataControl::StatementProblem(const QString& reason, bool busy, bool overView) const
{
    if (const QString lacks = FileLacks(overView ? view_ : QString(), baseTable_, reason); !lacks.isEmpty())
        return lacks;
    return SlovakFileWording({busy ? FileProblem::Kind::Busy : FileProblem::Kind::CannotRead, openedName_, {}, reason});
}

QString DataControl::FieldMissingFrom(const QString& view, const QString& table, const QString& field) const
{
    if (!view.isEmpty())
        return QStringLiteral("Uložený dotaz „%1“ v súbore „%2“ nemá stĺpec „%3“.").arg(view, databaseName_, field);
    if (!table.isEmpty())
        return QStringLiteral("Tabuľka „%1“ v súbore „%2“ nemá stĺpec „%3“.").arg(table, databaseName_, field);
    return QStringLiteral("V súbore „%1“ chýba stĺpec „%2“.").arg(databaseName_, field);
}

QString DataControl::MissingField(const QString& field) const
{
    return FieldMissingFrom(view_, baseTable_, field);
}

void DataControl::Adopt(State& state)
{
    if (state.opened) {
        CloseConnection();
        file_ = std::move(state.opened);
    }
    schema_ = state.schema;
    table_ = state.table;
    fields_ = state.fields;
    baseTable_ = state.baseTable;
    view_ = state.view;
    activeSql_ = state.activeSql;
    activeValues_ = state.activeValues;
    walk_ = std::move(state.walk);
    openedName_ = databaseName_;
    openedSource_ = recordSource_;
    position_ = Position::None;
    values_.clear();
    if (state.first)
        MakeCurrent(*state.first);
    else if (HasTable())
        MoveOffTheEnd(Position::AfterLast);  // an empty table has no current record
    ShowCurrent();
    emit Refreshed();
}

void DataControl::CloseConnection()
{
    if (!file_)
        return;
    emit ConnectionClosing();
    walk_.reset();
    file_.reset();
}

void DataControl::MakeCurrent(const Record& record)
{
    rowKey_ = record.key;
    values_ = record.values;
    position_ = Position::OnRecord;
    ShowCurrent();
}

void DataControl::MoveOffTheEnd(Position end)
{
    position_ = end;
    values_.clear();
    ShowCurrent();
}

bool DataControl::MoveFirst()
{
    if (!HasTable() || !StorePending())
        return false;
    const std::optional<Record> first = walk_->Read(true, std::nullopt);
    if (first)
        MakeCurrent(*first);
    return first.has_value();
}

bool DataControl::MoveNext()
{
    if (!HasTable() || position_ == Position::AfterLast)
        return false;
    // Read after storing: a stored new record is current, one left empty goes back to where AddNew began.
    if (!StorePending())
        return false;
    const bool fromStart = position_ == Position::BeforeFirst;
    if (const std::optional<Record> next = walk_->Read(true, fromStart ? std::nullopt : std::optional(rowKey_)))
        MakeCurrent(*next);
    else
        MoveOffTheEnd(Position::AfterLast);
    return true;
}

bool DataControl::MovePrevious()
{
    if (!HasTable() || position_ == Position::BeforeFirst || !StorePending())
        return false;
    const bool fromEnd = position_ == Position::AfterLast;
    if (const std::optional<Record> previous = walk_->Read(false, fromEnd ? std::nullopt : std::optional(rowKey_)))
        MakeCurrent(*previous);
    else if (fromEnd)
        return false;  // an empty table has neither end to go to
    else
        MoveOffTheEnd(Position::BeforeFirst);
    return true;
}

bool DataControl::AddNew()
{
    if (!HasTable() || !StorePending())
        return false;
    positionBeforeNew_ = position_;
    rowKeyBeforeNew_ = rowKey_;
    valuesBeforeNew_ = values_;
    position_ = Position::NewRecord;
    values_ = QVariantList(fields_.size());
    ShowCurrent();
    return true;
}

bool DataControl::Delete()
{
    if (!HasTable())
        return false;
    if (position_ == Position::NewRecord) {
        // A record that was never stored is simply dropped.
        ReturnFromNew();
        ShowCurrent();
        return true;
    }
    if (position_ != Position::OnRecord)
        return false;
    QSqlQuery query(file_->Db());
    if (!Run(query, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Quoted(table_)), {rowKey_})) {
        throw DataError(QStringLiteral("Záznam sa nepodarilo vymazať zo súboru „%1“: %2")
                            .arg(openedName_, DatabaseWriteFailure(openedName_, query.lastError())));
    }
    position_ = Position::Deleted;  // its values stay shown until the next move
    ShowEditable();
    return true;
}

bool DataControl::Update()
{
    const bool stored = StorePending();
    ShowEditable();  // a new record left empty has gone back to where AddNew began
    return stored;
}

bool DataControl::StorePending()
{
    if (!HasTable())
        return true;
    if (position_ == Position::OnRecord)
        return StoreEdits();
    if (position_ == Position::NewRecord)
        return StoreNew();
    return true;
}

QString DataControl::BoundText(const QString& field, bool* bound, bool* typed) const
{
    *bound = false;
    QString text;
    for (const Binding& binding : bindings_) {
        if (binding.box && binding.field.compare(field, Qt::CaseInsensitive) == 0) {
            *bound = true;
            text = binding.box->text();  // with two boxes on one field, the later binding wins
            if (typed)
                *typed = binding.box->isModified();
        }
    }
    return text;
}

bool DataControl::StoreEdits()
{
    // Only what the user typed is written: a value shown but not edited goes back to the file untouched.
    QStringList assignments;
    QVariantList values;
    QList<std::pair<int, QString>> written;
    for (int i = 0; i < fields_.size(); ++i) {
        bool bound = false;
        bool typed = false;
        const QString text = BoundText(fields_[i], &bound, &typed);
        if (bound && typed && text != TextOf(values_[i])) {
            assignments << Quoted(fields_[i]) + QStringLiteral(" = ?");
            values << text;
            written.append({i, text});
        }
    }
    if (assignments.isEmpty())
        return true;
    QSqlQuery query(file_->Db());
    if (!Run(query, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Quoted(table_), assignments.join(u", ")),
             values << rowKey_)) {
        return ReportStoreFailure(query.lastError());
    }
    if (query.numRowsAffected() == 0) {
        // Another program deleted the record meanwhile. What was typed stays on screen as a new record,
        // stored by the next move or dropped by Delete, which goes back to where the record was.
        positionBeforeNew_ = Position::Deleted;
        rowKeyBeforeNew_ = rowKey_;
        valuesBeforeNew_ = values_;
        position_ = Position::NewRecord;
        emit StoreFailed(QStringLiteral("Zmenu sa nepodarilo uložiť do súboru „%1“: záznam tam už nie je, medzitým ho "
                                        "vymazal iný program. Čo ste napísali, zostalo ako nový záznam; uloží sa pri "
                                        "ďalšom presune, ak ho nevymažete.")
                             .arg(openedName_));
        return false;
    }
    for (const auto& [index, text] : written)
        values_[index] = text;
    return true;
}

bool DataControl::StoreNew()
{
    // A record kept from one deleted meanwhile also keeps the values of the fields no box shows.
    QVariantList record(fields_.size());
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < fields_.size(); ++i) {
        bool bound = false;
        const QString text = BoundText(fields_[i], &bound);
        record[i] = bound ? (text.isEmpty() ? QVariant() : QVariant(text)) : values_.value(i);
        if (!record[i].isNull()) {
            columns << Quoted(fields_[i]);
            values << record[i];
        }
    }
    if (columns.isEmpty()) {
        ReturnFromNew();
        return true;  // a new record left empty is not stored
    }
    QSqlQuery query(file_->Db());
    if (!Run(query,
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(Quoted(table_), columns.join(u", "), Placeholders(columns.size())),
             values)) {
        return ReportStoreFailure(query.lastError());  // the new record stays, with what was typed
    }
    // The stored record becomes current, so the next move goes on from it.
    rowKey_ = query.lastInsertId().toLongLong();
    position_ = Position::OnRecord;
    values_ = record;
    return true;
}

void DataControl::ReturnFromNew()
{
    position_ = positionBeforeNew_;
    rowKey_ = rowKeyBeforeNew_;
    values_ = valuesBeforeNew_;
}

bool DataControl::ReportStoreFailure(const QSqlError& error)
{
    emit StoreFailed(StoreFailure(DatabaseWriteFailure(openedName_, error)));
    return false;
}

QString DataControl::StoreFailure(const QString& reason) const
{
    return QStringLiteral("Zmenu sa nepodarilo uložiť do súboru „%1“: %2").arg(openedName_, reason);
}

QString DataControl::BusyStoreFailure() const
{
    return StoreFailure(WriteFailureText(WriteFailure::LockedByAnotherProgram, {}));
}

int DataControl::FieldIndex(const QString& field) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant DataControl::Value(const QString& field) const
{
    const int index = FieldIndex(field);
    if (index < 0 || index >= values_.size())
        return {};
    return values_[index];
}

qint64 DataControl::RecordCount() const
{
    if (!HasTable())
        throw DataError(QStringLiteral("Nie je otvorená žiadna tabuľka."));
    return file_->CountRows(table_);
}

bool DataControl::SetDataField(QLineEdit* box, const QString& field)
{
    // Store what was typed under the old binding before the box shows another field.
    StorePending();
    auto it = std::find_if(bindings_.begin(), bindings_.end(), [box](const Binding& b) { return b.box == box; });
    if (it == bindings_.end()) {
        // Holds the whole value: a box's default limit would cut a long one, and the cut text be stored.
        box->setMaxLength(std::numeric_limits<int>::max());
        it = bindings_.insert(bindings_.end(), Binding{box, field, box->isReadOnly()});
    } else {
        it->field = field;
    }
    ShowBinding(*it);
    ShowEditable();
    return !HasTable() || FieldIndex(field) >= 0;
}

void DataControl::ShowBinding(const Binding& binding)
{
    if (binding.box && !binding.field.isEmpty())
        binding.box->setText(TextOf(Value(binding.field)));
}

void DataControl::ShowCurrent()
{
    for (const Binding& binding : bindings_)
        ShowBinding(binding);
    ShowEditable();
}

void DataControl::ShowEditable()
{
    // With no record to store it in, typing would only be thrown away at the next move.
    for (const Binding& binding : bindings_) {
        if (binding.box)
            binding.box->setReadOnly(binding.readOnly || !HasCurrentRecord());
    }
}

FieldWrite DataControl::WriteField(qint64 rowKey, const QString& field, const QVariant& value)
{
    const int index = FieldIndex(field);
    if (!IsOpen() || baseTable_.isEmpty() || index < 0) {
        emit StoreFailed(
            QStringLiteral("Zmenu sa nepodarilo uložiť do súboru „%1“: pole „%2“ neexistuje.").arg(openedName_, field));
        return FieldWrite::Refused;
    }
    QSqlQuery query(file_->Db());
    const SqliteFile::NoBusyWait noWait(*file_);
    if (!Run(query,
             QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(Quoted(baseTable_), Quoted(fields_[index])),
             {value, rowKey})) {
        if (IsBusy(query.lastError()))
            return FieldWrite::Busy;
        ReportStoreFailure(query.lastError());
        return FieldWrite::Refused;
    }
    if (query.numRowsAffected() == 0) {
        emit StoreFailed(QStringLiteral("Zmenu sa nepodarilo uložiť do súboru „%1“: riadok tam už nie je, medzitým ho "
                                        "vymazal iný program. Čo ste napísali, zostalo v tabuľke ako nový riadok; ak "
                                        "ho nechcete, vymažte ho.")
                             .arg(openedName_));
        return FieldWrite::RowGone;
    }
    return FieldWrite::Written;
}

qint64 DataControl::InsertRow(const QVariantMap& values, qint64 rowKey, bool* busy)
{
    if (busy)
        *busy = false;
    if (!IsOpen() || baseTable_.isEmpty()) {
        emit StoreFailed(QStringLiteral("Záznam sa nepodarilo pridať do súboru „%1“.").arg(openedName_));
        return -1;
    }
    QStringList columns;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (const int index = FieldIndex(it.key()); index >= 0) {
            columns << Quoted(fields_[index]);
            bound << it.value();
        }
    }
    if (rowKey >= 0) {
        columns << QStringLiteral("rowid");
        bound << rowKey;
    }
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quoted(baseTable_))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(Quoted(baseTable_), columns.join(u", "), Placeholders(columns.size()));
    QSqlQuery query(file_->Db());
    const SqliteFile::NoBusyWait noWait(*file_);
    if (!Run(query, sql, bound)) {
        if (busy && IsBusy(query.lastError()))
            *busy = true;
        else
            ReportStoreFailure(query.lastError());
        return -1;
    }
    return query.lastInsertId().toLongLong();
}

bool DataControl::DeleteRow(qint64 rowKey)
{
    if (!IsOpen() || baseTable_.isEmpty()) {
        emit StoreFailed(QStringLiteral("Záznam sa nepodarilo vymazať zo súboru „%1“.").arg(openedName_));
        return false;
    }
    QSqlQuery query(file_->Db());
    const SqliteFile::NoBusyWait noWait(*file_);
    return Run(query, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Quoted(baseTable_)), {rowKey})
        || ReportStoreFailure(query.lastError());
}

}  // namespace common
