// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"
#include "WindowDriver.h"

#include "common/desktop/CommandLine.h"
#include "solver/MainWindow.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/UrlRecorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using driver::Find;
using solver::MainWindow;

namespace {

// The puzzle of the tests: its second row is filled up with a space.
//   A B C
//   D E _
//   F G H
const QStringList kAllBold = {"...", "...", "..."};

}  // namespace

// Drives the main window as a user would, through its named widgets, menu actions and file
// chooser. It then checks what each step leaves on screen. Since init() and cleanup() run around
// every test function and every data row, each case starts from a freshly built window.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests and writes the shared fixture files into dir_. Tests that load
    // them by bare name depend on the current folder being moved there.
    void initTestCase();
    // Creates the answerer before the window, so that any message box the window shows is answered
    // and recorded in answerer_->seen.
    void init();
    // Destroys the window first and the answerer second. The answerer therefore outlives anything
    // the window shows while it closes.
    void cleanup();

    void startState_data();
    void startState();
    void loadShowsPuzzle();
    void typedWords_data();
    void typedWords();
    void resetTakesBackMarks();
    void resultShowsTheCellsOwnCharacters();
    void wordList_data();
    void wordList();
    void unreadableWordList();
    void failedLoad();
    void puzzleFromTheCommandLine_data();
    void puzzleFromTheCommandLine();
    void chooserDisablesWindow();
    void endsWithChooser_data();
    void endsWithChooser();
    void resizeRules();
    void aboutWindow();
    void helpPages();

private:
    // Looks up a push button of the main window by its object name.
    QPushButton* Button(const char* name) { return Find<QPushButton>(window_.get(), name); }
    // Enters a word in the search box and submits it with Return.
    void Type(const QString& word);

    // Holds the fixture files. It is also the current folder, so file names given without a path
    // resolve inside it.
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<testsupport::ModalAnswerer> answerer_;
};

void TestWindow::initTestCase()
{
    // Keeps QStandardPaths away from the user's own folders while the tests run.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    // WriteFile returns an empty path on failure, so each isEmpty() check stops the run when a
    // fixture could not be written. Every puzzle line ends with CR LF, and the second row is one
    // letter short.
    QVERIFY(!fixtures::WriteFile(dir_.path(), "puzzle.txt", "abc\r\nde\r\nfgh\r\n").isEmpty());
    // A word in lower case, which the list search takes as it is, and a quoted word with a trailing space.
    QVERIFY(!fixtures::WriteFile(dir_.path(), "words.txt", "ABC\r\nfgh\r\n\"DE \"\r\n").isEmpty());
    // The same two files as an editor of this platform writes them, with LF line ends.
    QVERIFY(!fixtures::WriteFile(dir_.path(), "puzzle-lf.txt", "abc\nde\nfgh\n").isEmpty());
    // The LF copies let wordList check that either line ending gives the same puzzle and word
    // list.
    QVERIFY(!fixtures::WriteFile(dir_.path(), "words-lf.txt", "ABC\nfgh\n\"DE \"\n").isEmpty());
    // The chooser starts in the current folder.
    QVERIFY(QDir::setCurrent(dir_.path()));
}

// Blocks until the window is exposed, so focus and geometry checks see a mapped window.
void TestWindow::init()
{
    answerer_ = std::make_unique<testsupport::ModalAnswerer>();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// Reset order matters: the window goes before the answerer.
void TestWindow::cleanup()
{
    window_.reset();
    answerer_.reset();
}

// Focus is set explicitly because keyClicks sends events to the widget, and Return must reach the
// search box itself.
void TestWindow::Type(const QString& word)
{
    auto* text2 = Find<QLineEdit>(window_.get(), "Text2");
    text2->setFocus();
    QTest::keyClicks(text2, word);
    // After each typed word, typedWords expects the box to be empty again and Command4 to be
    // enabled, so Return both searches and clears the box.
    QTest::keyClick(text2, Qt::Key_Return);
}

// Lists the expected state of every named control of a newly opened window: text or title,
// enabled, visible. Only search-related controls and OtvSlv start disabled, and the grid
// RichTextBox1 starts hidden behind Image1.
void TestWindow::startState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    // clang-format off
    QTest::newRow("Image1") << "Image1" << "" << true << true;
    QTest::newRow("RichTextBox1") << "RichTextBox1" << "" << true << false;
    QTest::newRow("Label1") << "Label1" << "Výsledok" << true << true;
    QTest::newRow("Text1") << "Text1" << "" << true << true;
    QTest::newRow("Label2") << "Label2" << "Zadaj slovo na vyhľadanie" << true << true;
    QTest::newRow("Text2") << "Text2" << "" << false << true;
    QTest::newRow("Command1") << "Command1" << "Hľadaj" << false << true;
    QTest::newRow("Command4") << "Command4" << "Reset" << false << true;
    QTest::newRow("Command3") << "Command3" << "Automatika" << false << true;
    QTest::newRow("Command2") << "Command2" << "&Koniec" << true << true;
    // The two menu rows are checked only by title: for a QMenu, startState returns before looking
    // at the enabled and visible columns.
    QTest::newRow("Subor") << "Subor" << "&Súbor" << true << false;
    QTest::newRow("OtvOsm") << "OtvOsm" << "Otvoriť &Vortana" << true << true;
    QTest::newRow("OtvSlv") << "OtvSlv" << "Otvoriť &slovník" << false << true;
    QTest::newRow("Koniec") << "Koniec" << "&Koniec" << true << true;
    QTest::newRow("Pomoc") << "Pomoc" << "&Pomoc" << true << false;
    QTest::newRow("Pomocnik") << "Pomocnik" << "&Pomocník" << true << true;
    QTest::newRow("Oprog") << "Oprog" << "&O programe" << true << true;
    // clang-format on
}

void TestWindow::startState()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    // These two checks hold for every row, so they are repeated once per control.
    QCOMPARE(window_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Vortana"));
    // A null result means the control was renamed or is missing, and the QVERIFY below stops the
    // row.
    QObject* control = window_->findChild<QObject*>(name);
    QVERIFY(control);
    // Actions are tested before widgets because a QAction is not a QWidget, and the widget cast
    // below would give null.
    if (auto* action = qobject_cast<QAction*>(control)) {
        QCOMPARE(action->text(), text);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isVisible(), visible);
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        QCOMPARE(menu->title(), text);
        return;
    }
    // Every remaining row names a widget, so the cast is used without a null check.
    auto* widget = qobject_cast<QWidget*>(control);
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(widget->isVisible(), visible);
    // A label with a pixmap is the image (Image1), whose empty text is not compared. Any other
    // label falls through to its text.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        QCOMPARE(edit->toPlainText(), text);
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(line->text(), text);
}

// Loading a puzzle swaps the image for the grid, fills the result box and enables search. Command3
// stays off because no word list is chosen yet, and Command4 because nothing is marked.
void TestWindow::loadShowsPuzzle()
{
    // Choose opens the chooser through the named action and picks the given file there.
    QVERIFY(driver::Choose(*window_, "OtvOsm", "puzzle.txt"));

    auto* grid = Find<QTextEdit>(window_.get(), "RichTextBox1");
    QVERIFY(grid->isVisible());
    QVERIFY(!Find<QLabel>(window_.get(), "Image1")->isVisible());
    // Each cell is shown as its upper-case character followed by a space. The short second row
    // "de" gets a blank third cell, so "D E" is followed by three spaces.
    QCOMPARE(grid->toPlainText(), QStringLiteral("A B C \nD E   \nF G H \n"));
    QCOMPARE(grid->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(grid->font().pointSizeF(), 8.25);
    QCOMPARE(driver::GridLook(grid), kAllBold);
    // The result box joins every unmarked cell row by row, the blank cell as a space: "ABC" + "DE
    // " + "FGH" gives "ABCDE FGH".
    QCOMPARE(Find<QPlainTextEdit>(window_.get(), "Text1")->toPlainText(), QStringLiteral("ABCDE FGH"));
    QVERIFY(Find<QLineEdit>(window_.get(), "Text2")->isEnabled());
    QVERIFY(Button("Command1")->isEnabled());
    QVERIFY(Find<QAction>(window_.get(), "OtvSlv")->isEnabled());
    QVERIFY(!Button("Command3")->isEnabled());
    QVERIFY(!Button("Command4")->isEnabled());
    // Focus moves to the search box, so the user can type straight away.
    QCOMPARE(window_->focusWidget(), Find<QLineEdit>(window_.get(), "Text2"));
}

// Each row lists words typed in turn, the expected marks (# for a marked cell, . for an unmarked
// one) and the resulting text. Matching is case-insensitive and may run along a row, backwards or
// diagonally.
void TestWindow::typedWords_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("look");
    QTest::addColumn<QString>("result");

    QTest::newRow("lower case is found") << QStringList{"abc"} << QStringList{"###", "...", "..."} << "DE FGH";
    // "aeh" runs diagonally through (0,0), (1,1) and (2,2), and (0,0) was already marked by "abc".
    // What remains is D, the blank at (1,2), F and G, giving "D FG".
    QTest::newRow("crossing words, the shared cell once")
        << QStringList{"abc", "aeh"} << QStringList{"###", ".#.", "..#"} << "D FG";
    // The blank third cell of row two matches the space, so "e " marks E and the blank, leaving
    // "ABC" + "D" + "FGH".
    QTest::newRow("trailing blank takes part") << QStringList{"e "} << QStringList{"...", ".##", "..."} << "ABCDFGH";
    // " ed" reads row two from right to left: blank, E, D. The whole row is marked, leaving
    // "ABCFGH".
    QTest::newRow("leading blank takes part") << QStringList{" ed"} << QStringList{"...", "###", "..."} << "ABCFGH";
    // Even though these words mark nothing, the loop still expects Command4 to be enabled after
    // each of them.
    QTest::newRow("one letter marks nothing") << QStringList{"e"} << kAllBold << "ABCDE FGH";
    QTest::newRow("empty word marks nothing") << QStringList{""} << kAllBold << "ABCDE FGH";
}

void TestWindow::typedWords()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, look);
    QFETCH(QString, result);

    QVERIFY(driver::Choose(*window_, "OtvOsm", "puzzle.txt"));
    for (const QString& word : words) {
        Type(word);
        QCOMPARE(Find<QLineEdit>(window_.get(), "Text2")->text(), QString());
        QVERIFY(Button("Command4")->isEnabled());
    }
    auto* grid = Find<QTextEdit>(window_.get(), "RichTextBox1");
    // Searching changes only the marks, never the grid's text.
    QCOMPARE(grid->toPlainText(), QStringLiteral("A B C \nD E   \nF G H \n"));
    QCOMPARE(driver::GridLook(grid), look);
    QCOMPARE(Find<QPlainTextEdit>(window_.get(), "Text1")->toPlainText(), result);
}

// Reset clears every mark and disables itself. A later search turns it back on, even with an empty
// search box.
void TestWindow::resetTakesBackMarks()
{
    QVERIFY(driver::Choose(*window_, "OtvOsm", "puzzle.txt"));
    // "cba" is row one backwards, so one row is marked before the reset.
    Type("cba");
    QTest::mouseClick(Button("Command4"), Qt::LeftButton);
    QVERIFY(!Button("Command4")->isEnabled());
    QCOMPARE(driver::GridLook(Find<QTextEdit>(window_.get(), "RichTextBox1")), kAllBold);
    QCOMPARE(Find<QPlainTextEdit>(window_.get(), "Text1")->toPlainText(), QStringLiteral("ABCDE FGH"));
    // It stays disabled until the next search.
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    QVERIFY(Button("Command4")->isEnabled());
}

// Control characters in a puzzle file are shown differently in the grid and in the result box.
void TestWindow::resultShowsTheCellsOwnCharacters()
{
    // The literal is split after \x01 because a hex escape would otherwise swallow the following
    // 'd' as another hex digit.
    QVERIFY(!fixtures::WriteFile(dir_.path(), "controls.txt",
                                 "a\tb\r\nc\x01"
                                 "d\r\n")
                 .isEmpty());
    QVERIFY(driver::Choose(*window_, "OtvOsm", "controls.txt"));
    // The grid keeps its columns with a stand-in; the result box has room for the character itself.
    QCOMPARE(Find<QTextEdit>(window_.get(), "RichTextBox1")->toPlainText(),
             QStringLiteral("A \uFFFD B \nC \uFFFD D \n"));
    QCOMPARE(Find<QPlainTextEdit>(window_.get(), "Text1")->toPlainText(),
             QStringLiteral("A\tBC\x01"
                            "D"));
}

// Pairs a puzzle and a word list that share the same line endings, so both CR LF and LF files are
// covered.
void TestWindow::wordList_data()
{
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QString>("words");

    QTest::newRow("CR LF") << "puzzle.txt"
                           << "words.txt";
    QTest::newRow("LF") << "puzzle-lf.txt"
                        << "words-lf.txt";
}

// Runs the whole word list. "ABC" marks row one and the quoted "DE " marks all of row two,
// trailing blank included. Lower-case "fgh" leaves row three as it is, so "FGH" remains.
void TestWindow::wordList()
{
    QFETCH(QString, puzzle);
    QFETCH(QString, words);

    QVERIFY(driver::Choose(*window_, "OtvOsm", puzzle));
    QVERIFY(driver::Choose(*window_, "OtvSlv", words));
    // The window records the chosen list as its full path inside dir_.
    QCOMPARE(window_->State().WordListPath, dir_.filePath(words));
    QVERIFY(Button("Command3")->isEnabled());

    const QStringList look = {"###", "###", "..."};
    // The second run proves that repeating the list gives the same marks and result, and that no
    // error box appears.
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(Button("Command3"), Qt::LeftButton);
        QCOMPARE(driver::GridLook(Find<QTextEdit>(window_.get(), "RichTextBox1")), look);
        QCOMPARE(Find<QPlainTextEdit>(window_.get(), "Text1")->toPlainText(), QStringLiteral("FGH"));
        QVERIFY(Button("Command4")->isEnabled());
    }
    QVERIFY(answerer_->seen.isEmpty());

    // Another puzzle keeps the word list.
    QVERIFY(driver::Choose(*window_, "OtvOsm", puzzle));
    // Command3 stays enabled after another puzzle is loaded, because the list path survives the
    // load.
    QVERIFY(Button("Command3")->isEnabled());
    QCOMPARE(window_->State().WordListPath, dir_.filePath(words));
}

// A word list that cannot be read fails only when it is used, not when it is chosen.
void TestWindow::unreadableWordList()
{
    QVERIFY(driver::Choose(*window_, "OtvOsm", "puzzle.txt"));
    Type("abc");
    // Confirmed with no file selected: the directory itself is taken, without a message.
    QVERIFY(driver::Choose(*window_, "OtvSlv", QString()));
    QVERIFY(answerer_->seen.isEmpty());
    QVERIFY(Button("Command3")->isEnabled());

    // Using the folder as a list gives exactly one critical error box. The marks from "abc" are
    // left as they were.
    QTest::mouseClick(Button("Command3"), Qt::LeftButton);
    QCOMPARE(answerer_->seen.size(), 1);
    QCOMPARE(answerer_->seen.front().title, QStringLiteral("CHYBA!"));
    QCOMPARE(answerer_->seen.front().text, QStringLiteral("Chyba pri otváraní súboru!"));
    QCOMPARE(answerer_->seen.front().icon, int(QMessageBox::Critical));
    QCOMPARE(driver::GridLook(Find<QTextEdit>(window_.get(), "RichTextBox1")), (QStringList{"###", "...", "..."}));
}

// With no puzzle shown, a failed load still hides the image and shows the empty grid, and it
// leaves search disabled. OtvSlv is enabled anyway.
void TestWindow::failedLoad()
{
    QVERIFY(driver::Choose(*window_, "OtvOsm", QString()));
    QCOMPARE(answerer_->Messages(), QStringList{"Chyba pri otváraní súboru!"});
    QCOMPARE(answerer_->seen.front().title, QStringLiteral("CHYBA!"));
    QCOMPARE(answerer_->seen.front().icon, int(QMessageBox::Critical));
    // The message is set as plain text, so its characters are shown literally.
    QCOMPARE(answerer_->seen.front().format, Qt::PlainText);
    QVERIFY(!Find<QLabel>(window_.get(), "Image1")->isVisible());
    QVERIFY(Find<QTextEdit>(window_.get(), "RichTextBox1")->isVisible());
    QVERIFY(!Button("Command1")->isEnabled());
    QVERIFY(!Find<QLineEdit>(window_.get(), "Text2")->isEnabled());
    QVERIFY(Find<QAction>(window_.get(), "OtvSlv")->isEnabled());

    // A failed load after a good one leaves the puzzle on screen and in memory, marks included.
    QVERIFY(driver::Choose(*window_, "OtvOsm", "puzzle.txt"));
    Type("abc");
    // The second failure adds a second message, and the earlier puzzle stays loaded.
    QVERIFY(driver::Choose(*window_, "OtvOsm", QString()));
    QCOMPARE(answerer_->Messages().size(), 2);
    auto* grid = Find<QTextEdit>(window_.get(), "RichTextBox1");
    QCOMPARE(grid->toPlainText(), QStringLiteral("A B C \nD E   \nF G H \n"));
    QCOMPARE(driver::GridLook(grid), (QStringList{"###", "...", "..."}));
    // Marks from "abc" are still in memory: "gh" marks (2,1) and (2,2), leaving D, E, the blank
    // and F, which gives "DE F".
    Type("gh");
    QCOMPARE(Find<QPlainTextEdit>(window_.get(), "Text1")->toPlainText(), QStringLiteral("DE F"));
}

// Covers a readable puzzle and a missing file given as the command-line argument. For the missing
// file the grid stays empty and one error is expected.
void TestWindow::puzzleFromTheCommandLine_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("messages");
    // clang-format off
    QTest::newRow("puzzle") << "puzzle.txt" << "A B C \nD E   \nF G H \n" << QStringList();
    QTest::newRow("missing") << "chyba.txt" << "" << QStringList{"Chyba pri otváraní súboru!"};
    // clang-format on
}

void TestWindow::puzzleFromTheCommandLine()
{
    QFETCH(QString, argument);
    QFETCH(QString, grid);
    QFETCH(QStringList, messages);
    // "vortana FILE" opens the puzzle as a choice in the file chooser would.
    window_->OpenPuzzle(desktop::ReadCommandLine({QStringLiteral("vortana"), argument}, QStringLiteral("súbor")).file);
    QCOMPARE(answerer_->Messages(), messages);
    QCOMPARE(Find<QTextEdit>(window_.get(), "RichTextBox1")->toPlainText(), grid);
    QVERIFY(!Find<QLabel>(window_.get(), "Image1")->isVisible());
    // Search is enabled only when the load raised no message.
    QCOMPARE(Button("Command1")->isEnabled(), messages.isEmpty());
    QVERIFY(Find<QAction>(window_.get(), "OtvSlv")->isEnabled());
}

// While the chooser is open, the main window and its menu bar are disabled and ignore clicks.
// Cancelling re-enables them but keeps the pending word-list pick.
void TestWindow::chooserDisablesWindow()
{
    QVERIFY(driver::Choose(*window_, "OtvOsm", "puzzle.txt"));
    Find<QAction>(window_.get(), "OtvSlv")->trigger();
    QWidget* chooser = driver::Chooser(*window_);
    QVERIFY(chooser->isVisible());
    QVERIFY(chooser->isEnabled());
    QVERIFY(!window_->isEnabled());
    QVERIFY(!window_->menuBar()->isEnabled());
    // The window is disabled, so this click on Command2 does not close it.
    QTest::mouseClick(Button("Command2"), Qt::LeftButton);
    QVERIFY(window_->isVisible());

    QTest::mouseClick(Find<QPushButton>(chooser, "Zrusit"), Qt::LeftButton);
    QVERIFY(!chooser->isVisible());
    QVERIFY(window_->isEnabled());
    QVERIFY(window_->State().PickingWordList);
    // Cancelling chose no list, so Command3 stays off even though PickingWordList remains set.
    QVERIFY(!Button("Command3")->isEnabled());

    // Closed through its frame, the chooser leaves the window usable too.
    Find<QAction>(window_.get(), "OtvOsm")->trigger();
    QVERIFY(!window_->isEnabled());
    QVERIFY(chooser->close());
    QVERIFY(!chooser->isVisible());
    QVERIFY(window_->isEnabled());
    QVERIFY(!window_->State().PickingWordList);
    QVERIFY(answerer_->seen.isEmpty());
}

void TestWindow::endsWithChooser_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Command2") << "Command2";
    QTest::newRow("Koniec") << "Koniec";
}

// The chooser is shown directly here, without going through a menu action. Either way of ending
// must close it along with the window.
void TestWindow::endsWithChooser()
{
    QFETCH(QString, how);

    QWidget* chooser = driver::Chooser(*window_);
    chooser->show();
    if (how == QLatin1String("Koniec"))
        Find<QAction>(window_.get(), "Koniec")->trigger();
    else
        QTest::mouseClick(Button("Command2"), Qt::LeftButton);
    QVERIFY(!window_->isVisible());
    QVERIFY(!chooser->isVisible());
}

// Sizes are given as values divided by 15. The integer division truncates, so kOuterHeight is 307,
// kMinimumWidth 443, kGridWidth 233, and image1At is (8, 53), since 800 / 15 truncates to 53.
void TestWindow::resizeRules()
{
    constexpr int kOuterHeight = 4605 / 15;
    constexpr int kMinimumWidth = 6645 / 15;
    constexpr int kGridWidth = 3495 / 15;
    auto* grid = Find<QTextEdit>(window_.get(), "RichTextBox1");
    QWidget* label1 = Find<QWidget>(window_.get(), "Label1");
    QWidget* image1 = Find<QWidget>(window_.get(), "Image1");
    QWidget* command2 = Find<QWidget>(window_.get(), "Command2");
    const QPoint label1At(3960 / 15, 240 / 15);
    const QPoint image1At(120 / 15, 800 / 15);
    const QPoint command2At(5640 / 15, 3480 / 15);

    // QTRY_COMPARE waits for the window system to apply the frame before comparing.
    QTRY_COMPARE(window_->frameGeometry().height(), kOuterHeight);
    QTRY_COMPARE(window_->frameGeometry().width(), kMinimumWidth);
    QCOMPARE(grid->width(), kGridWidth);
    QCOMPARE(label1->pos(), label1At);

    constexpr int kWider = 150;
    // Widening by 150 widens the grid by the same 150 and moves Label1, Image1 and Command2 right
    // by 150. The extra 40 of height is refused, so the outer height stays at 307.
    window_->resize(window_->width() + kWider, window_->height() + 40);
    QTRY_COMPARE(window_->frameGeometry().width(), kMinimumWidth + kWider);
    QTRY_COMPARE(grid->width(), kGridWidth + kWider);
    QCOMPARE(window_->frameGeometry().height(), kOuterHeight);
    QCOMPARE(label1->pos(), label1At + QPoint(kWider, 0));
    QCOMPARE(image1->pos(), image1At + QPoint(kWider, 0));
    QCOMPARE(command2->pos(), command2At + QPoint(kWider, 0));
    // The grid keeps its left and top position at (16, 16); only its width changes.
    QCOMPARE(grid->pos(), QPoint(240 / 15, 240 / 15));

    // A size below the minimum is clamped back to 443 by 307, and the shifted widgets return to
    // their starting places.
    window_->resize(200, 100);
    QTRY_COMPARE(window_->frameGeometry().width(), kMinimumWidth);
    QTRY_COMPARE(grid->width(), kGridWidth);
    QCOMPARE(window_->frameGeometry().height(), kOuterHeight);
    QCOMPARE(label1->pos(), label1At);
    QCOMPARE(image1->pos(), image1At);
}

// The about dialog is modal, so its fields are read from inside its own event loop. A timer
// started before trigger() does the reading.
void TestWindow::aboutWindow()
{
    QString title;
    QString version;
    QString caption;
    QString description;
    QTimer poll;
    // Captures by reference, so the strings filled in here are what the checks after trigger()
    // compare.
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* about = QApplication::activeModalWidget();
        // Ticks that come before the dialog is active, or while another modal widget is active,
        // are skipped.
        if (!about || about->objectName() != QLatin1String("frmAbout"))
            return;
        poll.stop();
        caption = about->windowTitle();
        title = Find<QLabel>(about, "lblTitle")->text();
        version = Find<QLabel>(about, "lblVersion")->text();
        description = Find<QLabel>(about, "lblDescription")->text();
        // The system-info button raises a single message box with no icon, which the answerer
        // records. cmdOK then closes the dialog, which lets trigger() return.
        QTest::mouseClick(Find<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    });
    // Polls every 5 ms and stops itself as soon as the dialog has been handled.
    poll.start(5);
    Find<QAction>(window_.get(), "Oprog")->trigger();

    QCOMPARE(caption, QStringLiteral("O programe"));
    QCOMPARE(title, QStringLiteral("Vortana"));
    QCOMPARE(version, QStringLiteral("Version 1.0.0"));
    QVERIFY(!description.isEmpty());
    QCOMPARE(answerer_->seen.size(), 1);
    QCOMPARE(answerer_->seen.front().title, QStringLiteral("Vortana"));
    QCOMPARE(answerer_->seen.front().text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(answerer_->seen.front().icon, int(QMessageBox::NoIcon));
    // Once closed, the dialog is no longer a child of the window.
    QVERIFY(!window_->findChild<QDialog*>(QStringLiteral("frmAbout")));
}

// The help action opens a local file URL, so the file scheme is routed to a recorder instead of
// the desktop.
void TestWindow::helpPages()
{
    // "Pomocník" opens Vortana's own help page, in the folder's copy when there is one (as in run/).
    QVERIFY(!fixtures::WriteFile(dir_.path(), "vortana.htm", "<html><title>Vortana</title></html>").isEmpty());
    testsupport::UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    Find<QAction>(window_.get(), "Pomocnik")->trigger();
    // The handler is removed right after the trigger, so later code opens file URLs normally
    // again.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Exactly one URL is opened: the copy of the help page in the current folder, which is dir_.
    QCOMPARE(recorder.opened,
             QList<QUrl>{QUrl::fromLocalFile(QDir(dir_.path()).filePath(QStringLiteral("vortana.htm")))});
    // The help action also carries the platform's standard help-contents shortcut.
    QCOMPARE(Find<QAction>(window_.get(), "Pomocnik")->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QVERIFY(answerer_->seen.isEmpty());
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
