#pragma once

#include <QAbstractTableModel>
#include <QSqlError>
#include <QPointer>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace common {
class DataControl;
}

namespace lookup {

// The rows of a record source's dynaset for the lookup grid: column 0 `Cesky`, column 1 `Anglicky`.
// Rows are read a block at a time as the grid scrolls, never the whole result at once. Cells can be
// edited and rows added (on the new-row line after the last row) or deleted. As in QSqlTableModel, an
// edited or added row stays pending until it is submitted, and writes through the record source by
// the row's base-table key; a row that cannot be written stays pending, with what the user typed, to
// be corrected or deleted.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { SlovakColumn = 0, EnglishColumn = 1, ColumnCount = 2 };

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
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // The line after the last row, on which typing adds a row.
    bool IsNewRowLine(int row) const;
    bool HasPendingEdits() const;

    // Writes every pending row; false when one could not be written.
    bool submitAll();

public slots:
    // Writes the pending rows, as the grid asks when the user leaves a row or presses Enter. A row that
    // could not be written is tried again once the user changes it, not at every step.
    bool submit() override;
    // Forgets every pending change: edited rows show what the file holds, added rows go.
    void revert() override;
    // Re-reads the record source after it was refreshed; rows still pending stay, after the rows read.
    void ReBind();

signals:
    // The rows could not be read; the message names the file and the reason.
    void ReadFailed(const QString& message);

private:
    enum class RowState { Stored, Edited, New };
    struct Row {
        qint64 key = -1;
        std::array<QVariant, ColumnCount> values;
        std::array<QVariant, ColumnCount> stored;  // what the file holds
        RowState state = RowState::Stored;
        bool failed = false;  // its last write failed, and it has not been changed since
    };

    bool Submit(bool retryFailed);
    bool SubmitRow(int row);
    QList<Row> ReadBlock(int count);
    QList<Row> PendingRows();
    QString ReadFailure(const QSqlError& error) const;
    void SourceClosing();
    void DropQuery();
    void RemoveRowAt(int row);
    static QString FieldName(int column);

    QPointer<common::DataControl> source_;
    QString headings_[ColumnCount];
    QSqlQuery query_;
    QString connectionName_;  // of the rows shown
    bool atEnd_ = true;
    bool changing_ = false;  // rows are being inserted or removed
    bool editable_ = false;
    int keyField_ = -1;
    int valueFields_[ColumnCount] = {-1, -1};
    QList<Row> rows_;  // the rows read from the query, then the rows added or kept in the grid
    int readRows_ = 0;
    // Rows the query may yield again though they are shown already: written while it runs (and so
    // perhaps moved past the rows not read yet), or kept pending over a re-read.
    QSet<qint64> shownKeys_;
};

}  // namespace lookup
