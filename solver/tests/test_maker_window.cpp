// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"
#include "WindowDriver.h"

#include "files/WordFiles.h"
#include "solver/MainWindow.h"
#include "solver/MakerWindow.h"
#include "tests/support/ModalAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using driver::Find;

namespace {

// Types text key by key, letters with diacritics and line breaks included.
void Type(QWidget* control, const QString& text)
{
    // Each character goes as its own key event that carries the character as text under
    // Key_unknown, so letters with diacritics reach the control as typed input even where no key
    // code exists for them.
    for (const QChar c : text) {
        // A line break is sent as the Return key rather than as text, so a plain text edit starts
        // a new line the way it does for a user.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(control, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

// Each private slot is a Qt Test case, and init and cleanup run around every one, so each case
// starts with a fresh main window, a fresh maker window and a fresh dialog answerer.
class TestMakerWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void makeSaveAndSolve();
    void wordsFromAFile();
    void wordsFromALexoraFile_data();
    void wordsFromALexoraFile();
    void lexoraFileWithoutWords();
    void refusalShown_data();
    void refusalShown();
    void cancelStopsTheSearch();
    void fitsTheScreen();

private:
    // The maker window is looked up by object name under the main window on every call, so it
    // always finds the instance opened for the current case.
    QWidget* Maker() { return Find<QWidget>(window_.get(), "MakerWindow"); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(Maker(), name); }
    void Fill(const QString& words, const QString& message, int side);

    // One temporary folder serves the whole run, so cases that write files give them distinct
    // names.
    QTemporaryDir dir_;
    std::unique_ptr<solver::MainWindow> window_;
    // Picks the file in any file dialog the windows open and collects the texts of message boxes,
    // as the ChooseFile and Messages calls below use it.
    std::unique_ptr<testsupport::ModalAnswerer> answerer_;
};

void TestMakerWindow::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so anything the windows store lands
    // outside the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
}

void TestMakerWindow::init()
{
    // The answerer is made before the window, so it is already there when the window or its maker
    // opens a dialog.
    answerer_ = std::make_unique<testsupport::ModalAnswerer>();
    window_ = std::make_unique<solver::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Triggering the action named VytvOsm opens the maker window; the two checks after it fail the
    // case if it was not made or never shown.
    Find<QAction>(window_.get(), "VytvOsm")->trigger();
    QVERIFY(Maker());
    QVERIFY(QTest::qWaitForWindowExposed(Maker()));
}

void TestMakerWindow::cleanup()
{
    // The window goes first, the reverse of creation, so dialogs raised while it closes still find
    // the answerer.
    window_.reset();
    answerer_.reset();
}

// Types the words and the message as a teacher does; a side of 0 leaves the size automatic.
void TestMakerWindow::Fill(const QString& words, const QString& message, int side)
{
    auto* edit = Find<QPlainTextEdit>(Maker(), "WordsEdit");
    // Focus goes to the edit first so the key events typed next are handled as a user's typing.
    edit->setFocus();
    Type(edit, words);
    Type(Find<QLineEdit>(Maker(), "MessageEdit"), message);
    auto* automatic = Find<QCheckBox>(Maker(), "AutoSize");
    if (side > 0) {
        // The click 4 pixels from the left edge and halfway down lands on the box's indicator,
        // which unchecks automatic size and must enable both spin boxes.
        QTest::mouseClick(automatic, Qt::LeftButton, {}, QPoint(4, automatic->height() / 2));
        QVERIFY(!automatic->isChecked());
        for (const char* name : {"WidthBox", "HeightBox"}) {
            auto* box = Find<QSpinBox>(Maker(), name);
            QVERIFY(box->isEnabled());
            // Selecting all makes the typed digits replace the old value; for a side of 8 the box
            // then holds 8, not the old number with 8 added after it.
            box->selectAll();
            QTest::keyClicks(box, QString::number(side));
            QCOMPARE(box->value(), side);
        }
    }
}

void TestMakerWindow::makeSaveAndSolve()
{
    // Side 0 keeps the automatic size; by the expected label, "Ahoj deti!" counts as 8 letters, so
    // its space and exclamation mark are left out of the count.
    Fill(QStringLiteral("mama\nokno\npes\ndom\nstolička\nkniha"), QStringLiteral("Ahoj deti!"), 0);
    QCOMPARE(Find<QLabel>(Maker(), "MessageCount")->text(), QStringLiteral("Tajnička má 8 písmen."));
    // A fixed seed of 5 makes the layout repeatable, and the status text must report that number
    // back.
    auto* seed = Find<QSpinBox>(Maker(), "SeedBox");
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("5"));
    QVERIFY(!Button("SaveButton")->isEnabled());

    // The spy is set up before the click so a Finished emitted at once is still caught.
    QSignalSpy finished(Maker(), SIGNAL(Finished()));
    QTest::mouseClick(Button("MakeButton"), Qt::LeftButton);
    // wait returns false when the signal came before waiting began; a count of one accepts that
    // case too.
    QVERIFY(finished.wait(30000) || finished.count() == 1);
    const auto* maker = static_cast<solver::MakerWindow*>(Maker());
    // If nothing was made, the status label's text is printed as the reason for the failure.
    QVERIFY2(maker->Made(), qPrintable(Find<QLabel>(Maker(), "Status")->text()));
    const solver::Puzzle& puzzle = *maker->Made();
    QCOMPARE(Find<QLabel>(Maker(), "Status")->text(),
             QStringLiteral("Osemsmerovka %1 × %2 je hotová, číslo 5.").arg(puzzle.width).arg(puzzle.height));
    QCOMPARE(Find<QPlainTextEdit>(Maker(), "Preview")->toPlainText(), puzzle.rows.join('\n'));
    QVERIFY(Button("SaveButton")->isEnabled() && Button("SavePdfButton")->isEnabled());

    // Saved through the file dialog, then opened in Vortana's window and solved by "Automatika".
    answerer_->ChooseFile(dir_.filePath(QStringLiteral("trieda.txt")));
    // Saving under trieda.txt must also write the word list beside it as trieda-slova.txt.
    QTest::mouseClick(Button("SaveButton"), Qt::LeftButton);
    QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("trieda-slova.txt"))));
    answerer_->ChooseFile(dir_.filePath(QStringLiteral("trieda.pdf")));
    QTest::mouseClick(Button("SavePdfButton"), Qt::LeftButton);
    QVERIFY(QFileInfo(dir_.filePath(QStringLiteral("trieda.pdf"))).size() > 0);

    // The main window loads the saved puzzle and the word list and solves it; the letters left
    // over must be AHOJDETI, the message upper-cased without its space and punctuation.
    window_->OpenPuzzle(dir_.filePath(QStringLiteral("trieda.txt")));
    window_->State().WordListPath = dir_.filePath(QStringLiteral("trieda-slova.txt"));
    window_->RunWordList();
    QCOMPARE(Find<QPlainTextEdit>(window_.get(), "Text1")->toPlainText(), QStringLiteral("AHOJDETI"));

    // A change of the words makes the shown puzzle stale: nothing to save until it is made again.
    Type(Find<QPlainTextEdit>(Maker(), "WordsEdit"), QStringLiteral("\nstrom"));
    // Typing one more word must drop the made puzzle: saving is off again and the preview is
    // emptied.
    QVERIFY(!Button("SaveButton")->isEnabled());
    QVERIFY(Find<QPlainTextEdit>(Maker(), "Preview")->toPlainText().isEmpty());
}

void TestMakerWindow::wordsFromAFile()
{
    // A word list as Vortana reads it: any line end, commas, blanks in front; empty items left out.
    const QString path = fixtures::WriteFile(dir_.path(), "zoznam.txt", QString("čaj\r\n  kôň,ľad\n\nokno").toUtf8());
    // An empty path means the fixture file could not be written.
    QVERIFY(!path.isEmpty());
    answerer_->ChooseFile(path);
    QTest::mouseClick(Button("LoadWords"), Qt::LeftButton);
    // Traced: "čaj" ends at CRLF, "  kôň" loses its blanks, the comma splits off "ľad", the empty
    // line is dropped, and "okno" ends the list.
    QCOMPARE(Find<QPlainTextEdit>(Maker(), "WordsEdit")->toPlainText(), QStringLiteral("čaj\nkôň\nľad\nokno"));
}

void TestMakerWindow::wordsFromALexoraFile_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("words");

    // A Slovak word with two English meanings comes once; an empty entry not at all.
    QTest::newRow("Slovak words") << "slovenské slová"
                                  << "dom\nokno\nstôl";
    // The English column yields the three English words, each once; the entry with an empty
    // English side yields nothing, unlike the Slovak row, where "dom" comes once for two entries.
    QTest::newRow("English words") << "anglické slová"
                                   << "house\nhome\nwindow";
}

void TestMakerWindow::wordsFromALexoraFile()
{
    QFETCH(QString, column);
    QFETCH(QString, words);
    // A lesson as Lexora keeps it, under a name without the usual ending: the file's bytes tell.
    const QString path = dir_.filePath(QStringLiteral("lekcia-%1.db").arg(QTest::currentDataTag()));
    files::CreateFile(path, files::FileKind::Vocabulary,
                      {{"house", "dom"}, {"home", "dom"}, {"window", "okno"}, {"", "stôl"}});
    auto* choice = Find<QComboBox>(Maker(), "LexoraColumn");
    // findText gives -1 when no item has that text, and the comparison right after catches that.
    choice->setCurrentIndex(choice->findText(column));
    QCOMPARE(choice->currentText(), column);
    answerer_->ChooseFile(path);
    QTest::mouseClick(Button("LoadWords"), Qt::LeftButton);
    QCOMPARE(Find<QPlainTextEdit>(Maker(), "WordsEdit")->toPlainText(), words);
    // No message box may come up for a valid vocabulary file.
    QCOMPARE(answerer_->Messages(), QStringList());
}

void TestMakerWindow::lexoraFileWithoutWords()
{
    // A hangman file of Lexora is a database too, but holds no word pairs: the teacher is told, and
    // the words typed so far stay.
    const QString path = dir_.filePath(QStringLiteral("slova.man"));
    files::CreateFile(path, files::FileKind::Hangman, {{"pes", "zviera"}});
    auto* edit = Find<QPlainTextEdit>(Maker(), "WordsEdit");
    edit->setPlainText(QStringLiteral("okno"));
    answerer_->ChooseFile(path);
    QTest::mouseClick(Button("LoadWords"), Qt::LeftButton);
    QCOMPARE(answerer_->Messages(),
             QStringList(QStringLiteral("Súbor „%1“ nie je súbor Lexora: nemá tabuľku slov „Anglictina“.").arg(path)));
    QCOMPARE(edit->toPlainText(), QStringLiteral("okno"));
}

void TestMakerWindow::refusalShown_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("status");

    // clang-format off
    QTest::newRow("message too long") << "mama\nokno" << QString(80, 'a') << 8
        << "Tajnička má 80 písmen, ale v mriežke 8 × 8 ostane pre ňu najviac 56 voľných políčok. Skráťte tajničku o 24 písmen alebo zväčšite mriežku.";
    // A palindrome is refused even with an empty message and automatic size.
    QTest::newRow("palindrome") << "mama\nanna" << "" << 0
        << "Slovo „anna“ sa číta rovnako odpredu aj odzadu, a tak by sa v osemsmerovke našlo dvakrát. Vynechajte ho.";
    // clang-format on
}

void TestMakerWindow::refusalShown()
{
    QFETCH(QString, words);
    QFETCH(QString, message);
    QFETCH(int, side);
    QFETCH(QString, status);

    Fill(words, message, side);
    QSignalSpy finished(Maker(), SIGNAL(Finished()));
    QTest::mouseClick(Button("MakeButton"), Qt::LeftButton);
    QVERIFY(finished.wait(30000) || finished.count() == 1);
    QCOMPARE(Find<QLabel>(Maker(), "Status")->text(), status);
    QVERIFY(!Button("SaveButton")->isEnabled());
    // After a refusal nothing can be saved, but a new attempt can be started.
    QVERIFY(Button("MakeButton")->isEnabled());
}

void TestMakerWindow::cancelStopsTheSearch()
{
    // No answer exists (the B or the C always has a second A beside it), so the search runs until stopped.
    Fill(QStringLiteral("ab\nac"), QString(96, 'a'), 10);
    QTest::mouseClick(Button("MakeButton"), Qt::LeftButton);
    // Right after the click and before any Finished, Cancel is on and Make is off, so the search
    // runs without blocking the test's event handling.
    QVERIFY(Button("CancelButton")->isEnabled());
    QVERIFY(!Button("MakeButton")->isEnabled());
    QCOMPARE(Find<QLabel>(Maker(), "Status")->text(), QStringLiteral("Hľadám rozloženie slov…"));
    // The window answers while the search runs.
    auto* message = Find<QLineEdit>(Maker(), "MessageEdit");
    // The message is locked while the search runs, yet the CodePage check box must still toggle.
    QVERIFY(!message->isEnabled());
    QTest::mouseClick(Find<QCheckBox>(Maker(), "CodePage"), Qt::LeftButton);
    QVERIFY(Find<QCheckBox>(Maker(), "CodePage")->isChecked());

    QSignalSpy finished(Maker(), SIGNAL(Finished()));
    QTest::mouseClick(Button("CancelButton"), Qt::LeftButton);
    // The same wait pattern as above, now for the cancelled search.
    QVERIFY(finished.wait(30000) || finished.count() == 1);
    QCOMPARE(Find<QLabel>(Maker(), "Status")->text(), QStringLiteral("Vytváranie osemsmerovky bolo zrušené."));
    QVERIFY(Button("MakeButton")->isEnabled());
    QVERIFY(!Button("CancelButton")->isEnabled());
}

void TestMakerWindow::fitsTheScreen()
{
    // Every control lies wholly inside the window, and the window inside the screen's free area.
    const QRect screen = Maker()->screen()->availableGeometry();
    // Either the frame fits in the screen's free area, or at least the window's size fits in both
    // width and height: boundedTo returns the size unchanged only then.
    QVERIFY(screen.contains(Maker()->frameGeometry()) || Maker()->size().boundedTo(screen.size()) == Maker()->size());
    const QRect inside = Maker()->rect();
    for (QWidget* control : Maker()->findChildren<QWidget*>()) {
        // Only named, visible, direct children of the maker window are checked; any other widget
        // is skipped.
        if (control->objectName().isEmpty() || !control->isVisibleTo(Maker()) || control->parentWidget() != Maker())
            continue;
        // Mapping the child's origin gives its top-left in maker coordinates, so the rectangle can
        // be compared with the window's own.
        const QRect place(control->mapTo(Maker(), QPoint(0, 0)), control->size());
        QVERIFY2(inside.contains(place), qPrintable(control->objectName()));
        // No control may be narrower than its minimum size hint; a hint width of zero or less sets
        // no minimum and passes.
        QVERIFY2(control->width() >= control->minimumSizeHint().width() || control->minimumSizeHint().width() <= 0,
                 qPrintable(control->objectName()));
    }
}

// QTEST_MAIN creates a full application object, which these widget tests need.
QTEST_MAIN(TestMakerWindow)
#include "test_maker_window.moc"
