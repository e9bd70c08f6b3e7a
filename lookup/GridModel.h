// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RowSearch.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <array>
#include <chrono>

namespace common {
class DataControl;
}

namespace lookup {

// The rows of a record source's dynaset for the lookup grid: column 0 `Cesky`, column 1 `Anglicky`.
// Rows are read a block at a time as the grid scrolls, never the whole result at once, by a search on
// a thread of its own: they come a moment later, and only those of the latest statement. Cells can be
// edited and rows added (on the new-row line after the last row) or deleted. As in QSqlTableModel, an
// edited or added row stays pending until it is submitted, and writes through the record source by
// the row's base-table key; a row that cannot be written stays pending, with what the user typed, to
// be corrected or deleted. A write never waits for a file another program holds: the row stays pending
// and is tried again by itself, after a growing pause, until the file takes it.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The dictionary's columns; a postal-code file keeps its towns and codes in the same places.
    enum Column {
        SlovakColumn = 0,
        EnglishColumn = 1,
        ColumnCount = 2,
        TownColumn = SlovakColumn,
        PostcodeColumn = EnglishColumn
    };

    GridModel(common::DataControl* source, QObject* parent);

    void SetHeadings(const QString& slovak, const QString& english);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Deletes the rows from the file (a pending new row is simply dropped); stops at the first failure.
    // The rows deleted are remembered together, to be brought back by UndoDelete.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // The same for rows anywhere in the grid, deleted at one request.
    bool DeleteRows(QList<int> rows);
    // Brings back the rows of the last deletion not undone yet, in the file too, each where it was;
    // false when there is none or the file refuses one (the rest stay to be tried again).
    bool UndoDelete();
    bool CanUndoDelete() const { return !deletions_.isEmpty(); }

    // The line after the last row, on which typing adds a row.
    bool IsNewRowLine(int row) const;
    bool HasPendingEdits() const;
    // A row submitted found the file held by another program and waits to be tried again.
    bool IsWaitingForFile() const { return waitingForFile_; }
    // While held, the rows waiting for the file are not tried by themselves: the window's end asks the
    // user about them, and an edit given up there must not be written behind the question.
    void HoldRetries(bool held);
    // Rows have been asked for and have not come yet.
    bool IsSearching() const { return searching_; }
    // The search that reads the rows; whoever writes the file through another connection pauses it.
    RowSearch& Search() { return search_; }

    // Writes every pending row; false when one could not be written.
    bool submitAll();

public slots:
    // Writes the pending rows, as the grid asks when the user leaves a row or presses Enter. A row that
    // could not be written is tried again once the user changes it, not at every step.
    bool submit() override;
    // Forgets the pending changes, as the grid asks when the user cancels an edit (Escape): edited rows
    // show what the file holds, added rows go. Rows submitted and waiting for the file stay: to the
    // user they are done, and they are written by themselves.
    void revert() override;
    // Forgets every pending change, those waiting for the file too.
    void revertAll();
    // Re-reads the record source after it was refreshed; rows still pending stay, after the rows read.
    void ReBind();
    // Shows the rows of `sql` with `values` bound, over the file and table the record source opened
    // last, without asking the record source: a filter typed key by key costs the window's thread
    // no work on the file. Rows still pending stay, after the rows read.
    void ShowQuery(const QString& sql, const QVariantList& values);

signals:
    // The rows could not be read; the message names the file and the reason.
    void ReadFailed(const QString& message);
    // Rows have been asked for (true), or the rows asked for have come or cannot come (false).
    void Searching(bool searching);
    // Another program holds the file; the rows asked for come, and the edits submitted are written, by
    // themselves once it lets go.
    void WaitingForFile();
    // No edit waits for the file any more: each is written, reverted, deleted or reported.
    void DoneWaitingForFile();

private:
    enum class RowState { Stored, Edited, New };
    struct Row {
        qint64 key = -1;
        std::array<QVariant, ColumnCount> values;
        std::array<QVariant, ColumnCount> stored;  // what the file holds
        RowState state = RowState::Stored;
        bool failed = false;   // its last write failed, and it has not been changed since
        bool waiting = false;  // its last write found the file held by another program
    };

    // A row deleted from the grid, with its place there and all it held.
    struct DeletedRow {
        int place = 0;
        Row row;
    };

    bool Submit(bool retryFailed);
    bool SubmitRow(int row);
    void Revert(bool waitingToo);
    void RetryWaiting();
    void FollowWaiting();
    void RowsFound(quint64 search, const FoundRows& found);
    void SearchFailed(quint64 search, const QString& message, const QString& reason, bool busy);
    void SearchWaiting(quint64 search);
    void Restart(const QString& sql, const QVariantList& values, bool keepPending);
    QList<Row> PendingRows();
    void SourceClosing();
    void StopSearch();
    void SetSearching(bool searching);
    void RemoveRowAt(int row);
    static QString FieldName(int column);

    QPointer<common::DataControl> source_;
    QString headings_[ColumnCount];
    RowSearch search_;
    quint64 searchId_ = 0;    // the search of the rows shown
    QString connectionName_;  // of the rows shown
    QString path_;            // the file the record source opened, whatever the current folder becomes
    bool baseTable_ = false;  // the record source's statement writes to a base table
    bool ownQuery_ = false;   // the rows shown are of ShowQuery's statement, not the record source's
    bool atEnd_ = true;
    bool searching_ = false;
    bool lackReported_ = false;  // the statement's missing column has been reported
    bool changing_ = false;      // rows are being inserted or removed
    bool editable_ = false;
    QList<QList<DeletedRow>> deletions_;  // the latest last, each in the order its rows were deleted
    QList<Row> rows_;                     // the rows read from the query, then the rows added or kept in the grid
    int readRows_ = 0;
    // Rows the query may yield again though they are shown already: written while it runs (and so
    // perhaps moved past the rows not read yet), or kept pending over a re-read.
    QSet<qint64> shownKeys_;
    QTimer retryTimer_;  // the next try of the rows waiting for the file
    std::chrono::milliseconds retryPause_;
    bool waitingForFile_ = false;
    bool retriesHeld_ = false;
};

}  // namespace lookup
