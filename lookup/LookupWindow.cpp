// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupWindow.h"

#include "DataGrid.h"
#include "Design.h"
#include "Filter.h"
#include "GridModel.h"
#include "common/DataControl.h"
#include "common/Schema.h"
#include "common/desktop/HelpPage.h"
#include "common/widgets/Borderless.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/Geometry.h"
#include "common/widgets/Messages.h"
#include "common/widgets/OnScreen.h"
#include "common/widgets/Readable.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace lookup {

namespace {

namespace controls = common::controls;
namespace schema = common::schema;

constexpr quint32 kDictionaryFrameBackground = 0x00C0C0C0;
// The record selectors at the left of the grid, in twips.
constexpr int kRecordSelectorWidth = 240;
// A search still looking after this long is said in the caption bar; a quicker one would only flicker.
constexpr int kLookingDelayMs = 250;

QString LookingCaption(const QString& caption)
{
    return QStringLiteral("%1 – hľadám…").arg(caption);
}

// The question at the window's end when an edit could not be written.
const QString kNotStoredYet = QStringLiteral(
    "\n\nČo ste v tabuľke zmenili, ešte nie je uložené. Ak okno zavriete bez uloženia, zmena sa stratí.");
const QString kRetry = QStringLiteral("Skúsiť znova");
const QString kKeepOpen = QStringLiteral("Nechať okno otvorené");
const QString kEndWithout = QStringLiteral("Skončiť bez uloženia");

QString WaitingCaption(const QString& caption)
{
    return QStringLiteral("%1 – súbor práve používa iný program, čakám").arg(caption);
}

}  // namespace

LookupWindow::LookupWindow(Configuration configuration, QWidget* parent)
    : QWidget(parent), configuration_(configuration), design_(DesignOf(configuration))
{
    setObjectName(QStringLiteral("MainFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(design_.caption);
    if (design_.ownWindow) {
        // A sizable frame with a title bar but no maximise box.
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint);
    } else {
        common::MakeBorderless(this);
    }

    // A window does not take its parent's font, so it sets the design font itself.
    setFont(common::DesignFont());

    CreateControls();
    CreateMenu();
    CreateSpeech();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Tarvik can be resized, but everything inside stays where it is.
    layout->setSizeConstraint(design_.ownWindow ? QLayout::SetNoConstraint : QLayout::SetFixedSize);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->activate();
    resize(layout->totalSizeHint());

    Data1 = new common::DataControl(QStringLiteral("Data1"), this);
    Data1->SetDatabaseName(design_.databaseName);
    Data1->SetRecordSource(QLatin1String(schema::kViewStart));
    Data1->SetRecordsetType(common::RecordsetType::Dynaset);
    Data1->SetBaseTable(QLatin1String(schema::kWordPairTable));
    connect(Data1, &common::DataControl::StoreFailed, this, &LookupWindow::Data1StoreFailed);

    model_ = new GridModel(Data1, this);
    model_->SetHeadings(design_.heading1, design_.heading2);
    DBGrid1->setModel(model_);
    const int columnWidth = (common::TwipsToPixels(design_.grid.width) - common::TwipsToPixels(kRecordSelectorWidth)
                             - DBGrid1->verticalScrollBar()->sizeHint().width())
        / 2;
    DBGrid1->setColumnWidth(GridModel::SlovakColumn, columnWidth);
    DBGrid1->setColumnWidth(GridModel::EnglishColumn, columnWidth);
    connect(model_, &GridModel::ReadFailed, this, &LookupWindow::ShowProblem);
    lookingTimer_ = new QTimer(this);
    lookingTimer_->setSingleShot(true);
    lookingTimer_->setInterval(kLookingDelayMs);
    connect(lookingTimer_, &QTimer::timeout, this,
            [this] { DBGrid1->SetCaption(LookingCaption(design_.gridCaption)); });
    connect(model_, &GridModel::Searching, this, &LookupWindow::ModelSearching);
    connect(model_, &GridModel::WaitingForFile, this, [this] {
        lookingTimer_->stop();  // waiting says more than looking
        DBGrid1->SetCaption(WaitingCaption(design_.gridCaption));
    });
    connect(model_, &GridModel::DoneWaitingForFile, this, [this] {
        // Rows still looked for say themselves when they come.
        if (!model_->IsSearching() && DBGrid1->Caption() == WaitingCaption(design_.gridCaption))
            DBGrid1->SetCaption(design_.gridCaption);
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &LookupWindow::DBGrid1HeadClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LookupWindow::DBGrid1RowColChange);
    connect(DBGrid1, &DataGrid::DeleteRequested, this, &LookupWindow::DBGrid1Delete);
    connect(DBGrid1, &DataGrid::UndoDeleteRequested, this, &LookupWindow::DBGrid1UndoDelete);
    for (int index = 0; index < 2; ++index)
        connect(Text1[index], &QLineEdit::textChanged, this, [this, index] { Text1Change(index); });

    FormLoad();
}

LookupWindow::~LookupWindow()
{
    // Nothing may reach this window any more while its edits are written.
    disconnect(Data1, nullptr, this, nullptr);
    disconnect(model_, nullptr, this, nullptr);
    StoreEdits();
}

void LookupWindow::CreateControls()
{
    // The controls lie in a client area of the design's size below the menu bar.
    client_ = new QWidget(this);
    client_->setFixedSize(common::TwipsToPixels(design_.clientWidth), common::TwipsToPixels(design_.clientHeight));

    Frame1 = controls::Frame(client_, "Frame1", QStringLiteral("Hladaj"), design_.frame1);
    if (configuration_ == Configuration::Dictionary)
        common::SetBackground(Frame1, common::FromBgr(kDictionaryFrameBackground));
    common::KeepReadable(Frame1);

    const auto label = [this](const char* name, const QString& caption, const common::Place& place) {
        QLabel* control = controls::Label(Frame1, name, caption, place);
        common::KeepReadable(control);
        return control;
    };
    const auto searchBox = [this](int index, const common::Place& place) {
        QLineEdit* control = controls::TextBox(Frame1, QStringLiteral("Text1_%1").arg(index), place);
        common::SetSystemColors(control);
        return control;
    };
    Label1 = label("Label1", design_.label1, design_.label1Place);
    Text1[0] = searchBox(0, design_.text0);
    Label2 = label("Label2", design_.label2, design_.label2Place);
    Text1[1] = searchBox(1, design_.text1);
    controls::KeepLabelsClear(Frame1);

    DBGrid1 = controls::Placed(new DataGrid(client_), "DBGrid1", design_.grid);
    DBGrid1->SetCaption(design_.gridCaption);
    DBGrid1->verticalHeader()->setFixedWidth(common::TwipsToPixels(kRecordSelectorWidth));
}

void LookupWindow::CreateMenu()
{
    // The dictionary has no title bar: its menu, with the only way to close it, stays inside the window.
    menuBar_ = controls::MenuBar(this);
    if (configuration_ == Configuration::Dictionary) {
        opt = controls::Menu(menuBar_, "opt", QStringLiteral("&Funkce"));
        kon = controls::MenuItem(opt, "kon", QStringLiteral("Koniec"));
        // The dictionary's menu has no help item; the trainer's help key shows its page.
        desktop::SetHelpPage(this, design_.helpPage);
    } else {
        files = controls::Menu(menuBar_, "files", QStringLiteral("File"));
        kon = controls::MenuItem(files, "kon", QStringLiteral("&Konec"));
        help = controls::Menu(menuBar_, "help", QStringLiteral("Help"));
        about = controls::MenuItem(help, "about", QStringLiteral("About"));
        about->setShortcut(QKeySequence::HelpContents);  // the desktops' usual key for help
        connect(about, &QAction::triggered, this, &LookupWindow::AboutClick);
    }
    connect(kon, &QAction::triggered, this, &LookupWindow::KonClick);
}

void LookupWindow::FormLoad()
{
    CentreOnScreen();
    // The outer size counts the frame, which the window manager gives only to a shown window.
    common::WhenFramed(this, [this] {
        CentreOnScreen();
        common::MoveOnScreen(this);
    });
    RefreshData();
}

void LookupWindow::CentreOnScreen()
{
    // Before the window is framed, the frame geometry is the client area with the menu bar.
    const QRect outer = frameGeometry();
    const QRect screenArea = screen()->geometry();
    const int left =
        common::CentredEdge(common::PixelsToTwips(screenArea.width()), common::PixelsToTwips(outer.width()));
    const int top =
        common::CentredEdge(common::PixelsToTwips(screenArea.height()), common::PixelsToTwips(outer.height()));
    move(screenArea.x() + common::TwipsToPixels(left), screenArea.y() + common::TwipsToPixels(top));
}

void LookupWindow::Text1Change(int index)
{
    // What is typed in a cell goes into the grid's model, where it stays pending over the new rows.
    DBGrid1->CommitEditor();
    const FilterQuery filter = MakeFilter(index, Text1[0]->text(), Text1[1]->text(), tableKeys_);
    Data1->SetQuery(filter.shown, filter.sql, filter.values);
    // The filter goes straight to the grid's search: the open file's tables and columns are known
    // already, and another program holding the file must not hold up typing. A file that could not be
    // opened is tried again.
    if (!Data1->IsOpen()) {
        RefreshData();
        return;
    }
    DBGrid1->SetCaption(design_.gridCaption);
    model_->ShowQuery(filter.sql, filter.values);
}

void LookupWindow::DBGrid1HeadClick(int column)
{
    DBGrid1->CommitEditor();
    if (column == GridModel::SlovakColumn)
        Data1->SetRecordSource(QLatin1String(schema::kViewSlovak));
    else if (column == GridModel::EnglishColumn)
        Data1->SetRecordSource(QLatin1String(schema::kViewEnglish));
    RefreshData();
}

void LookupWindow::DBGrid1RowColChange(const QModelIndex& current, const QModelIndex& previous)
{
    if (previous.isValid() && current.row() != previous.row())
        model_->submit();
}

void LookupWindow::DBGrid1Delete()
{
    QList<int> rows;
    for (const QModelIndex& index : DBGrid1->selectionModel()->selectedRows()) {
        if (!model_->IsNewRowLine(index.row()))
            rows << index.row();
    }
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    if (!common::AskYesNo(this, design_.messageCaption, DeleteQuestion(rows)))
        return;
    model_->DeleteRows(rows);
    DBGrid1->SetUndoDeleteEnabled(model_->CanUndoDelete());
}

QString LookupWindow::DeleteQuestion(const QList<int>& rows) const
{
    if (rows.size() == 1) {
        const auto cell = [this, &rows](int column) { return model_->index(rows.first(), column).data().toString(); };
        return QStringLiteral("Naozaj vymazať riadok „%1 – %2“?")
            .arg(cell(GridModel::SlovakColumn), cell(GridModel::EnglishColumn));
    }
    // Slovak counts two to four "riadky", five and more "riadkov".
    constexpr qsizetype kFewestOfMany = 5;
    return QStringLiteral("Naozaj vymazať %1 %2?")
        .arg(rows.size())
        .arg(rows.size() < kFewestOfMany ? QStringLiteral("riadky") : QStringLiteral("riadkov"));
}

void LookupWindow::DBGrid1UndoDelete()
{
    model_->UndoDelete();
    DBGrid1->SetUndoDeleteEnabled(model_->CanUndoDelete());
}

void LookupWindow::KonClick()
{
    // The window stays when the user keeps it open for an edit that could not be written yet.
    if (close() && configuration_ == Configuration::Postcodes)
        QCoreApplication::quit();
}

void LookupWindow::AboutClick()
{
    desktop::ShowHelpPage(design_.helpPage);
}

void LookupWindow::SetThemeBackground(const QColor& background)
{
    common::SetBackground(this, background);
    common::SetBackground(Frame1, background);
    common::SetBackground(Label1, background);
    common::SetBackground(Label2, background);
    // The grid paints its cells with Base and the area around them with Window; its headings keep their colours.
    QPalette palette = DBGrid1->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    DBGrid1->setPalette(palette);
    DBGrid1->setAutoFillBackground(true);
}

void LookupWindow::Data1StoreFailed(const QString& message)
{
    if (ending_) {
        endFailure_ = message;  // said in the question of the window's end
        return;
    }
    // A message box must not open while the grid's model is in the middle of writing a row.
    QMetaObject::invokeMethod(
        this, [this, message] { common::ShowMessage(this, design_.messageCaption, message, QMessageBox::Warning); },
        Qt::QueuedConnection);
}

void LookupWindow::ModelSearching(bool searching)
{
    if (searching) {
        lookingTimer_->start();
        return;
    }
    lookingTimer_->stop();
    const QString caption = DBGrid1->Caption();
    if (caption == LookingCaption(design_.gridCaption) || caption == WaitingCaption(design_.gridCaption)) {
        // An edit may still wait for the file that the rows no longer wait for.
        DBGrid1->SetCaption(model_->IsWaitingForFile() ? WaitingCaption(design_.gridCaption) : design_.gridCaption);
    }
}

void LookupWindow::StoreEdits()
{
    DBGrid1->CommitEditor();
    model_->submitAll();
}

bool LookupWindow::StoreBeforeTheEnd()
{
    const QScopedValueRollback ending(ending_, true);
    // The edits are tried here, once each time, without waiting for the file; what the user gives up
    // in the question must not be written behind it.
    model_->HoldRetries(true);
    const auto retryAgain = qScopeGuard([this] { model_->HoldRetries(false); });
    for (;;) {
        endFailure_.clear();
        DBGrid1->CommitEditor();
        if (model_->submitAll())
            return true;
        QString reason = endFailure_;
        if (reason.isEmpty() && model_->IsWaitingForFile())
            reason = Data1->BusyStoreFailure();
        if (reason.isEmpty())
            reason = QStringLiteral("Zmenu sa nepodarilo uložiť do súboru „%1“.").arg(design_.databaseName);
        const int choice = common::AskChoice(this, design_.messageCaption, reason + kNotStoredYet,
                                             {kRetry, kKeepOpen, kEndWithout}, 0, 1, QMessageBox::Warning);
        if (choice == 1)
            return false;
        if (choice == 2) {
            model_->revertAll();  // left by the user's choice: nothing pending is written later either
            return true;
        }
    }
}

void LookupWindow::closeEvent(QCloseEvent* event)
{
    if (StoreBeforeTheEnd())
        event->accept();
    else
        event->ignore();
}

void LookupWindow::RefreshData()
{
    // The caption first: the grid reports a failure to read the new rows while the record source refreshes.
    DBGrid1->SetCaption(design_.gridCaption);
    try {
        Data1->Refresh();
        // The file stays the same while the window is open, and so do its keys.
        if (!tableKeysRead_) {
            tableKeys_ = common::ReadTableKeys(Data1->Connection());
            tableKeysRead_ = true;
        }
    } catch (const common::DataError& error) {
        ShowProblem(error.message());
    }
}

void LookupWindow::ShowProblem(const QString& problem)
{
    DBGrid1->SetCaption(problem);
}

}  // namespace lookup
