// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "AboutWindow.h"
#include "Display.h"
#include "FileChooser.h"
#include "Letters.h"
#include "Look.h"
#include "MakerWindow.h"
#include "Messages.h"
#include "common/desktop/HelpPage.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/Geometry.h"
#include "common/widgets/OnScreen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace solver {

namespace {

namespace controls = common::controls;

// Design twips. The grid is kGridDesignWidth wide when the window is at its minimum width.
constexpr int kLeft = 1755;
constexpr int kTop = 1695;
constexpr int kClientWidth = 6525;
constexpr int kClientHeight = 4200;
// The window's outer size: its height is fixed, its width has a minimum.
constexpr int kFixedHeight = 4605;
constexpr int kMinimumWidth = 6645;
constexpr int kGridLeft = 240;
constexpr int kGridTop = 240;
constexpr int kGridDesignWidth = 3495;
constexpr int kGridHeight = 3735;

}  // namespace

// Only a title, a system menu and a close button are asked for, so the frame offers no maximise or
// minimise button.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    setWindowIcon(ProgramIcon());
    setFont(common::DesignFont());
    BuildControls();
    BuildMenus();
    // The design's client area; the resize rules give the window its outer size once it is framed.
    setGeometry(common::TwipsRect(kLeft, kTop, kClientWidth, kClientHeight));
    // Kept on screen now, and again once the frame is known and the resize rules have given the
    // outer size.
    common::MoveOnScreen(this);
    common::WhenFramed(this, [this] {
        ApplyResizeRules();
        common::MoveOnScreen(this);
    });

    // One chooser serves both the puzzle and the word list; state_.PickingWordList decides what
    // its result is used for.
    NovForm = new FileChooser(this);
    connect(NovForm, &FileChooser::Confirmed, this, &MainWindow::ChooserConfirmed);
    connect(NovForm, &FileChooser::Cancelled, this, &MainWindow::ChooserCancelled);

    // The window's load step.
    state_.WordListPath.clear();
}

void MainWindow::BuildControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);

    RichTextBox1 =
        controls::Placed(new QTextEdit(client), "RichTextBox1", {kGridLeft, kGridTop, kGridDesignWidth, kGridHeight});
    // A fixed-pitch font keeps the letters, each followed by a space, in straight columns.
    RichTextBox1->setFont(GridFont());
    // Typing into the grid would never reach the puzzle; the next redisplay would overwrite it.
    RichTextBox1->setReadOnly(true);
    // WriteGridText rebuilds the document on every redisplay, so an undo history would only
    // collect those rebuilds.
    RichTextBox1->setUndoRedoEnabled(false);
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    // Hidden until a puzzle is opened; Image1 stands in its place until then.
    RichTextBox1->hide();

    Image1 = controls::Placed(new QLabel(client), "Image1", {120, 800, 3780, 1635});
    Image1->setPixmap(TitlePicture());

    Label1 = controls::Label(client, "Label1", QStringLiteral("Výsledok"), {3960, 240, 975, 255});

    Text1 = controls::Placed(new QPlainTextEdit(client), "Text1", {3960, 600, 2415, 855});
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label2 = controls::Label(client, "Label2", QStringLiteral("Zadaj slovo na vyhľadanie"), {3960, 2040, 2295, 255});

    Text2 = controls::TextBox(client, "Text2", {3960, 2400, 1455, 285});
    // The search field and Hľadaj stay disabled until a puzzle loads.
    Text2->setEnabled(false);

    const auto button = [client](const char* name, const QString& caption, const common::Place& place) {
        QPushButton* b = controls::Button(client, name, caption, place);
        // Enter presses the button that has the focus; elsewhere it goes to the window and runs Hľadaj.
        b->setAutoDefault(true);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("Hľadaj"), {5640, 2400, 735, 255});
    Command1->setDefault(true);
    Command1->setEnabled(false);
    Command4 = button("Command4", QStringLiteral("Reset"), {4080, 3000, 1095, 255});
    // Reset is enabled by a search and Automatika by choosing a word list.
    Command4->setEnabled(false);
    Command3 = button("Command3", QStringLiteral("Automatika"), {5280, 3000, 1095, 255});
    Command3->setEnabled(false);
    Command2 = button("Command2", QStringLiteral("&Koniec"), {5640, 3480, 735, 255});

    // Each control's design geometry is stored, so ApplyResizeRules moves it from there and shifts
    // never add up.
    for (QWidget* control :
         {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Text1),
          static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Command1),
          static_cast<QWidget*>(Command4), static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command2)}) {
        moving_.push_back({control, control->geometry()});
    }
    // Tab order runs from the search field through Hľadaj, Automatika, Reset and Koniec.
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command2);

    connect(Command1, &QPushButton::clicked, this, &MainWindow::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &MainWindow::Command3Click);
    connect(Command4, &QPushButton::clicked, this, &MainWindow::Command4Click);
}

void MainWindow::BuildMenus()
{
    Subor = controls::Menu(menuBar(), "Subor", QStringLiteral("&Súbor"));
    OtvOsm = controls::MenuItem(Subor, "OtvOsm", QStringLiteral("Otvoriť &Vortana"));
    OtvSlv = controls::MenuItem(Subor, "OtvSlv", QStringLiteral("Otvoriť &slovník"));
    // Enabled by OpenPuzzle after the first try to open a puzzle, whether or not it loads.
    OtvSlv->setEnabled(false);
    VytvOsm = controls::MenuItem(Subor, "VytvOsm", QStringLiteral("Vytvoriť &osemsmerovku…"));
    Koniec = controls::MenuItem(Subor, "Koniec", QStringLiteral("&Koniec"));

    Pomoc = controls::Menu(menuBar(), "Pomoc", QStringLiteral("&Pomoc"));
    // The help pages, under the desktops' usual key.
    Pomocnik = controls::MenuItem(Pomoc, "Pomocnik", QStringLiteral("&Pomocník"));
    // HelpContents is the platform's usual help key, for example F1.
    Pomocnik->setShortcut(QKeySequence::HelpContents);
    Oprog = controls::MenuItem(Pomoc, "Oprog", QStringLiteral("&O programe"));

    connect(OtvOsm, &QAction::triggered, this, &MainWindow::OtvOsmClick);
    connect(OtvSlv, &QAction::triggered, this, &MainWindow::OtvSlvClick);
    connect(Koniec, &QAction::triggered, this, &MainWindow::KoniecClick);
    connect(VytvOsm, &QAction::triggered, this, &MainWindow::VytvOsmClick);
    connect(Pomocnik, &QAction::triggered, this, [] { desktop::ShowHelpPage(QStringLiteral("vortana.htm")); });
    connect(Oprog, &QAction::triggered, this, &MainWindow::OprogClick);
}

void MainWindow::ShowGrid()
{
    // Both the grid and the result text are rebuilt from state_, so any change to the marks shows
    // after this call.
    WriteGridText(*RichTextBox1->document(), state_);
    Text1->setPlainText(state_.ResultText());
}

void MainWindow::ResetMarks()
{
    state_.ResetMarks();
    ShowGrid();
}

void MainWindow::RunWordList()
{
    // A word list that cannot be read, as a directory taken with no file selected, marks nothing.
    if (!state_.SearchWordList(state_.WordListPath)) {
        // The grid is not redrawn, so the marks stay as they were.
        ShowFileError(this);
        return;
    }
    ShowGrid();
}

void MainWindow::OpenChosenPuzzle()
{
    OpenPuzzle(NovForm->ChosenPath());
}

void MainWindow::OpenPuzzle(const QString& path)
{
    // The grid replaces the picture even when loading fails.
    Image1->hide();
    RichTextBox1->show();
    if (state_.LoadPuzzle(path)) {
        ShowGrid();
        Command1->setEnabled(true);
        Text2->setEnabled(true);
        Text2->setFocus();
    } else {
        ShowFileError(this);
    }
    OtvSlv->setEnabled(true);
}

void MainWindow::SetWordList()
{
    // The file is not opened here: a word list that cannot be read shows when it is searched.
    state_.WordListPath = NovForm->ChosenPath();
    // Automatika is enabled as soon as a path is chosen, whether or not the file can be read.
    Command3->setEnabled(true);
}

void MainWindow::Command1Click()
{
    // The typed word is upper-cased one character at a time before the search. The field is then
    // cleared and Reset enabled.
    state_.SearchWord(UpperCased(Text2->text()));
    ShowGrid();
    Text2->clear();
    Command4->setEnabled(true);
}

void MainWindow::Command2Click()
{
    // The chooser is a separate window, so it is hidden first; close() then runs closeEvent.
    NovForm->hide();
    close();
}

void MainWindow::Command3Click()
{
    RunWordList();
    Command4->setEnabled(true);
}

void MainWindow::Command4Click()
{
    // Reset disables itself until the next search or Automatika run.
    Command4->setEnabled(false);
    ResetMarks();
}

void MainWindow::OtvOsmClick()
{
    OpenChooser(false);
}

void MainWindow::OtvSlvClick()
{
    OpenChooser(true);
}

void MainWindow::KoniecClick()
{
    Command2Click();
}

void MainWindow::OprogClick()
{
    // A modal dialog on the stack, destroyed when exec returns.
    AboutWindow about(this);
    about.exec();
}

void MainWindow::OpenChooser(bool pickingWordList)
{
    // Stored for ChooserConfirmed, which runs later when the chooser signals.
    state_.PickingWordList = pickingWordList;
    // Disabling this window is what makes the chooser behave as a modal dialog.
    setEnabled(false);
    NovForm->Open();
}

void MainWindow::ChooserConfirmed()
{
    // The window is enabled again first, so that OpenPuzzle can give Text2 the focus; disabled
    // widgets cannot take it.
    ChooserCancelled();
    if (state_.PickingWordList)
        SetWordList();
    else
        OpenChosenPuzzle();
}

void MainWindow::ChooserCancelled()
{
    setEnabled(true);
    raise();
    activateWindow();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Runs on every resize, so the grid and the controls follow the window's width.
    ApplyResizeRules();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    NovForm->hide();
    // The maker window, if one was made, is a separate window too and is closed with the main one.
    if (Maker)
        Maker->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Hľadaj is the window's default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // When Hľadaj is disabled, Enter goes on to the base class.
    if (enter && Command1->isEnabled()) {
        Command1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::ApplyResizeRules()
{
    // The rules speak of the outer size. Read while the window manager is still framing the window, the
    // frame would fix a wrong size for good, so the rules wait until the frame is known.
    const std::optional<QMargins> frame = common::KnownFrame(this);
    // Until the frame is known nothing is set; WhenFramed calls this again once it is.
    if (!frame)
        return;
    const int frameWidth = frame->left() + frame->right();
    // The client height is the outer height minus the frame. With an outer height of 307 pixels
    // and a frame of 30 at the top and 5 at the bottom, it is fixed at 272.
    const int height = common::TwipsToPixels(kFixedHeight) - frame->top() - frame->bottom();
    // Limits are set only when they differ, so a resize caused by setting them finds nothing left
    // to change.
    if (minimumHeight() != height || maximumHeight() != height)
        setFixedHeight(height);
    const int minimumWidth = common::TwipsToPixels(kMinimumWidth) - frameWidth;
    if (this->minimumWidth() != minimumWidth)
        setMinimumWidth(minimumWidth);

    // The outer width in twips, never below the minimum. An outer width of 7645 twips gives a grid
    // of 3495 + 1000 = 4495 twips.
    const int outerWidth = common::PixelsToTwips(std::max(width(), minimumWidth) + frameWidth);
    const int gridWidth = kGridDesignWidth + outerWidth - kMinimumWidth;
    common::PlaceAt(RichTextBox1, {kGridLeft, kGridTop, gridWidth, kGridHeight});
    // The shift is measured from the grid's actual pixel width, so the controls on the right move
    // exactly as far as the grid grew; at the minimum width it is about zero.
    const int shift = RichTextBox1->width() - common::TwipsToPixels(kGridDesignWidth);
    for (const Placement& placement : moving_)
        placement.control->move(placement.design.topLeft() + QPoint(shift, 0));
}

void MainWindow::VytvOsmClick()
{
    // One maker window, kept while the program runs, so that its words stay for the next puzzle.
    if (!Maker) {
        // Made on first use with this window as its parent, and turned into a separate top-level
        // window rather than a child widget inside the main window.
        Maker = new MakerWindow(this);
        Maker->setWindowFlag(Qt::Window);
    }
    Maker->show();
    Maker->raise();
    Maker->activateWindow();
}

}  // namespace solver
