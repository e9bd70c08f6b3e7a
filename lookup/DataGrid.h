// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableView>

class QLabel;

namespace lookup {

class GridDelegate;

// The data-bound grid: a table view with a caption bar above its column headings and record selectors
// at the left, whose Delete key and context menu ask for the selected rows to be deleted, and whose
// Ctrl+Z asks for the rows deleted last to come back.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    explicit DataGrid(QWidget* parent);

    void SetCaption(const QString& text);
    QString Caption() const;

    // Puts what is typed in a cell editor still open into the model and closes the editor.
    void CommitEditor();
    // Whether there are deleted rows to bring back, for the context menu.
    void SetUndoDeleteEnabled(bool enabled);

signals:
    void DeleteRequested();
    void UndoDeleteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    QLabel* caption_;
    GridDelegate* delegate_;
    QAction* undoDelete_;
};

}  // namespace lookup
