#pragma once

#include <QAbstractTableModel>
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
// edited and rows added (on the new-row line after the last row) or deleted; an edited or added row
// stays pending until StoreRow writes it through the record source by the row's base-table key.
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
    bool IsEditable() const { return editable_; }
    bool HasPendingEdits() const;

    // Writes the row's pending edit or new row; false when it could not be written, and the row then
    // shows what the file holds. A new row left empty is dropped.
    bool StoreRow(int row);
    // Writes every pending row.
    void StoreAll();

public slots:
    // Re-reads the record source after it was refreshed.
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
    };

    QList<Row> ReadBlock(int count);
    void SourceClosing();
    void DropQuery();
    void Revert(int row);
    void RemoveRowAt(int row);
    static QString FieldName(int column);

    QPointer<common::DataControl> source_;
    QString headings_[ColumnCount];
    QSqlQuery query_;
    bool atEnd_ = true;
    bool changing_ = false;  // rows are being inserted or removed
    bool editable_ = false;
    int keyField_ = -1;
    int valueFields_[ColumnCount] = {-1, -1};
    QList<Row> rows_;  // the rows read from the query, then the rows added in the grid
    int readRows_ = 0;
    // Rows written while the query runs: SQLite may yield them again, and they are shown already.
    QSet<qint64> written_;
};

}  // namespace lookup
