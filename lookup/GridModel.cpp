// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GridModel.h"

#include "common/DataControl.h"
#include "common/FileSystem.h"
#include "common/Schema.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <utility>

namespace lookup {

namespace {

namespace schema = common::schema;

// Rows read first: a screen of the grid, even in a window as tall as the screen; the grid asks for
// more as it needs them, a block at a time.
constexpr int kFirstBlock = 40;
constexpr int kFetchBlock = 64;

// The pauses before an edit that found the file busy is tried again: short at first, since most
// programs hold a file only for a moment, then long enough to cost nothing while one holds it longer.
constexpr auto kFirstRetryPause = std::chrono::milliseconds(5);
constexpr auto kLongestRetryPause = std::chrono::milliseconds(160);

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
constexpr auto kCellIndex =
    QAbstractItemModel::CheckIndexOption::IndexIsValid | QAbstractItemModel::CheckIndexOption::ParentIsInvalid;

}  // namespace

GridModel::GridModel(common::DataControl* source, QObject* parent)
    : QAbstractTableModel(parent), source_(source), retryPause_(kFirstRetryPause)
{
    retryTimer_.setSingleShot(true);
    connect(&retryTimer_, &QTimer::timeout, this, &GridModel::RetryWaiting);
    connect(source, &common::DataControl::Refreshed, this, &GridModel::ReBind);
    connect(source, &common::DataControl::ConnectionClosing, this, &GridModel::SourceClosing);
    connect(source, &common::DataControl::RecordsReplacing, this, &GridModel::SourceClosing);
    connect(&search_, &RowSearch::Found, this, &GridModel::RowsFound);
    connect(&search_, &RowSearch::Failed, this, &GridModel::SearchFailed);
    connect(&search_, &RowSearch::Waiting, this, &GridModel::SearchWaiting);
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
        const bool changed =
            !SameValue(target.values[0], target.stored[0]) || !SameValue(target.values[1], target.stored[1]);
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
    if (!HasPendingEdits())
        return true;
    // The search lets go of the file, which the record source's connection writes.
    const RowSearch::Pause pause(search_);
    // From the last row up: a new row left empty goes away.
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        if (retryFailed || !rows_[row].failed)
            SubmitRow(row);
    }
    FollowWaiting();
    return !HasPendingEdits();
}

void GridModel::RetryWaiting()
{
    retryPause_ = std::min(retryPause_ * 2, kLongestRetryPause);
    if (!changing_) {
        const RowSearch::Pause pause(search_);
        for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
            if (rows_[row].waiting)
                SubmitRow(row);
        }
    }
    FollowWaiting();
}

void GridModel::FollowWaiting()
{
    if (std::none_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.waiting; })) {
        retryTimer_.stop();
        retryPause_ = kFirstRetryPause;
        if (std::exchange(waitingForFile_, false))
            emit DoneWaitingForFile();
        return;
    }
    waitingForFile_ = true;
    if (!retriesHeld_ && !retryTimer_.isActive())
        retryTimer_.start(retryPause_);
    emit WaitingForFile();
}

void GridModel::HoldRetries(bool held)
{
    retriesHeld_ = held;
    if (held)
        retryTimer_.stop();
    else
        FollowWaiting();
}

bool GridModel::SubmitRow(int row)
{
    Row& target = rows_[row];
    target.waiting = false;
    if (target.state == RowState::Stored)
        return true;
    if (target.state == RowState::New) {
        if (target.values[0].isNull() && target.values[1].isNull()) {
            RemoveRowAt(row);
            return true;
        }
        bool busy = false;
        const qint64 key = source_
            ? source_->InsertRow(
                {{FieldName(SlovakColumn), target.values[0]}, {FieldName(EnglishColumn), target.values[1]}}, -1, &busy)
            : -1;
        target.waiting = busy;
        target.failed = key < 0 && !busy;
        if (key < 0)
            return false;
        target.key = key;
    } else {
        for (int column = 0; column < ColumnCount; ++column) {
            if (SameValue(target.values[column], target.stored[column]))
                continue;
            const common::FieldWrite written = source_
                ? source_->WriteField(target.key, FieldName(column), target.values[column])
                : common::FieldWrite::Refused;
            if (written == common::FieldWrite::RowGone) {
                // Another program deleted the row: what the user typed stays as a row to add, or to delete.
                target.key = -1;
                target.stored = {};
                target.state = RowState::New;
                return false;
            }
            if (written == common::FieldWrite::Busy) {
                target.waiting = true;  // tried again by itself, with what the user typed then
                return false;
            }
            target.failed = written != common::FieldWrite::Written;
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
    Revert(false);
}

void GridModel::revertAll()
{
    Revert(true);
}

void GridModel::Revert(bool waitingToo)
{
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        Row& target = rows_[row];
        if (target.waiting && !waitingToo)
            continue;
        if (target.state == RowState::New) {
            RemoveRowAt(row);
        } else if (target.state == RowState::Edited) {
            target.values = target.stored;
            target.state = RowState::Stored;
            target.failed = false;
            target.waiting = false;
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1), kCellRoles);
        }
    }
    FollowWaiting();
}

bool GridModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0)
        return false;
    QList<int> rows;
    for (int r = row; r < row + count; ++r)
        rows << r;
    return DeleteRows(rows);
}

bool GridModel::DeleteRows(QList<int> rows)
{
    // From the last row up, so that the places of the rows still to delete stay as they were.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const RowSearch::Pause pause(search_);
    QList<DeletedRow> deleted;
    bool done = true;
    for (const int r : rows) {
        if (r < 0 || r >= rows_.size())
            continue;  // the new-row line
        if (rows_[r].state != RowState::New && (!source_ || !source_->DeleteRow(rows_[r].key))) {
            done = false;
            break;
        }
        deleted.append({r, rows_[r]});
        RemoveRowAt(r);
    }
    if (!deleted.isEmpty())
        deletions_.append(deleted);
    FollowWaiting();  // a row deleted waits no more
    return done;
}

bool GridModel::UndoDelete()
{
    if (deletions_.isEmpty())
        return false;
    // An edit that waited for the file when its row was deleted waits again once it is back.
    const auto followWaiting = qScopeGuard([this] { FollowWaiting(); });
    const RowSearch::Pause pause(search_);
    QList<DeletedRow>& deletion = deletions_.last();
    // The reverse of the deletion: the first row back was the last deleted, the one highest up.
    while (!deletion.isEmpty()) {
        const DeletedRow& deleted = deletion.last();
        const Row& row = deleted.row;
        // A row the file held gets its key and what the file held back; an edit not written stays pending.
        if (row.state != RowState::New
            && (!source_
                || source_->InsertRow({{FieldName(SlovakColumn), row.stored[SlovakColumn]},
                                       {FieldName(EnglishColumn), row.stored[EnglishColumn]}},
                                      row.key)
                    < 0))
            return false;
        // The rows shown may have been read anew since: the row goes among the read rows, or after them
        // when it was added in the grid.
        const int place =
            row.state == RowState::New ? static_cast<int>(rows_.size()) : std::min(deleted.place, readRows_);
        {
            const QScopedValueRollback changing(changing_, true);
            beginInsertRows(QModelIndex(), place, place);
            rows_.insert(place, row);
            if (row.state != RowState::New) {
                ++readRows_;
                shownKeys_.insert(row.key);  // the search, if it has not come to it yet, must not show it twice
            }
            endInsertRows();
        }
        deletion.removeLast();
    }
    deletions_.removeLast();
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
    return !parent.isValid() && !atEnd_ && !searching_ && !changing_;
}

void GridModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    SetSearching(true);
    search_.More(searchId_, kFetchBlock);
}

void GridModel::RowsFound(quint64 search, const FoundRows& found)
{
    if (search != searchId_)
        return;  // rows of a statement that is no longer shown
    atEnd_ = found.atEnd;
    // A foreign file's saved query or table may lack a column the grid shows.
    const bool lacks = found.lacks[SlovakColumn] || found.lacks[EnglishColumn];
    if (lacks && !lackReported_) {
        lackReported_ = true;
        emit ReadFailed(source_
                            ? source_->MissingField(FieldName(found.lacks[SlovakColumn] ? SlovakColumn : EnglishColumn))
                            : QString());
    }
    if (editable_ && !found.keyed) {
        // Rows without their keys cannot be written back: no new-row line either.
        const QScopedValueRollback changing(changing_, true);
        beginRemoveRows(QModelIndex(), static_cast<int>(rows_.size()), static_cast<int>(rows_.size()));
        editable_ = false;
        endRemoveRows();
    }
    QList<Row> block;
    block.reserve(found.rows.size());
    for (const FoundRow& foundRow : found.rows) {
        if (foundRow.key >= 0 && shownKeys_.contains(foundRow.key))
            continue;
        Row& row = block.emplace_back();
        row.key = foundRow.key;
        row.values = foundRow.values;
        row.stored = row.values;
    }
    if (!block.isEmpty()) {
        const QScopedValueRollback changing(changing_, true);
        // Read rows go before the rows added in the grid, which stay last.
        beginInsertRows(QModelIndex(), readRows_, readRows_ + static_cast<int>(block.size()) - 1);
        const int count = static_cast<int>(block.size());
        if (readRows_ == rows_.size()) {
            rows_.append(std::move(block));
        } else {
            for (int i = 0; i < count; ++i)
                rows_.insert(readRows_ + i, std::move(block[i]));
        }
        readRows_ += count;
        endInsertRows();
    } else if (!atEnd_) {
        // Every row was shown already: nothing came that would make the grid ask again.
        search_.More(searchId_, kFetchBlock);
        return;
    }
    SetSearching(false);
}

void GridModel::SearchFailed(quint64 search, const QString& message, const QString& reason, bool busy)
{
    if (search != searchId_)
        return;
    atEnd_ = true;
    SetSearching(false);
    // Worded as the record source words its own failures.
    emit ReadFailed(source_ && !reason.isEmpty() ? source_->StatementProblem(reason, busy, !ownQuery_) : message);
}

QList<GridModel::Row> GridModel::PendingRows()
{
    QList<Row> pending;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(pending),
                 [](const Row& row) { return row.state != RowState::Stored; });
    return pending;
}

void GridModel::SearchWaiting(quint64 search)
{
    if (search == searchId_)
        emit WaitingForFile();
}

void GridModel::ReBind()
{
    const QString connection = source_ && source_->IsOpen() ? source_->Connection().connectionName() : QString();
    // Rows not written stay for the user to correct or delete, unless the file itself is another one.
    const bool keepPending = connection == connectionName_;
    connectionName_ = connection;
    path_ = connection.isEmpty() ? QString() : common::AbsoluteFileName(source_->DatabaseName());
    baseTable_ = !connection.isEmpty() && !source_->BaseTable().isEmpty();
    ownQuery_ = false;
    Restart(connection.isEmpty() ? QString() : source_->ActiveSql(),
            connection.isEmpty() ? QVariantList() : source_->ActiveValues(), keepPending);
}

void GridModel::ShowQuery(const QString& sql, const QVariantList& values)
{
    ownQuery_ = true;
    Restart(path_.isEmpty() ? QString() : sql, values, true);
}

void GridModel::Restart(const QString& sql, const QVariantList& values, bool keepPending)
{
    const QScopedValueRollback changing(changing_, true);
    beginResetModel();
    StopSearch();
    QList<Row> pending = keepPending ? PendingRows() : QList<Row>();
    if (!keepPending)
        deletions_.clear();  // their keys are of the file shown before
    std::optional<FoundRows> first;
    rows_.clear();
    readRows_ = 0;
    shownKeys_.clear();
    for (const Row& row : pending) {
        if (row.key >= 0)
            shownKeys_.insert(row.key);
    }
    editable_ = false;
    lackReported_ = false;
    const bool search = !sql.isEmpty();
    if (search) {
        editable_ = baseTable_;
        atEnd_ = false;
        searchId_ = search_.Start(path_, sql, values, kFirstBlock, &first);
    }
    rows_ += pending;
    endResetModel();
    SetSearching(search);
    if (first)
        RowsFound(searchId_, *first);
}

void GridModel::SourceClosing()
{
    // The rows shown, or the connection, go away: what is pending is written through it while it is
    // still there.
    submit();
    StopSearch();
}

void GridModel::StopSearch()
{
    search_.Stop();
    atEnd_ = true;
    SetSearching(false);
}

void GridModel::SetSearching(bool searching)
{
    if (searching_ == searching)
        return;
    searching_ = searching;
    emit Searching(searching);
}

}  // namespace lookup
