#include "GridModel.h"

#include "common/DataControl.h"
#include "common/Schema.h"

#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>
#include <iterator>

namespace lookup {

namespace {

namespace schema = common::schema;

// Rows read at a time: more than a screen of the grid, few enough that a keystroke stays quick.
constexpr int kFetchBlock = 64;

// What a change of a cell changes.
const QList<int> kCellRoles = {Qt::DisplayRole, Qt::EditRole};

QString NewRowMarker()
{
    return QStringLiteral("*");
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    return a.isNull() == b.isNull() && (a.isNull() || a.toString() == b.toString());
}

// An index of one of the grid's cells.
constexpr auto kCellIndex = QAbstractItemModel::CheckIndexOption::IndexIsValid
                            | QAbstractItemModel::CheckIndexOption::ParentIsInvalid;

}  // namespace

GridModel::GridModel(common::DataControl* source, QObject* parent) : QAbstractTableModel(parent), source_(source)
{
    connect(source, &common::DataControl::Refreshed, this, &GridModel::ReBind);
    connect(source, &common::DataControl::Closing, this, &GridModel::SourceClosing);
}

void GridModel::SetHeadings(const QString& slovak, const QString& english)
{
    headings_[SlovakColumn] = slovak;
    headings_[EnglishColumn] = english;
    emit headerDataChanged(Qt::Horizontal, SlovakColumn, EnglishColumn);
}

QString GridModel::FieldName(int column)
{
    return QLatin1String(column == SlovakColumn ? schema::kSlovakColumn : schema::kEnglishColumn);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(rows_.size()) + (editable_ ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool GridModel::IsNewRowLine(int row) const
{
    return editable_ && row == rows_.size();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    Q_ASSERT(checkIndex(index, kCellIndex));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (index.row() >= rows_.size())
        return QString();  // the new-row line
    const QVariant& value = rows_[index.row()].values[index.column()];
    return value.isNull() ? QString() : value.toString();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < ColumnCount ? headings_[section] : QString();
    return IsNewRowLine(section) ? NewRowMarker() : QString();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Q_ASSERT(checkIndex(index));
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_ASSERT(checkIndex(index, kCellIndex));
    if (role != Qt::EditRole || !editable_)
        return false;
    const QString text = value.toString();
    // An emptied cell holds Null, as a field cleared in a data grid does.
    const QVariant stored = text.isEmpty() ? QVariant() : QVariant(text);
    const int row = index.row();
    if (IsNewRowLine(row)) {
        if (stored.isNull())
            return false;
        // The new-row line becomes an empty added row with a fresh new-row line below it; the current
        // cell stays on the added row.
        {
            const QScopedValueRollback changing(changing_, true);
            beginInsertRows(QModelIndex(), row + 1, row + 1);
            Row added;
            added.state = RowState::New;
            rows_.append(added);
            endInsertRows();
        }
        rows_[row].values[index.column()] = stored;
        emit dataChanged(index, index, kCellRoles);
        emit headerDataChanged(Qt::Vertical, row, row + 1);
        return true;
    }
    Row& target = rows_[row];
    if (SameValue(target.values[index.column()], stored))
        return true;
    target.values[index.column()] = stored;
    target.failed = false;  // changed by the user: worth another try
    if (target.state != RowState::New) {
        const bool changed = !SameValue(target.values[0], target.stored[0]) || !SameValue(target.values[1], target.stored[1]);
        target.state = changed ? RowState::Edited : RowState::Stored;
    }
    emit dataChanged(index, index, kCellRoles);
    return true;
}

bool GridModel::HasPendingEdits() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.state != RowState::Stored; });
}

bool GridModel::submit()
{
    return Submit(false);
}

bool GridModel::submitAll()
{
    return Submit(true);
}

bool GridModel::Submit(bool retryFailed)
{
    // Not while rows come or go: the grid moves its current cell off a row that is being removed,
    // and that row must not be written on its way out.
    if (changing_)
        return false;
    // From the last row up: a new row left empty goes away.
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        if (retryFailed || !rows_[row].failed)
            SubmitRow(row);
    }
    return !HasPendingEdits();
}

bool GridModel::SubmitRow(int row)
{
    Row& target = rows_[row];
    if (target.state == RowState::Stored)
        return true;
    if (target.state == RowState::New) {
        if (target.values[0].isNull() && target.values[1].isNull()) {
            RemoveRowAt(row);
            return true;
        }
        const qint64 key = source_ ? source_->InsertRow({{FieldName(SlovakColumn), target.values[0]},
                                                         {FieldName(EnglishColumn), target.values[1]}})
                                   : -1;
        target.failed = key < 0;
        if (target.failed)
            return false;
        target.key = key;
    } else {
        for (int column = 0; column < ColumnCount; ++column) {
            if (SameValue(target.values[column], target.stored[column]))
                continue;
            target.failed = !source_ || !source_->WriteField(target.key, FieldName(column), target.values[column]);
            if (target.failed)
                return false;
            target.stored[column] = target.values[column];
        }
    }
    target.stored = target.values;
    target.state = RowState::Stored;
    shownKeys_.insert(target.key);
    return true;
}

void GridModel::revert()
{
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        Row& target = rows_[row];
        if (target.state == RowState::New) {
            RemoveRowAt(row);
        } else if (target.state == RowState::Edited) {
            target.values = target.stored;
            target.state = RowState::Stored;
            target.failed = false;
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1), kCellRoles);
        }
    }
}

bool GridModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0)
        return false;
    for (int r = row + count - 1; r >= row; --r) {
        if (r >= rows_.size())
            continue;  // the new-row line
        if (rows_[r].state != RowState::New && (!source_ || !source_->DeleteRow(rows_[r].key)))
            return false;
        RemoveRowAt(r);
    }
    return true;
}

void GridModel::RemoveRowAt(int row)
{
    const QScopedValueRollback changing(changing_, true);
    beginRemoveRows(QModelIndex(), row, row);
    rows_.removeAt(row);
    if (row < readRows_)
        --readRows_;
    endRemoveRows();
}

bool GridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !atEnd_ && !changing_;
}

void GridModel::fetchMore(const QModelIndex& parent)
{
    // Not while a change of the rows is being announced: whoever hears of it may ask for more rows.
    if (!canFetchMore(parent))
        return;
    const QScopedValueRollback changing(changing_, true);
    const QList<Row> block = ReadBlock(kFetchBlock);
    if (block.isEmpty())
        return;
    // Read rows go before the rows added in the grid, which stay last.
    beginInsertRows(QModelIndex(), readRows_, readRows_ + static_cast<int>(block.size()) - 1);
    for (qsizetype i = 0; i < block.size(); ++i)
        rows_.insert(readRows_ + i, block[i]);
    readRows_ += static_cast<int>(block.size());
    endInsertRows();
}

QList<GridModel::Row> GridModel::ReadBlock(int count)
{
    QList<Row> block;
    while (block.size() < count) {
        if (!query_.next()) {
            // A read that stops on a damaged page is no end of the rows.
            const QSqlError error = query_.lastError();
            DropQuery();
            if (error.isValid())
                emit ReadFailed(ReadFailure(error));
            break;
        }
        Row row;
        row.key = keyField_ >= 0 ? query_.value(keyField_).toLongLong() : -1;
        if (keyField_ >= 0 && shownKeys_.contains(row.key))
            continue;
        for (int column = 0; column < ColumnCount; ++column)
            row.values[column] = valueFields_[column] >= 0 ? query_.value(valueFields_[column]) : QVariant();
        row.stored = row.values;
        block.append(row);
    }
    return block;
}

QList<GridModel::Row> GridModel::PendingRows()
{
    QList<Row> pending;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(pending),
                 [](const Row& row) { return row.state != RowState::Stored; });
    return pending;
}

void GridModel::ReBind()
{
    const QScopedValueRollback changing(changing_, true);
    beginResetModel();
    DropQuery();
    const QString connection = source_ && source_->IsOpen() ? source_->Connection().connectionName() : QString();
    // Rows not written stay for the user to correct or delete, unless the file itself is another one.
    QList<Row> pending = connection == connectionName_ ? PendingRows() : QList<Row>();
    connectionName_ = connection;
    rows_.clear();
    readRows_ = 0;
    shownKeys_.clear();
    for (const Row& row : pending) {
        if (row.key >= 0)
            shownKeys_.insert(row.key);
    }
    editable_ = false;
    QString failure;
    if (!connection.isEmpty() && !source_->ActiveSql().isEmpty()) {
        query_ = QSqlQuery(source_->Connection());
        query_.setForwardOnly(true);
        bool ok = query_.prepare(source_->ActiveSql());
        for (const QVariant& value : source_->ActiveValues())
            query_.addBindValue(value);
        if (ok && query_.exec()) {
            const QSqlRecord record = query_.record();
            keyField_ = record.indexOf(QLatin1String(schema::kRowKeyColumn));
            valueFields_[SlovakColumn] = record.indexOf(FieldName(SlovakColumn));
            valueFields_[EnglishColumn] = record.indexOf(FieldName(EnglishColumn));
            editable_ = keyField_ >= 0 && !source_->BaseTable().isEmpty();
            // A foreign file's saved query or table may lack a column the grid shows.
            for (const int column : {SlovakColumn, EnglishColumn}) {
                if (valueFields_[column] < 0) {
                    failure = source_->MissingField(FieldName(column));
                    break;
                }
            }
            atEnd_ = false;
            rows_ = ReadBlock(kFetchBlock);
            readRows_ = static_cast<int>(rows_.size());
        } else {
            failure = ReadFailure(query_.lastError());
            DropQuery();
        }
    }
    rows_ += pending;
    endResetModel();
    if (!failure.isEmpty())
        emit ReadFailed(failure);
}

QString GridModel::ReadFailure(const QSqlError& error) const
{
    return source_ ? source_->ReadProblem(error) : error.text();
}

void GridModel::SourceClosing()
{
    // The connection goes away: what is pending is written through it while it is still there.
    submit();
    DropQuery();
}

void GridModel::DropQuery()
{
    if (query_.isActive())
        query_.finish();
    query_ = QSqlQuery();
    atEnd_ = true;
}

}  // namespace lookup
