// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataGrid.h"

#include "common/widgets/Colors.h"
#include "common/widgets/Readable.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <limits>

namespace lookup {

namespace {

// Room around the caption's text, in pixels.
constexpr int kCaptionPadding = 6;
// Room above and below a row's text, in pixels.
constexpr int kRowPadding = 4;

// The column headings, kept below the grid's caption bar: the header's own area starts that far down.
class CaptionedHeader : public QHeaderView {
public:
    CaptionedHeader(int captionHeight, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), captionHeight_(captionHeight)
    {
        setViewportMargins(0, captionHeight, 0, 0);
    }

    QSize sizeHint() const override
    {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(size.height() + captionHeight_);
        return size;
    }

private:
    int captionHeight_;
};

}  // namespace

// Remembers the cell editor that is open, so that its text can be stored before the grid is re-read.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // A cell's whole value goes into the editor: a cut one would be written back at the commit.
        if (auto* box = qobject_cast<QLineEdit*>(editor))
            box->setMaxLength(std::numeric_limits<int>::max());
        openEditor_ = editor;
        return editor;
    }

    QWidget* TakeOpenEditor() const
    {
        QWidget* editor = openEditor_;
        openEditor_ = nullptr;
        return editor;
    }

private:
    mutable QPointer<QWidget> openEditor_;
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAutoFillBackground(true);
    caption_->setBackgroundRole(QPalette::Button);
    caption_->setForegroundRole(QPalette::ButtonText);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Raised);
    common::SetSystemColors(caption_);
    const int captionHeight = fontMetrics().height() + kCaptionPadding;

    auto* header = new CaptionedHeader(captionHeight, this);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    setHorizontalHeader(header);
    caption_->raise();
    for (QWidget* part : {static_cast<QWidget*>(horizontalHeader()), static_cast<QWidget*>(verticalHeader()),
                          static_cast<QWidget*>(horizontalScrollBar()), static_cast<QWidget*>(verticalScrollBar())})
        common::SetSystemColors(part);
    common::KeepReadable(this, QPalette::Base, QPalette::Text);

    delegate_ = new GridDelegate(this);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);

    auto* deleteRow = new QAction(QStringLiteral("Vymazať riadok"), this);
    deleteRow->setObjectName(QStringLiteral("DeleteRow"));
    connect(deleteRow, &QAction::triggered, this, &DataGrid::DeleteRequested);
    addAction(deleteRow);
    undoDelete_ = new QAction(QStringLiteral("Vrátiť vymazaný riadok"), this);
    undoDelete_->setObjectName(QStringLiteral("UndoDelete"));
    undoDelete_->setShortcut(QKeySequence::Undo);  // shown in the menu; the key itself is taken below
    undoDelete_->setShortcutContext(Qt::WidgetShortcut);
    undoDelete_->setEnabled(false);
    connect(undoDelete_, &QAction::triggered, this, &DataGrid::UndoDeleteRequested);
    addAction(undoDelete_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DataGrid::SetCaption(const QString& text)
{
    caption_->setText(text);
}

QString DataGrid::Caption() const
{
    return caption_->text();
}

void DataGrid::CommitEditor()
{
    // A closed editor is hidden at once but deleted only later.
    if (QWidget* editor = delegate_->TakeOpenEditor(); editor && !editor->isHidden()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataGrid::SetUndoDeleteEnabled(bool enabled)
{
    undoDelete_->setEnabled(enabled);
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    // While a cell is edited, its editor has these keys for its own text.
    if (state() != QAbstractItemView::EditingState) {
        if (event->matches(QKeySequence::Delete)) {
            emit DeleteRequested();
            return;
        }
        if (event->matches(QKeySequence::Undo)) {
            emit UndoDeleteRequested();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // Across the whole grid, above the corner and the column headings.
    const int frame = frameWidth();
    caption_->setGeometry(frame, frame, width() - 2 * frame, fontMetrics().height() + kCaptionPadding);
}

}  // namespace lookup
