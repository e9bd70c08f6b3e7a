#include "DataControl.h"

#include "SqlFunctions.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace common {

namespace {

// How long SQLite retries a file that another program holds locked before an operation fails.
constexpr int kBusyTimeoutMs = 3000;
constexpr char kSqliteHeader[] = "SQLite format 3";  // with its terminating zero, the first 16 bytes

QString Quoted(const QString& identifier)
{
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString NextConnectionName(const QString& objectName)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("%1#%2").arg(objectName).arg(++counter);
}

QString TextOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString NoCurrentRecord()
{
    return QStringLiteral("Žiadny aktuálny záznam.");
}

}  // namespace

struct DataControl::State {
    QString connectionName;
    QSqlDatabase db;
    QString table;
    QStringList fields;
    QString baseTable;
    QString activeSql;
    QVariantList activeValues;
    // Names of the file's tables and views, as the file spells them.
    QStringList tables;
    QStringList views;
};

struct DataControl::Walk {
    explicit Walk(const QSqlDatabase& db, const QString& table)
        : first(db), last(db), next(db), previous(db)
    {
        const QString select = QStringLiteral("SELECT rowid, * FROM %1 ").arg(Quoted(table));
        for (QSqlQuery* query : {&first, &last, &next, &previous})
            query->setForwardOnly(true);
        first.prepare(select + QStringLiteral("ORDER BY rowid ASC LIMIT 1"));
        last.prepare(select + QStringLiteral("ORDER BY rowid DESC LIMIT 1"));
        next.prepare(select + QStringLiteral("WHERE rowid > ? ORDER BY rowid ASC LIMIT 1"));
        previous.prepare(select + QStringLiteral("WHERE rowid < ? ORDER BY rowid DESC LIMIT 1"));
    }
    QSqlQuery first;
    QSqlQuery last;
    QSqlQuery next;
    QSqlQuery previous;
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

void DataControl::Refresh()
{
    if (IsOpen())
        StorePending();
    // A query over the file that is already open (the lookup's filter, keystroke by keystroke) keeps
    // its connection; a table chosen in a dialog always reopens the file, which may have been replaced.
    const bool sameConnection = IsOpen() && type_ != common::RecordsetType::Table
                                && table_.isEmpty() && databaseName_ == openedName_;
    State state;
    if (sameConnection) {
        emit Closing();
        state.connectionName = connectionName_;
        state.db = db_;
    } else {
        state.connectionName = NextConnectionName(objectName());
    }
    try {
        if (!sameConnection)
            OpenFile(state);
        ReadSchema(state);
        if (!recordSource_.isEmpty()) {
            if (type_ == common::RecordsetType::Table)
                OpenTable(state);
            else
                OpenQuery(state);
        }
    } catch (const DataError&) {
        if (!sameConnection) {
            state.db = QSqlDatabase();
            QSqlDatabase::removeDatabase(state.connectionName);
        }
        // Keep what the user had: the file that was open stays open, bound and on its record.
        if (!openedName_.isEmpty()) {
            databaseName_ = openedName_;
            recordSource_ = openedSource_;
        }
        throw;
    }
    Adopt(state);
}

void DataControl::OpenFile(State& state) const
{
    if (databaseName_.isEmpty())
        throw DataError(QStringLiteral("Nie je zadaný súbor databázy."));
    const QFileInfo info(databaseName_);
    if (!info.exists())
        throw DataError(QStringLiteral("Súbor „%1“ neexistuje.").arg(databaseName_));
    if (info.isDir())
        throw DataError(QStringLiteral("„%1“ je priečinok, nie súbor databázy.").arg(databaseName_));
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("Súbor „%1“ sa nedá čítať: %2").arg(databaseName_, file.errorString()));
    // SQLite would take an empty file for an empty database; only a real database file is accepted.
    if (file.read(sizeof kSqliteHeader) != QByteArray(kSqliteHeader, sizeof kSqliteHeader))
        throw DataError(QStringLiteral("Súbor „%1“ nie je databáza.").arg(databaseName_));
    file.close();

    // mode=rw never creates a file; a file the system will not let us write opens for reading only.
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    url.setQuery(info.isWritable() ? QStringLiteral("mode=rw") : QStringLiteral("mode=ro"));
    state.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), state.connectionName);
    state.db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    state.db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!state.db.open()) {
        throw DataError(
            QStringLiteral("Súbor „%1“ sa nedá otvoriť: %2").arg(databaseName_, state.db.lastError().databaseText()));
    }
    if (!RegisterSqlFunctions(state.db))
        throw DataError(QStringLiteral("Súbor „%1“ sa nedá otvoriť.").arg(databaseName_));
}

void DataControl::ReadSchema(State& state) const
{
    QSqlQuery schema(state.db);
    if (!schema.exec(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view')"))) {
        throw DataError(
            QStringLiteral("Súbor „%1“ nie je databáza: %2").arg(databaseName_, schema.lastError().databaseText()));
    }
    while (schema.next())
        (schema.value(0).toString() == QLatin1String("table") ? state.tables : state.views) << schema.value(1).toString();
}

namespace {

// The file's own spelling of a name, matched without regard to letter case; empty when it has none.
QString FindName(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

QStringList ColumnsOf(const QSqlDatabase& db, const QString& table)
{
    QStringList columns;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(table)))) {
        while (query.next())
            columns << query.value(1).toString();
    }
    return columns;
}

}  // namespace

void DataControl::OpenTable(State& state) const
{
    state.table = FindName(state.tables, recordSource_);
    if (state.table.isEmpty())
        throw DataError(QStringLiteral("V súbore „%1“ nie je tabuľka „%2“.").arg(databaseName_, recordSource_));
    QSqlQuery probe(state.db);
    if (!probe.exec(QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(Quoted(state.table))))
        throw DataError(QStringLiteral("Tabuľku „%1“ nemožno prechádzať: %2").arg(state.table, probe.lastError().databaseText()));
    state.fields = ColumnsOf(state.db, state.table);
}

void DataControl::OpenQuery(State& state) const
{
    if (!querySql_.isEmpty()) {
        state.activeSql = querySql_;
        state.activeValues = queryValues_;
    } else if (const QString view = FindName(state.views, recordSource_); !view.isEmpty()) {
        state.activeSql = QStringLiteral("SELECT * FROM %1").arg(Quoted(view));
    } else if (const QString table = FindName(state.tables, recordSource_); !table.isEmpty()) {
        state.activeSql = QStringLiteral("SELECT rowid AS RowKey, * FROM %1").arg(Quoted(table));
        state.baseTable = table;
    } else {
        state.activeSql = recordSource_;  // an SQL text of the program's own
    }
    if (state.baseTable.isEmpty())
        state.baseTable = FindName(state.tables, QStringLiteral("Anglictina"));
    if (!state.baseTable.isEmpty())
        state.fields = ColumnsOf(state.db, state.baseTable);
    QSqlQuery probe(state.db);
    if (!probe.prepare(state.activeSql)) {
        throw DataError(QStringLiteral("V súbore „%1“ nemožno otvoriť „%2“: %3")
                            .arg(databaseName_, recordSource_, probe.lastError().databaseText()));
    }
}

void DataControl::Adopt(State& state)
{
    if (state.connectionName != connectionName_)
        CloseConnection();
    connectionName_ = state.connectionName;
    db_ = state.db;
    table_ = state.table;
    fields_ = state.fields;
    baseTable_ = state.baseTable;
    activeSql_ = state.activeSql;
    activeValues_ = state.activeValues;
    openedName_ = databaseName_;
    openedSource_ = recordSource_;
    position_ = Position::None;
    values_.clear();
    if (!table_.isEmpty()) {
        walk_ = std::make_unique<Walk>(db_, table_);
        position_ = Position::BeforeFirst;
        if (!LoadRow(true, true))
            position_ = Position::AfterLast;  // an empty table has no current record
    }
    ShowCurrent();
    emit Refreshed();
}

void DataControl::CloseConnection()
{
    if (connectionName_.isEmpty())
        return;
    emit Closing();
    walk_.reset();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
}

void DataControl::RequireTable() const
{
    if (!IsOpen() || table_.isEmpty())
        throw DataError(QStringLiteral("Nie je otvorená žiadna tabuľka."));
}

bool DataControl::LoadRow(bool forward, bool fromStart)
{
    QSqlQuery& query = fromStart ? (forward ? walk_->first : walk_->last) : (forward ? walk_->next : walk_->previous);
    if (!fromStart)
        query.addBindValue(rowKey_);
    if (!query.exec())
        throw DataError(QStringLiteral("Súbor „%1“ sa nedá čítať: %2").arg(openedName_, query.lastError().databaseText()));
    const bool found = query.next();
    if (found) {
        rowKey_ = query.value(0).toLongLong();
        values_.clear();
        for (int i = 0; i < fields_.size(); ++i)
            values_ << query.value(i + 1);
        position_ = Position::OnRecord;
    }
    query.finish();  // an unfinished statement would keep other programs from writing the file
    return found;
}

void DataControl::MoveFirst()
{
    RequireTable();
    StorePending();
    if (!LoadRow(true, true))
        throw DataError(NoCurrentRecord());
    ShowCurrent();
}

void DataControl::MoveNext()
{
    RequireTable();
    if (position_ == Position::AfterLast)
        throw DataError(NoCurrentRecord());
    StorePending();
    if (!LoadRow(true, position_ == Position::BeforeFirst)) {
        position_ = Position::AfterLast;
        values_.clear();
    }
    ShowCurrent();
}

void DataControl::MovePrevious()
{
    RequireTable();
    if (position_ == Position::BeforeFirst)
        throw DataError(NoCurrentRecord());
    StorePending();
    if (!LoadRow(false, position_ == Position::AfterLast)) {
        // Before the first record; an empty table has neither end to go to.
        if (position_ == Position::AfterLast)
            throw DataError(NoCurrentRecord());
        position_ = Position::BeforeFirst;
        values_.clear();
    }
    ShowCurrent();
}

void DataControl::AddNew()
{
    RequireTable();
    StorePending();
    positionBeforeNew_ = position_;
    rowKeyBeforeNew_ = rowKey_;
    valuesBeforeNew_ = values_;
    position_ = Position::NewRecord;
    values_ = QVariantList(fields_.size());
    ShowCurrent();
}

void DataControl::Delete()
{
    RequireTable();
    if (position_ == Position::NewRecord) {
        // A record that was never stored is simply dropped.
        ReturnFromNew();
        ShowCurrent();
        return;
    }
    if (position_ != Position::OnRecord)
        throw DataError(NoCurrentRecord());
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Quoted(table_)));
    query.addBindValue(rowKey_);
    if (!query.exec())
        throw DataError(QStringLiteral("Záznam sa nepodarilo vymazať zo súboru „%1“: %2")
                            .arg(openedName_, query.lastError().databaseText()));
    position_ = Position::Deleted;  // its values stay shown until the next move
}

bool DataControl::Update()
{
    return StorePending();
}

bool DataControl::StorePending()
{
    if (!IsOpen() || table_.isEmpty())
        return true;
    if (position_ == Position::OnRecord)
        return StoreEdits();
    if (position_ == Position::NewRecord)
        return StoreNew();
    return true;
}

QString DataControl::BoundText(const QString& field, bool* bound) const
{
    *bound = false;
    QString text;
    for (const Binding& binding : bindings_) {
        if (binding.box && binding.field.compare(field, Qt::CaseInsensitive) == 0) {
            *bound = true;
            text = binding.box->text();  // with two boxes on one field, the later binding wins
        }
    }
    return text;
}

bool DataControl::StoreEdits()
{
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < fields_.size(); ++i) {
        bool bound = false;
        const QString text = BoundText(fields_[i], &bound);
        if (bound && text != TextOf(values_[i])) {
            assignments << Quoted(fields_[i]) + QStringLiteral(" = ?");
            values << text;
        }
    }
    if (assignments.isEmpty())
        return true;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Quoted(table_), assignments.join(u", ")));
    for (const QVariant& value : values)
        query.addBindValue(value);
    query.addBindValue(rowKey_);
    if (!query.exec())
        return ReportStoreFailure(query);
    for (int i = 0; i < fields_.size(); ++i) {
        bool bound = false;
        const QString text = BoundText(fields_[i], &bound);
        if (bound)
            values_[i] = text;
    }
    return true;
}

bool DataControl::StoreNew()
{
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < fields_.size(); ++i) {
        bool bound = false;
        const QString text = BoundText(fields_[i], &bound);
        if (bound && !text.isEmpty()) {
            columns << Quoted(fields_[i]);
            values << text;
        }
    }
    ReturnFromNew();
    if (columns.isEmpty())
        return true;  // a new record left empty is not stored
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Quoted(table_), columns.join(u", "), QStringList(columns.size(), QStringLiteral("?")).join(u", ")));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return ReportStoreFailure(query);
    // The stored record becomes current, so the next move goes on from it.
    rowKey_ = query.lastInsertId().toLongLong();
    position_ = Position::OnRecord;
    values_ = QVariantList(fields_.size());
    for (int i = 0; i < fields_.size(); ++i) {
        bool bound = false;
        const QString text = BoundText(fields_[i], &bound);
        values_[i] = bound && !text.isEmpty() ? QVariant(text) : QVariant();
    }
    return true;
}

void DataControl::ReturnFromNew()
{
    position_ = positionBeforeNew_;
    rowKey_ = rowKeyBeforeNew_;
    values_ = valuesBeforeNew_;
}

bool DataControl::ReportStoreFailure(const QSqlQuery& query)
{
    emit StoreFailed(QStringLiteral("Zmenu sa nepodarilo uložiť do súboru „%1“: %2")
                         .arg(openedName_, query.lastError().databaseText()));
    return false;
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
    RequireTable();
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(Quoted(table_))) || !query.next())
        throw DataError(QStringLiteral("Súbor „%1“ sa nedá čítať: %2").arg(openedName_, query.lastError().databaseText()));
    return query.value(0).toLongLong();
}

void DataControl::SetDataField(QLineEdit* box, const QString& field)
{
    // Store what was typed under the old binding before the box shows another field.
    StorePending();
    auto it = std::find_if(bindings_.begin(), bindings_.end(), [box](const Binding& b) { return b.box == box; });
    if (it == bindings_.end())
        it = bindings_.insert(bindings_.end(), Binding{box, field});
    else
        it->field = field;
    ShowBinding(*it);
    if (IsOpen() && !table_.isEmpty() && FieldIndex(field) < 0)
        throw DataError(QStringLiteral("V tabuľke „%1“ nie je pole „%2“.").arg(table_, field));
}

QString DataControl::DataField(const QLineEdit* box) const
{
    for (const Binding& binding : bindings_) {
        if (binding.box == box)
            return binding.field;
    }
    return {};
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
}

bool DataControl::WriteField(qint64 rowKey, const QString& field, const QVariant& value)
{
    const int index = FieldIndex(field);
    if (!IsOpen() || baseTable_.isEmpty() || index < 0) {
        emit StoreFailed(QStringLiteral("Zmenu sa nepodarilo uložiť do súboru „%1“: pole „%2“ neexistuje.").arg(openedName_, field));
        return false;
    }
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(Quoted(baseTable_), Quoted(fields_[index])));
    query.addBindValue(value);
    query.addBindValue(rowKey);
    return query.exec() || ReportStoreFailure(query);
}

qint64 DataControl::InsertRow(const QVariantMap& values)
{
    QStringList columns;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int index = FieldIndex(it.key());
        if (index >= 0) {
            columns << Quoted(fields_[index]);
            bound << it.value();
        }
    }
    if (!IsOpen() || baseTable_.isEmpty()) {
        emit StoreFailed(QStringLiteral("Záznam sa nepodarilo pridať do súboru „%1“.").arg(openedName_));
        return -1;
    }
    QSqlQuery query(db_);
    query.prepare(columns.isEmpty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quoted(baseTable_))
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Quoted(baseTable_), columns.join(u", "),
                                 QStringList(columns.size(), QStringLiteral("?")).join(u", ")));
    for (const QVariant& value : bound)
        query.addBindValue(value);
    if (!query.exec()) {
        ReportStoreFailure(query);
        return -1;
    }
    return query.lastInsertId().toLongLong();
}

bool DataControl::DeleteRow(qint64 rowKey)
{
    if (!IsOpen() || baseTable_.isEmpty())
        return false;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Quoted(baseTable_)));
    query.addBindValue(rowKey);
    return query.exec() || ReportStoreFailure(query);
}

}  // namespace common
