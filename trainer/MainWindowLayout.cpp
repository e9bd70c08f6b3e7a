// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the main window's controls and menus, as laid out in twips.
#include "MainWindow.h"

#include "Appearance.h"
#include "SettingsPanel.h"

#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/OnScreen.h"
#include "common/widgets/Readable.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace trainer {

namespace {

namespace controls = common::controls;
using common::Place;

// The client area's size in twips; BuildControls turns it into pixels, and every control below is
// placed in twips inside that area.
constexpr int kClientWidth = 8295;
constexpr int kClientHeight = 6555;
// The point on the screen, in twips, where the client area's top-left corner stands; PlaceWindow
// shifts the window up by the menu bar's height so that the client area, not the frame, lands
// here.
constexpr int kClientLeftOnScreen = 3600;
constexpr int kClientTopOnScreen = 4815;
// The interval of Timer1, whose timeout drives UpdateClock; it is only set here, not started.
constexpr int kClockIntervalMs = 50;
// The four statistics counters share one left edge and one size; CounterBox takes only their tops.
constexpr int kCounterBoxWidth = 855;
constexpr int kCounterBoxHeight = 375;
constexpr int kCounterBoxLeft = 2040;
constexpr int kStatisticsLineWidth = 3120;
// Tops of the three separator lines in the statistics frame, each lying between two label rows:
// 600 between 340 and 825, 1080 between 825 and 1300, and 1560 between 1300 and 1800.
constexpr int kStatisticsLineTops[] = {600, 1080, 1560};
// Shared by the question and answer boxes and by the "Správný preklad:" label.
constexpr double kQuizPointSize = 9.75;

// Builds the question or answer box: centred text at the quiz point size on the design box colour,
// which ApplyTheme may later replace.
QLineEdit* QuizBox(QWidget* parent, const char* name, const Place& place)
{
    QLineEdit* box = controls::TextBox(parent, name, place);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(common::DesignFont(kQuizPointSize, true));
    common::SetBackground(box, common::FromBgr(kDesignBoxes));
    return box;
}

// Read-only because only WriteStatistics and ShowWordCount write these counters.
QLineEdit* CounterBox(QWidget* parent, const char* name, int top)
{
    QLineEdit* box = controls::TextBox(parent, name, {kCounterBoxLeft, top, kCounterBoxWidth, kCounterBoxHeight});
    box->setReadOnly(true);
    common::SetBackground(box, common::FromBgr(kDesignBoxes));
    return box;
}

}  // namespace

// The order matters: client_ must exist before any control is parented to it, the editing buttons
// before SetMode touches them, and the menus before PlaceWindow measures the menu bar.
void MainWindow::BuildControls()
{
    setObjectName(QStringLiteral("frmPublishers"));
    setWindowTitle(QStringLiteral("Lexora"));
    setWindowIcon(AppIcon());
    setFont(common::DesignFont());
    // A fixed dialog border with a close box and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    // Fixing the client area's size in pixels gives the window its fixed size, since PlaceWindow
    // derives the window's size from it.
    client_->setFixedSize(common::TwipsToPixels(kClientWidth), common::TwipsToPixels(kClientHeight));
    common::SetBackground(client_, common::FromBgr(kDesignBackground));
    setCentralWidget(client_);

    Command8 = controls::Button(client_, "Command8", QStringLiteral("Otvoriť Lexora"), {0, 0, 1455, 495});
    Command7 = controls::Button(client_, "Command7", QStringLiteral("Začať skúšanie"), {1440, 0, 1455, 495});
    Command6 = controls::Button(client_, "Command6", QStringLiteral("Od začiatku"), {2880, 0, 1455, 495});
    Command5 = controls::Button(client_, "Command5", QStringLiteral("Pomoc"), {4320, 0, 1455, 495});
    Command1 = controls::Button(client_, "Command1", QStringLiteral("Edituj"), {5760, 0, 1455, 495});
    otazka = QuizBox(client_, "otazka", {120, 720, 4000, 885});
    odpoved = QuizBox(client_, "odpoved", {4200, 720, 4005, 885});
    // The answer is shown only in editing mode or after a successful peek.
    odpoved->hide();
    Command12 = controls::Button(client_, "Command12", QStringLiteral("Schovaj"), {5760, 1680, 735, 255});
    // Shown only by ShowPeekedAnswer, which puts it in front of the other controls.
    Command12->hide();
    // Its visibility is set by SetMode: it appears only in the quiz modes.
    Command4 = controls::Button(client_, "Command4", QStringLiteral("Ok"), {3000, 1800, 1095, 375});
    Label9 = controls::Label(client_, "Label9", QStringLiteral("Správný preklad:"), {120, 2160, 1695, 255});
    Label9->setFont(common::DesignFont(kQuizPointSize));
    common::SetBackground(Label9, common::FromBgr(kDesignBackground));
    common::KeepReadable(Label9);
    Text2 = controls::TextBox(client_, "Text2", {120, 2520, 3975, 375});
    // The typed answer starts on the system window colour rather than the design colour; a theme
    // later gives it its own typedAnswer colour.
    common::SetBackground(Text2, common::SystemColorValue(common::SystemColor::WindowBackground));
    BuildStatistics();

    Frame1 = controls::Frame(client_, "Frame1", QString(), {0, 6120, 8295, 495});
    Label5 = controls::Label(Frame1, "Label5", QStringLiteral("Label5"), {120, 160, 2505, 255});
    Label4 = controls::Label(Frame1, "Label4", QStringLiteral("Label4"), {2880, 160, 1005, 255});
    // The casts give the braced list a single element type, which mixed QGroupBox and QLabel
    // pointers would not have.
    for (QWidget* area :
         {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label4)}) {
        common::SetBackground(area, common::FromBgr(kDesignBackground));
        common::KeepReadable(area);
    }

    // The editing buttons must exist before SetMode, which sets their visibility and raises them.
    BuildEditingButtons();
    SetMode(Mode::Idle);
    // Made after the editing buttons, so the panel stands in front of them by stacking order until
    // SetMode raises them in editing mode.
    Frame4 = new SettingsPanel(client_);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kClockIntervalMs);
    // Owned by the window; ConnectControls routes its StoreFailed signal to Report.
    datPublishers = new common::DataControl(QStringLiteral("datPublishers"), this);
    CommonDialog1 = new common::FileDialog(QStringLiteral("CommonDialog1"), this);

    // The menus come before PlaceWindow, whose height depends on the menu bar's contents.
    BuildMenus();
    PlaceWindow();
}

void MainWindow::BuildStatistics()
{
    const QColor design = common::FromBgr(kDesignBackground);
    // The statistics frame; its labels and counters are placed relative to it, not to the client
    // area.
    Frame2 = controls::Frame(client_, "Frame2", QStringLiteral("Statistika"), {0, 3120, 3135, 2295});
    Label8 = controls::Label(Frame2, "Label8", QStringLiteral("Úspešnosť:"), {120, 340, 1215, 255});
    Text3 = CounterBox(Frame2, "Text3", 200);
    Label7 = controls::Label(Frame2, "Label7", QStringLiteral("Správné odpovede:"), {120, 825, 1455, 255});
    Text4 = CounterBox(Frame2, "Text4", 670);
    Label6 = controls::Label(Frame2, "Label6", QStringLiteral("Odpovede celkom:"), {120, 1300, 1455, 255});
    Text5 = CounterBox(Frame2, "Text5", 1150);
    Label3 = controls::Label(Frame2, "Label3", QStringLiteral("Slov v databazy:"), {120, 1800, 1215, 255});
    Text6 = CounterBox(Frame2, "Text6", 1640);
    for (QWidget* area : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label7),
                          static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label3)}) {
        common::SetBackground(area, design);
        common::KeepReadable(area);
    }
    // Each line is 3120 twips wide, just short of the frame's 3135.
    for (const int top : kStatisticsLineTops)
        common::KeepReadable(controls::HorizontalLine(Frame2, 0, top, kStatisticsLineWidth));
}

// Their visibility is left to SetMode, which BuildControls calls right after this.
void MainWindow::BuildEditingButtons()
{
    Command2 = controls::Button(client_, "Command2", QStringLiteral("Ďalší záznam"), {4680, 2160, 1335, 375});
    Command3 = controls::Button(client_, "Command3", QStringLiteral("Predošlí záznam"), {6120, 2160, 1335, 375});
    Command9 = controls::Button(client_, "Command9", QStringLiteral("Vymazať"), {4920, 2640, 855, 375});
    Command10 = controls::Button(client_, "Command10", QStringLiteral("Pridať"), {6360, 2640, 855, 375});
    Command13 = controls::Button(client_, "Command13", QStringLiteral("Ok"), {5760, 3120, 615, 495});
}

void MainWindow::BuildMenus()
{
    file = controls::Menu(menuBar(), "file", QStringLiteral("File"));
    open = controls::MenuItem(file, "open", QStringLiteral("Otvor"));
    tlac = controls::MenuItem(file, "tlac", QStringLiteral("Tlačiť…"));
    // addSeparator returns the separator's action, which gets an object name here like the menu
    // items.
    file->addSeparator()->setObjectName(QStringLiteral("break"));
    end = controls::MenuItem(file, "end", QStringLiteral("Koniec"));

    soft = controls::Menu(menuBar(), "soft", QStringLiteral("Program"));
    begin = controls::MenuItem(soft, "begin", QStringLiteral("Začať skúšanie"));
    skon = controls::MenuItem(soft, "skon", QStringLiteral("Od začiatku"));
    lisning = controls::MenuItem(soft, "lisning", QStringLiteral("Počúvanie"));
    hangman = controls::MenuItem(soft, "hangman", QStringLiteral("Obesenec"));
    slovnik = controls::MenuItem(soft, "slovnik", QStringLiteral("Slovník"));
    he = controls::MenuItem(soft, "he", QStringLiteral("Pomoc"));
    BuildSpeechMenu();

    // A bare action on the menu bar with no drop-down: clicking it opens the settings panel at
    // once.
    nastav = menuBar()->addAction(QStringLiteral("Nastavenia"));
    nastav->setObjectName(QStringLiteral("nastav"));

    About = controls::Menu(menuBar(), "About", QStringLiteral("About"));
    Help = controls::MenuItem(About, "Help", QStringLiteral("Help"));
    Help->setShortcut(QKeySequence::HelpContents);  // the desktops' usual key for help
}

void MainWindow::PlaceWindow()
{
    // The client area below the menu bar is what stands at its fixed place on the screen. The menu bar
    // gets the height it has for the window's width, which its size hint gives only once it is shown.
    const int menuHeight = menuBar()->heightForWidth(client_->width());
    const QSize client = client_->size();
    setFixedSize(client.width(), client.height() + menuHeight);
    // The window's top is moved up by the menu height, so that the client area below the menu bar
    // starts exactly at kClientTopOnScreen; for example, with a 20-pixel menu bar the window's top
    // lies 20 pixels above that point.
    setGeometry(common::TwipsToPixels(kClientLeftOnScreen), common::TwipsToPixels(kClientTopOnScreen) - menuHeight,
                client.width(), client.height() + menuHeight);
    common::KeepOnScreen(this);
}

// Connects the widgets BuildControls made, so it must run after it; several actions are reached
// both by a button and by a menu item, such as Command7 and begin, which both call StartQuiz.
void MainWindow::ConnectControls()
{
    connect(Command8, &QPushButton::clicked, this, &MainWindow::OpenVocabularyFile);
    connect(open, &QAction::triggered, this, &MainWindow::OpenVocabularyFile);
    connect(tlac, &QAction::triggered, this, &MainWindow::PrintLesson);
    connect(Command7, &QPushButton::clicked, this, &MainWindow::StartQuiz);
    connect(begin, &QAction::triggered, this, &MainWindow::StartQuiz);
    connect(Command4, &QPushButton::clicked, this, &MainWindow::CheckAnswer);
    connect(Command6, &QPushButton::clicked, this, &MainWindow::RestartQuiz);
    connect(skon, &QAction::triggered, this, &MainWindow::RestartQuiz);
    connect(Command5, &QPushButton::clicked, this, &MainWindow::PeekAnswer);
    connect(he, &QAction::triggered, this, &MainWindow::PeekAnswer);
    connect(Command12, &QPushButton::clicked, this, &MainWindow::HideAnswer);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::EnterEditMode);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::NextRecord);
    connect(Command3, &QPushButton::clicked, this, &MainWindow::PreviousRecord);
    connect(Command9, &QPushButton::clicked, this, &MainWindow::DeleteRecord);
    connect(Command10, &QPushButton::clicked, this, &MainWindow::AddRecord);
    connect(Command13, &QPushButton::clicked, this, &MainWindow::LeaveEditMode);
    connect(nastav, &QAction::triggered, this, &MainWindow::OpenSettings);
    connect(Frame4, &SettingsPanel::CloseClicked, this, &MainWindow::CloseSettings);
    connect(Frame4, &SettingsPanel::DirectionClicked, this, &MainWindow::ChooseDirection);
    // The digit the panel reports indexes kThemes directly, as ApplySelectedTheme does with the
    // selected one.
    connect(Frame4, &SettingsPanel::ThemeClicked, this, [this](int digit) { ApplyTheme(kThemes[digit]); });
    connect(lisning, &QAction::triggered, this, [this] { ShowExerciseWindow(Exercise::Dictation); });
    connect(hangman, &QAction::triggered, this, [this] { ShowExerciseWindow(Exercise::Hangman); });
    connect(slovnik, &QAction::triggered, this, [this] { ShowExerciseWindow(Exercise::Dictionary); });
    connect(Help, &QAction::triggered, this, &MainWindow::ShowHelpPage);
    connect(end, &QAction::triggered, this, [this] { EndProgram(false); });
    connect(Timer1, &QTimer::timeout, this, &MainWindow::UpdateClock);
    // This is how a refused write, such as one from the Update in PrintLesson, reaches the user.
    connect(datPublishers, &common::DataControl::StoreFailed, this, &MainWindow::Report);
}

}  // namespace trainer
