// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TimerClock.h"

#include "trainer/hangman/HangmanWindow.h"

#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/Geometry.h"
#include "files/WordFiles.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/SqlFixtures.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using common::schema::FileKind;
using testsupport::ModalAnswerer;
using trainer::HangmanWindow;

namespace {

// The message texts looked for in the answerer's log: a finished word, the loss, and the end of
// the table.
const QString kWordDone = QStringLiteral("urobil");
const QString kLost = QStringLiteral("prehrali ste!");
const QString kNoMoreWords = QStringLiteral("to boli všetky slová!");
// Letters in none of the test words "cat", "dog", "kite".
const QString kNineWrong = QStringLiteral("qwbzxyuhj");
// Ten wrong letters: the tenth mistake takes the counter to "1" and loses.
const QString kTenWrong = kNineWrong + u'p';

// The seven stored fields of a word given letter by letter ("" for an empty field): "1".."5", the clue
// in "6", the sixth letter in "7".
QVariantList Fields(const QStringList& letters, const QString& clue)
{
    const auto letter = [&letters](int k) {
        return k < letters.size() && !letters[k].isEmpty() ? QVariant(letters[k]) : QVariant();
    };
    return {letter(0), letter(1), letter(2), letter(3), letter(4), QVariant(clue), letter(5)};
}

QVariantList Word(const QString& word, const QString& clue)
{
    QStringList letters;
    // One string per character, so "cat" becomes {"c", "a", "t"}; letters past the sixth are never
    // read by Fields.
    for (const QChar c : word)
        letters << QString(c);
    return Fields(letters, clue);
}

// Notes whether Timer1 runs at the moment each message box appears.
class MessageWatcher : public QObject {
public:
    // The filter is installed on the application, so it sees the Show event of every message box,
    // whichever window owns it.
    explicit MessageWatcher(const QTimer* timer) : timer_(timer) { qApp->installEventFilter(this); }
    QList<bool> timerRunning;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Show arrives as the box appears, so the recorded flag is Timer1's state at that moment,
        // before the box is answered.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            timerRunning << timer_->isActive();
        // Returning false lets the event reach the box unchanged.
        return false;
    }

private:
    const QTimer* timer_;
};

// The trainer's main window stands in as the parent; the hangman window is shown beside it.
struct Fixture {
    // Members are destroyed in reverse order, so main, and with it its child window, goes before
    // dir removes the temporary files.
    QTemporaryDir dir;
    QWidget main;
    QPointer<HangmanWindow> window;
    ModalAnswerer answerer;

    Fixture()
    {
        // With main as its parent, the window is deleted along with main unless a test deletes it
        // first; the QPointer turns null either way, which the closing tests check.
        window = new HangmanWindow(&main);
        main.show();
        window->show();
    }

    QString MakeWords(const QString& name, const QList<QVariantList>& rows)
    {
        // The .man suffix is added here and name gives only the base, so "cat" becomes cat.man in
        // the temporary folder.
        const QString path = dir.filePath(name + QStringLiteral(".man"));
        files::CreateFile(path, FileKind::Hangman);
        files::ImportRows(path, rows);
        return path;
    }

    template <typename T>
    T* Find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
    QLineEdit* AnswerSlot(int k) const { return Box(QStringLiteral("Text%1").arg(k)); }

    void Open(const QString& path)
    {
        // The answer is set up before the click because the file dialog appears during the click.
        answerer.ChooseFile(path);
        QTest::mouseClick(Find<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
    }
    void CancelOpen()
    {
        answerer.CancelFile();
        QTest::mouseClick(Find<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
    }
    void Click(const QString& letters)
    {
        for (const QChar letter : letters) {
            // The loop keeps the last button whose caption equals the letter; a letter without a
            // button fails the check and ends this call.
            QPushButton* button = nullptr;
            for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
                if (candidate->text() == QString(letter))
                    button = candidate;
            }
            QVERIFY2(button, qPrintable(QStringLiteral("no button %1").arg(letter)));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    // "v" for a visible slot, "-" for a hidden one, slots 1 to 6.
    QString SlotsShown() const
    {
        QString shown;
        // Visibility, not text, tells shown slots from hidden ones; a hidden slot may still hold
        // text.
        for (int k = 1; k <= 6; ++k)
            shown += AnswerSlot(k)->isVisible() ? u'v' : u'-';
        return shown;
    }
    QStringList SlotTexts() const
    {
        QStringList texts;
        for (int k = 1; k <= 6; ++k)
            texts << AnswerSlot(k)->text();
        return texts;
    }
    // The mistake counter is the text of the hidden box named "box", which starts at "10".
    QString Counter() const { return Box(QStringLiteral("box"))->text(); }
    QSet<QString> VisibleElements() const
    {
        QSet<QString> names;
        for (const QString& name : AllElements()) {
            if (window->findChild<QObject*>(name)->property("visible").toBool())
                names << name;
        }
        return names;
    }
    // 8 shapes and 11 lines, the 19 elements of the whole picture.
    static QStringList AllElements()
    {
        QStringList names;
        for (int n = 1; n <= 8; ++n)
            names << QStringLiteral("Shape%1").arg(n);
        for (int n = 1; n <= 11; ++n)
            names << QStringLiteral("Line%1").arg(n);
        return names;
    }
    QList<QTimer*> Timers() const
    {
        QList<QTimer*> timers;
        // Ten timers, one for each tick of the mouth animation.
        for (int n = 1; n <= 10; ++n)
            timers << Find<QTimer>(QStringLiteral("Timer%1").arg(n));
        return timers;
    }
    bool AnyTimerActive() const
    {
        for (const QTimer* timer : Timers()) {
            if (timer->isActive())
                return true;
        }
        return false;
    }
    // {Y1, Y2} of the mouth's left half, after checking that the right half matches it.
    QPair<int, int> Mouth() const
    {
        const QObject* left = window->findChild<QObject*>(QStringLiteral("Line10"));
        const QObject* right = window->findChild<QObject*>(QStringLiteral("Line11"));
        if (left->property("Y1") != right->property("Y1") || left->property("Y2") != right->property("Y2"))
            return {-1, -1};
        return {left->property("Y1").toInt(), left->property("Y2").toInt()};
    }
};

}  // namespace

// Each test builds its own Fixture, so windows, files and answers never carry over from one test
// to the next.
class TestHangmanWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void designLayout_data();
    void designLayout();
    void letterButtonsFormAKeyboard();
    void freshWindow();

    void shortWordWithHiddenSlots();
    void gapBetweenLetters();
    void repeatedLetterFillsEverySlot();
    void correctLetterAgainIsNoMistake();
    void wrongLetterCountsEveryTime();
    void lettersNoButtonMatches_data();
    void lettersNoButtonMatches();
    void tenMistakesOverTwoWordsLose();
    void playGoesOnAfterTheLoss();
    void drawingStagesPerMistake();
    void drawingGrowsWithEveryMistake();
    void openingMidWordKeepsCounterAndDrawing();
    void cancelAtFirstOpening();
    void cancelLaterKeepsDatabase();
    void unusableFileKeepsDatabase();
    void damagedFileIsReportedNotTakenForTheEnd();
    void tableLackingFieldsStillPlays();
    void lastWordAndEndOfTable();
    void noDatabaseLettersDoNothing();

    void editedClueStored_data();
    void editedClueStored();
    void refusedClueKeepsTheWord();
    void longClueKeptWhole();
    void fileOfAnotherKindTypedInTheDialog();

    void mouthAnimationAfterTheLoss();
    void mistakeDuringAndAfterTheAnimation();
    void closingStopsTheAnimation();
    void blackThemeDrawsWhiteLines();
};

void TestHangmanWindow::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so nothing the window stores lands in the
    // user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestHangmanWindow::designLayout_data()
{
    // The rectangles are in twips and are turned into pixels by TwipsRect; the letter buttons are
    // 490 twips wide on a 480-twip pitch, so neighbours overlap by 10 twips.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shown");
    // clang-format off
    QTest::newRow("Command2") << "Command2" << "Otvoriť databázu" << QRect(2880, 120, 1695, 375) << true;
    QTest::newRow("Command1") << "Command1" << "koniec" << QRect(4560, 120, 1455, 375) << true;
    QTest::newRow("Text29") << "Text29" << "" << QRect(2880, 600, 6615, 375) << true;
    // clang-format on
    for (int k = 0; k < 6; ++k) {
        // clang-format off
        QTest::addRow("Text%d", 1 + k) << QStringLiteral("Text%1").arg(1 + k) << "" << QRect(2880 + 480 * k, 1680, 375, 375) << true;
        // Text15 to Text20 sit one row below the answer slots and start hidden.
        QTest::addRow("Text%d", 15 + k) << QStringLiteral("Text%1").arg(15 + k) << "" << QRect(2880 + 480 * k, 2160, 375, 375) << false;
        // clang-format on
    }
    // clang-format off
    QTest::newRow("box") << "box" << "10" << QRect(1200, 3840, 495, 375) << false;
    // clang-format on
    const struct {
        // number is the suffix of the button's object name, letter its caption, and left and top
        // its corner in twips.
        int number;
        const char* letter;
        int left, top;
    } letters[] = {
        {32, "q", 3240, 2880}, {33, "w", 3720, 2880}, {34, "e", 4200, 2880}, {35, "r", 4680, 2880},
        {36, "t", 5160, 2880}, {37, "y", 5640, 2880}, {38, "u", 6120, 2880}, {39, "i", 6600, 2880},
        {40, "o", 7080, 2880}, {41, "p", 7560, 2880}, {69, "a", 3360, 3360}, {70, "s", 3840, 3360},
        {71, "d", 4320, 3360}, {72, "f", 4800, 3360}, {73, "g", 5280, 3360}, {74, "h", 5760, 3360},
        {75, "j", 6240, 3360}, {76, "k", 6720, 3360}, {77, "l", 7200, 3360}, {81, "z", 3480, 3840},
        {82, "x", 3960, 3840}, {83, "c", 4440, 3840}, {84, "v", 4920, 3840}, {85, "b", 5400, 3840},
        {86, "n", 5880, 3840}, {87, "m", 6360, 3840},
    };
    for (const auto& l : letters) {
        // clang-format off
        QTest::addRow("Command%d", l.number) << QStringLiteral("Command%1").arg(l.number) << QString::fromLatin1(l.letter)
                                             << QRect(l.left, l.top, 490, 490) << true;
        // clang-format on
    }
}

void TestHangmanWindow::designLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, shown);
    Fixture f;
    QWidget* control = f.Find<QWidget>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), f.window.data());
    QCOMPARE(control->geometry(), common::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(control->isVisible(), shown);
    QCOMPARE(control->font(), common::DesignFont());  // as in the suite's other windows
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    else
        QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), caption);
}

// What a pupil sees of the letter buttons, whatever the design table holds.
void TestHangmanWindow::letterButtonsFormAKeyboard()
{
    // Letter buttons are told apart by a one-character caption; the two command buttons carry
    // longer ones.
    Fixture f;
    QList<QPushButton*> letters;
    for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
        if (button->text().size() == 1)
            letters << button;
    }
    QStringList texts;
    for (const QPushButton* button : letters)
        texts << button->text();
    texts.sort();
    // Sorted and joined, the captions must be exactly the 26 letters, each one once.
    QCOMPARE(texts.join(QString()), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));

    // Three rows in keyboard order, 480 twips apart, the buttons of a row 480 twips apart too.
    std::sort(letters.begin(), letters.end(), [](const QPushButton* a, const QPushButton* b) {
        // Sorting by (y, x) lists the buttons row by row, each row from left to right.
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    const int pitch = common::TwipsToPixels(480);
    QStringList rows;
    for (int i = 0; i < letters.size(); ++i) {
        const QPushButton* previous = i > 0 ? letters[i - 1] : nullptr;
        // A change of y starts a new row, which must lie one pitch below the previous one; within
        // a row each button must lie one pitch to the right of the last.
        if (!previous || letters[i]->y() != previous->y()) {
            QVERIFY(!previous || letters[i]->y() - previous->y() == pitch);
            rows << QString();
        } else {
            QCOMPARE(letters[i]->x() - previous->x(), pitch);
        }
        rows.last() += letters[i]->text();
    }
    QCOMPARE(rows, (QStringList{"qwertyuiop", "asdfghjkl", "zxcvbnm"}));

    // Nothing covers a button: neighbours share at most their one-pixel edge, no other control touches them,
    // and a click at a button's middle reaches that button.
    const QList<QWidget*> controls = f.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QPushButton* button : letters) {
        for (const QWidget* control : controls) {
            if (control == button || !control->isVisible())
                continue;
            const QRect shared = button->geometry() & control->geometry();
            const bool neighbour = letters.contains(control);
            // Two letter buttons may share a strip at most one pixel thick; any other visible
            // control must not overlap a button at all.
            QVERIFY2(shared.isEmpty() || (neighbour && std::min(shared.width(), shared.height()) <= 1),
                     qPrintable(button->text() + u' ' + control->objectName()));
        }
        // childAt returns the topmost child at a point, so this fails if any widget is stacked
        // over the middle of a button.
        QCOMPARE(f.window->childAt(button->geometry().center()), button);
    }
}

void TestHangmanWindow::freshWindow()
{
    Fixture f;
    HangmanWindow* w = f.window;
    QCOMPARE(w->objectName(), QStringLiteral("Form1"));
    QVERIFY(w->isWindow());
    QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    // A window of its own, which a click on the trainer can bring behind it.
    QCOMPARE(w->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    // The size is 9630 by 4830 twips, converted to pixels.
    QCOMPARE(w->size(), QSize(common::TwipsToPixels(9630), common::TwipsToPixels(4830)));
    QCOMPARE(w->palette().color(QPalette::Window), common::FromBgr(0x00FFFFC0));

    auto* da = f.Find<common::DataControl>(QStringLiteral("da"));
    QVERIFY(da);
    // Before any opening the data control has no database and no record source.
    QVERIFY(!da->IsOpen());
    QVERIFY(da->DatabaseName().isEmpty());
    QVERIFY(da->RecordSource().isEmpty());
    QVERIFY(f.Find<common::FileDialog>(QStringLiteral("CommonDialog1")));

    // All six slots are visible until the first binding; cancelAtFirstOpening shows that a binding
    // with no word hides them all.
    QCOMPARE(f.SlotsShown(), QStringLiteral("vvvvvv"));
    QCOMPARE(f.Counter(), QStringLiteral("10"));
    QVERIFY(f.VisibleElements().isEmpty());
    // The mouth starts as the smile, Y1 1440 and Y2 1560, as in the gallows test.
    QCOMPARE(f.Mouth(), qMakePair(1440, 1560));
    for (QTimer* timer : f.Timers()) {
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 500);
        QVERIFY(!timer->isActive());
    }
}

void TestHangmanWindow::shortWordWithHiddenSlots()
{
    Fixture f;
    // Two words, so that finishing "cat" moves on to "dog" instead of reaching the end of the
    // table.
    f.Open(f.MakeWords("cat", {Word("cat", "domáce zviera"), Word("dog", "pes")}));
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("domáce zviera"));
    QCOMPARE(f.SlotsShown(), QStringLiteral("vvv---"));
    // "t" and "a" fill slots 3 and 2; no message comes while slot 1 is still empty.
    f.Click("ta");
    QCOMPARE(f.SlotTexts(), (QStringList{"", "a", "t", "", "", ""}));
    QVERIFY(f.answerer.Messages().isEmpty());
    f.Click("c");
    // Complete: "urobil" with the program's caption, then the next word with empty slots.
    QCOMPARE(f.answerer.Messages(), QStringList{kWordDone});
    QCOMPARE(f.answerer.seen.constLast().kind, QStringLiteral("message"));
    QCOMPARE(f.answerer.seen.constLast().title, QStringLiteral("Lexora"));
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("pes"));
    // Moving to the next record clears all six slots, and the counter is left alone.
    QCOMPARE(f.SlotTexts(), QStringList(6));
    QCOMPARE(f.SlotsShown(), QStringLiteral("vvv---"));
    QCOMPARE(f.Counter(), QStringLiteral("10"));
}

void TestHangmanWindow::gapBetweenLetters()
{
    Fixture f;
    // Letters sit in slots 1, 3 and 6 with empty fields between them; those empty slots are
    // hidden, and the word completes without them.
    f.Open(f.MakeWords("gap", {Fields({"a", "", "c", "", "", "d"}, "medzera")}));
    QCOMPARE(f.SlotsShown(), QStringLiteral("v-v--v"));
    f.Click("acd");
    QCOMPARE(f.answerer.Messages().value(0), kWordDone);
    QCOMPARE(f.Counter(), QStringLiteral("10"));
}

void TestHangmanWindow::repeatedLetterFillsEverySlot()
{
    Fixture f;
    // The second word keeps the table from ending once "level" is done.
    f.Open(f.MakeWords("level", {Word("level", "rovina"), Word("ab", "")}));
    f.Click("e");
    // A single "e" fills both slots that hold it.
    QCOMPARE(f.SlotTexts(), (QStringList{"", "e", "", "e", "", ""}));
    f.Click("l");
    QCOMPARE(f.SlotTexts(), (QStringList{"l", "e", "", "e", "l", ""}));
    f.Click("v");
    QCOMPARE(f.answerer.Messages(), QStringList{kWordDone});
    QCOMPARE(f.Counter(), QStringLiteral("10"));
}

void TestHangmanWindow::correctLetterAgainIsNoMistake()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "")}));
    // A correct letter clicked again never counts as a mistake and adds nothing to the drawing.
    f.Click("ccc");
    QCOMPARE(f.SlotTexts().constFirst(), QStringLiteral("c"));
    QCOMPARE(f.Counter(), QStringLiteral("10"));
    QVERIFY(f.VisibleElements().isEmpty());
    // A slot emptied by the pupil is filled again by the same letter.
    f.AnswerSlot(1)->clear();
    f.Click("c");
    QCOMPARE(f.SlotTexts().constFirst(), QStringLiteral("c"));
    QVERIFY(f.answerer.Messages().isEmpty());
}

void TestHangmanWindow::wrongLetterCountsEveryTime()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "")}));
    f.Click("x");
    QCOMPARE(f.Counter(), QStringLiteral("9"));
    // Each click of the same wrong letter counts: three clicks of "x" take the counter from 10 to
    // 7 and show stages 1 to 3.
    f.Click("xx");
    QCOMPARE(f.Counter(), QStringLiteral("7"));
    QCOMPARE(f.VisibleElements(), (QSet<QString>{"Shape1", "Shape2", "Shape3", "Shape4"}));
    QCOMPARE(f.SlotTexts(), QStringList(6));
    QVERIFY(f.answerer.Messages().isEmpty());
}

void TestHangmanWindow::lettersNoButtonMatches_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("uppercase") << "C";
    QTest::newRow("accented") << "č";
    QTest::newRow("two characters") << "ch";
}

void TestHangmanWindow::lettersNoButtonMatches()
{
    // The first stored letter is one that no button caption can equal.
    QFETCH(QString, first);
    Fixture f;
    f.Open(f.MakeWords("odd", {Fields({first, "a", "t"}, "")}));
    QCOMPARE(f.SlotsShown(), QStringLiteral("vvv---"));
    f.Click("c");
    // "c" does not equal "C", "č" or "ch", so it counts as a mistake.
    QCOMPARE(f.Counter(), QStringLiteral("9"));
    f.Click("at");
    // Every other button fills what it can, yet the first slot stays empty and the word never completes.
    f.Click("qwertyuiopsdfghjklzxvbnm");
    QCOMPARE(f.SlotTexts(), (QStringList{"", "a", "t", "", "", ""}));
    // Further mistakes here may also bring the loss message; the test checks only that the
    // completion message never appears.
    QVERIFY(!f.answerer.Messages().contains(kWordDone));
}

void TestHangmanWindow::tenMistakesOverTwoWordsLose()
{
    Fixture f;
    f.Open(f.MakeWords("two", {Word("cat", ""), Word("dog", "")}));
    f.Click("xyzqw");  // five mistakes on the first word
    f.Click("cat");
    QCOMPARE(f.answerer.Messages(), QStringList{kWordDone});
    // The counter carries over from one word to the next: five mistakes leave "5" after "cat" is
    // done.
    QCOMPARE(f.Counter(), QStringLiteral("5"));
    f.Click("xyzq");
    QCOMPARE(f.Counter(), QStringLiteral("1"));
    // At "1" the loss has not yet happened and no animation runs; the tenth mistake is still
    // needed.
    QVERIFY(!f.answerer.Messages().contains(kLost));
    QVERIFY(!f.AnyTimerActive());
    // The watcher is installed after the completion message, so it records only the loss message.
    MessageWatcher watcher(f.Find<QTimer>(QStringLiteral("Timer1")));
    f.Click("w");
    QCOMPARE(f.answerer.Messages(), (QStringList{kWordDone, kLost}));
    QCOMPARE(watcher.timerRunning, QList<bool>{true});  // the animation starts before the message
    QCOMPARE(f.answerer.seen.constLast().title, QStringLiteral("Lexora"));
    // After the loss the counter stays at "1", and the whole picture is shown.
    QCOMPARE(f.Counter(), QStringLiteral("1"));
    QCOMPARE(f.VisibleElements().size(), 19);
    QVERIFY(f.Find<QTimer>(QStringLiteral("Timer1"))->isActive());
}

void TestHangmanWindow::playGoesOnAfterTheLoss()
{
    Fixture f;
    f.Open(f.MakeWords("two", {Word("cat", "mačka"), Word("dog", "pes")}));
    // All ten letters are wrong, so the word is never solved.
    f.Click(kTenWrong);
    QCOMPARE(f.answerer.Messages(), QStringList{kLost});
    // The word is not revealed, the record stays, and letters still fill.
    QCOMPARE(f.SlotTexts(), QStringList(6));
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("mačka"));
    f.Click("c");
    QCOMPARE(f.SlotTexts().constFirst(), QStringLiteral("c"));
    // Every later mistake loses again.
    f.Click("x");
    // With the counter at "1", each further mistake brings the loss message again.
    QCOMPARE(f.answerer.Messages(), (QStringList{kLost, kLost}));
    QCOMPARE(f.Counter(), QStringLiteral("1"));
    // "a" and "t" finish "cat", whose "c" was already filled, so the completion message follows
    // and "dog" is loaded.
    f.Click("at");
    QCOMPARE(f.answerer.Messages(), (QStringList{kLost, kLost, kWordDone}));
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("pes"));
}

void TestHangmanWindow::drawingStagesPerMistake()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "")}));
    // The expected stage contents, one entry per mistake; the order within a stage does not matter
    // because the elements are compared as sets.
    const QList<QStringList> stages = {
        {"Shape1", "Shape2"},
        {"Shape3"},
        {"Shape4"},
        {"Shape5"},
        {"Line1", "Line2"},
        {"Line3"},
        {"Shape6", "Shape7", "Shape8", "Line9", "Line10", "Line11"},
        {"Line4"},
        {"Line7", "Line8"},
        {"Line6", "Line5"},
    };
    QSet<QString> expected;
    for (int mistake = 0; mistake < stages.size(); ++mistake) {
        f.Click("z");
        for (const QString& name : stages[mistake])
            expected << name;
        QVERIFY2(f.VisibleElements() == expected, qPrintable(QStringLiteral("after mistake %1").arg(mistake + 1)));
        // The face appears smiling; only the loss starts the animation.
        QCOMPARE(f.Mouth(), qMakePair(1440, 1560));
        // Timers run only after the tenth mistake, the loss.
        QCOMPARE(f.AnyTimerActive(), mistake == 9);
    }
}

// Whatever the stages hold: each mistake adds to the picture and takes nothing away, and the tenth completes it.
void TestHangmanWindow::drawingGrowsWithEveryMistake()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "")}));
    QSet<QString> before;
    for (int mistake = 1; mistake <= 10; ++mistake) {
        f.Click("z");
        const QSet<QString> after = f.VisibleElements();
        // Each mistake must show strictly more elements, with all the earlier ones still visible.
        QVERIFY2(after.contains(before) && after.size() > before.size(), qPrintable(QString::number(mistake)));
        before = after;
    }
    const QStringList all = Fixture::AllElements();
    QCOMPARE(before, QSet<QString>(all.begin(), all.end()));
    // An eleventh mistake adds nothing, since the picture is already complete.
    f.Click("z");
    QCOMPARE(f.VisibleElements(), before);
}

void TestHangmanWindow::openingMidWordKeepsCounterAndDrawing()
{
    Fixture f;
    f.Open(f.MakeWords("first", {Word("kite", "šarkan")}));
    // "k" is in "kite" while "x" and "y" are mistakes, so the counter goes from 10 to 8.
    f.Click("kxy");
    QCOMPARE(f.Counter(), QStringLiteral("8"));
    f.Open(f.MakeWords("second", {Fields({"a", "", "c"}, "nová")}));
    QCOMPARE(f.Counter(), QStringLiteral("8"));
    // The second file keeps the drawing of two mistakes: stage 1 (Shape1, Shape2) and stage 2
    // (Shape3).
    QCOMPARE(f.VisibleElements(), (QSet<QString>{"Shape1", "Shape2", "Shape3"}));
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("nová"));
    QCOMPARE(f.SlotsShown(), QStringLiteral("v-v---"));
    // The "k" left in the first slot is gone, so the new word can be completed.
    QCOMPARE(f.SlotTexts(), QStringList(6));
    f.Click("ac");
    // The new table holds one word, so finishing it brings both the completion message and the end
    // message.
    QCOMPARE(f.answerer.Messages(), (QStringList{kWordDone, kNoMoreWords}));
}

void TestHangmanWindow::cancelAtFirstOpening()
{
    Fixture f;
    // Text typed into slot 2 before any opening shows that a cancelled opening leaves typed text
    // alone.
    f.AnswerSlot(2)->setText("q");
    f.CancelOpen();
    QVERIFY(f.answerer.Messages().isEmpty());
    // The answerer logged the file dialog as its first exchange, and no message box followed.
    QCOMPARE(f.answerer.seen.value(0).kind, QStringLiteral("file"));
    QVERIFY(!f.Find<common::DataControl>(QStringLiteral("da"))->IsOpen());
    // The binding still runs: no word, so every slot is hidden; what was typed stays.
    QCOMPARE(f.SlotsShown(), QStringLiteral("------"));
    QCOMPARE(f.SlotTexts().value(1), QStringLiteral("q"));
    // The next opening works.
    f.Open(f.MakeWords("cat", {Word("cat", "mačka")}));
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("mačka"));
    QCOMPARE(f.SlotsShown(), QStringLiteral("vvv---"));
}

void TestHangmanWindow::cancelLaterKeepsDatabase()
{
    Fixture f;
    f.CancelOpen();
    f.Open(f.MakeWords("two", {Word("cat", "mačka"), Word("horse", "kôň")}));
    // "cat" is done, then "h" fills slot 1 of "horse" and "x" costs a mistake, leaving the counter
    // at 9.
    f.Click("cat");
    f.Click("hx");
    f.CancelOpen();
    // The open database stays on its record, with the slots as they were.
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("kôň"));
    // "horse" has five letters, so five slots are shown.
    QCOMPARE(f.SlotsShown(), QStringLiteral("vvvvv-"));
    QCOMPARE(f.SlotTexts().constFirst(), QStringLiteral("h"));
    QCOMPARE(f.Counter(), QStringLiteral("9"));
    f.Click("orse");
    QCOMPARE(f.answerer.Messages().count(kWordDone), 2);
}

void TestHangmanWindow::unusableFileKeepsDatabase()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "mačka")}));
    f.Click("c");
    const QString vocabulary = f.dir.filePath("vocabulary.man");
    files::CreateFile(vocabulary, FileKind::Vocabulary);  // no table zamestnanci
    // Opening this file brings no message and leaves the earlier database on its record, with the
    // filled slot kept.
    f.Open(vocabulary);
    QVERIFY(f.answerer.Messages().isEmpty());
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("mačka"));
    QCOMPARE(f.SlotTexts().constFirst(), QStringLiteral("c"));
    f.Click("at");
    QCOMPARE(f.answerer.Messages(), (QStringList{kWordDone, kNoMoreWords}));
}

void TestHangmanWindow::damagedFileIsReportedNotTakenForTheEnd()
{
    Fixture f;
    QList<QVariantList> words;
    // Two hundred words with long clues make the file large enough that DamageSecondHalf leaves
    // the first words readable.
    for (int i = 0; i < 200; ++i)
        words << Word("ox",
                      QStringLiteral("Clue %1: a long clue that fills the page of the file a little faster.").arg(i));
    const QString path = f.MakeWords("damaged", words);
    testsupport::DamageSecondHalf(path);
    f.Open(path);
    int done = 0;
    // Each round clicks "ox" and expects one more completion message; the loop stops at the first
    // round that brings none, or after every word.
    while (f.answerer.Messages().count(kWordDone) == done && done < words.size()) {
        f.Click("ox");
        ++done;
    }
    const QStringList messages = f.answerer.Messages();
    // The damage must be reported as an error that names the file, never taken for the end of the
    // table.
    QCOMPARE(messages.count(kNoMoreWords), 0);
    QVERIFY2(messages.last().contains(path) && messages.last().contains(QStringLiteral("malformed")),
             qPrintable(messages.last()));
    // done > 1 shows that some words were read before the damage, and done < 200 shows that the
    // damage was reached.
    QVERIFY(done > 1 && done < words.size());
}

void TestHangmanWindow::tableLackingFieldsStillPlays()
{
    Fixture f;
    // The table holds only the fields "1", "2" and "6": two letters and the clue.
    const QString path = f.dir.filePath("short.man");
    // A layout the database tool does not make.
    testsupport::ExecSql(path,
                         {R"(CREATE TABLE zamestnanci ("1" TEXT, "2" TEXT, "6" TEXT))",
                          R"(INSERT INTO zamestnanci VALUES ('o', 'x', 'vôl'))"});
    f.Open(path);
    // The fields it has are bound; the missing ones leave their boxes empty.
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("vôl"));
    // Two letters show two slots; fields "3" to "5" and "7" are absent.
    QCOMPARE(f.SlotsShown(), QStringLiteral("vv----"));
    f.Click("ox");
    QCOMPARE(f.answerer.Messages(), (QStringList{kWordDone, kNoMoreWords}));
}

void TestHangmanWindow::lastWordAndEndOfTable()
{
    Fixture f;
    f.Open(f.MakeWords("one", {Word("ox", "vôl")}));
    f.Click("ox");
    // The end is announced once, after "urobil"; then there is no word.
    QCOMPARE(f.answerer.Messages(), (QStringList{kWordDone, kNoMoreWords}));
    // With no word left, the clue is empty and every slot is hidden.
    QCOMPARE(f.Box("Text29")->text(), QString());
    QCOMPARE(f.SlotsShown(), QStringLiteral("------"));
    QCOMPARE(f.SlotTexts(), QStringList(6));
    // Letters clicked after the end neither count as mistakes nor bring any message.
    f.Click("oxq");
    QCOMPARE(f.answerer.Messages(), (QStringList{kWordDone, kNoMoreWords}));
    QCOMPARE(f.Counter(), QStringLiteral("10"));
    QVERIFY(f.VisibleElements().isEmpty());
    // Opening the file again starts at its first word.
    f.Open(f.Find<common::DataControl>(QStringLiteral("da"))->DatabaseName());
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("vôl"));
}

void TestHangmanWindow::noDatabaseLettersDoNothing()
{
    Fixture f;
    // Letters are clicked with no database, after a cancelled opening, and with an empty table;
    // none of these clicks counts or brings a message.
    f.Click("abcxyz");
    f.CancelOpen();
    f.Click("abcxyz");
    f.Open(f.MakeWords("empty", {}));
    f.Click("abcxyz");
    QVERIFY(f.answerer.Messages().isEmpty());
    QCOMPARE(f.Counter(), QStringLiteral("10"));
    QVERIFY(f.VisibleElements().isEmpty());
}

void TestHangmanWindow::editedClueStored_data()
{
    // Four ways to leave the edited record: moving to the next word, closing with the koniec
    // button, calling StoreEdits, and deleting the window.
    QTest::addColumn<QString>("how");
    QTest::newRow("at the next word") << "next";
    QTest::newRow("closed with koniec") << "koniec";
    QTest::newRow("the program ends") << "StoreEdits";
    QTest::newRow("the window goes with its parent") << "destroyed";
}

void TestHangmanWindow::editedClueStored()
{
    QFETCH(QString, how);
    Fixture f;
    const QString path = f.MakeWords("cat", {Word("cat", "mačka"), Word("dog", "pes")});
    f.Open(path);
    QLineEdit* clue = f.Box("Text29");
    clue->clear();
    // The clue is replaced by typing, as a pupil would do it.
    QTest::keyClicks(clue, "velka macka");
    if (how == "next") {
        f.Click("cat");
        QCOMPARE(clue->text(), QStringLiteral("pes"));
    } else if (how == "koniec") {
        QTest::mouseClick(f.Find<QPushButton>("Command1"), Qt::LeftButton);
        // WA_DeleteOnClose deletes the window through a deferred delete, so posted deletions are
        // run before checking that the QPointer is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.window.isNull());
    } else if (how == "StoreEdits") {
        f.window->StoreEdits();
    } else {
        delete f.window;
    }
    // Only the first row's clue changes; "pes" in the second row shows that no other record was
    // written.
    QCOMPARE(testsupport::ColumnValues(path, QStringLiteral(R"(SELECT "6" FROM zamestnanci ORDER BY rowid LIMIT 2)")),
             (QVariantList{QStringLiteral("velka macka"), QStringLiteral("pes")}));
}

// The player may not write the file: the clue's change is reported, and the word and the typed clue stay.
void TestHangmanWindow::refusedClueKeepsTheWord()
{
    Fixture f;
    const QString path = f.MakeWords("cat", {Word("cat", "mačka"), Word("dog", "pes")});
    // The file is made read-only for everyone before it is opened.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    {
        // For the rest of this block the test runs as an ordinary user; Problem() reports why that
        // could not be arranged.
        const testsupport::OrdinaryUser user(f.dir.path());  // root may write a read-only file
        QVERIFY2(user.Problem().isEmpty(), qPrintable(user.Problem()));
        f.Open(path);
        QLineEdit* clue = f.Box("Text29");
        clue->clear();
        QTest::keyClicks(clue, "velka macka");
        // Messages from the opening are dropped, so only those brought by the click are counted.
        f.answerer.Clear();
        f.Click("cat");
        const QStringList messages = f.answerer.Messages();
        QCOMPARE(messages.size(), 2);  // the word done, then the clue refused
        QVERIFY2(messages.last().contains(QStringLiteral("nemáte povolenie")), qPrintable(messages.last()));
        QCOMPARE(clue->text(), QStringLiteral("velka macka"));
        // The finished word stays in the slots, and the typed clue is kept after the refusal.
        QCOMPARE(f.SlotTexts(), (QStringList{"c", "a", "t", "", "", ""}));
    }
    // After the block the file still holds both of the original clues.
    QCOMPARE(testsupport::ColumnValues(path, QStringLiteral(R"(SELECT "6" FROM zamestnanci ORDER BY rowid)")),
             (QVariantList{QStringLiteral("mačka"), QStringLiteral("pes")}));
}

void TestHangmanWindow::longClueKeptWhole()
{
    Fixture f;
    // LongText gives a clue long enough to show whether the display or the storage shortens it.
    const QString clue = testsupport::LongText();
    const QString path = f.MakeWords("long", {Word("cat", clue), Word("dog", "pes")});
    f.Open(path);
    QCOMPARE(f.Box("Text29")->text(), clue);
    f.Click("cat");
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("pes"));
    // After StoreEdits, the first clue in the file must still be the long text in full.
    f.window->StoreEdits();
    QCOMPARE(testsupport::ColumnValues(path, QStringLiteral(R"(SELECT "6" FROM zamestnanci ORDER BY rowid LIMIT 1)")),
             QVariantList{clue});
}

void TestHangmanWindow::fileOfAnotherKindTypedInTheDialog()
{
    Fixture f;
    const QString made = f.MakeWords("slova", {Word("cat", "mačka")});
    const QString path = f.dir.filePath(QStringLiteral("slova.ang"));
    // The hangman file is given another extension.
    QVERIFY(QFile::rename(made, path));
    // The name is typed into the dialog rather than chosen, and the opening must not be refused
    // because of the extension.
    f.answerer.TypeFileName(path);
    QTest::mouseClick(f.Find<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(f.answerer.openRefused, QStringList());
    QCOMPARE(f.Box("Text29")->text(), QStringLiteral("mačka"));
}

void TestHangmanWindow::mouthAnimationAfterTheLoss()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "")}));
    f.Click(kNineWrong);
    // The clock takes over the timers before the tenth mistake starts Timer1, so the run can be
    // stepped from its very start.
    hangmantest::TimerClock clock(f.Timers());
    f.Click("p");  // the tenth mistake
    QVERIFY(f.answerer.Messages().contains(kLost));
    QCOMPARE(f.Mouth(), qMakePair(1440, 1560));
    clock.Advance(500);
    // After 500 ms the first tick has raised the middle from 1560 to 1540.
    QCOMPARE(f.Mouth(), qMakePair(1440, 1540));
    QVERIFY(clock.RunToRest(10000));
    // RunToRest ends the run at 5000 ms, ten ticks of 500 ms.
    QCOMPARE(clock.Now(), 5000);
    QCOMPARE(f.Mouth(), qMakePair(1560, 1460));
    QVERIFY(!f.AnyTimerActive());
}

void TestHangmanWindow::mistakeDuringAndAfterTheAnimation()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "")}));
    hangmantest::TimerClock clock(f.Timers());
    f.Click(kTenWrong);
    clock.Advance(1700);
    // At 1700 ms three ticks have passed: 1560 − 3 × 20 = 1500.
    QCOMPARE(f.Mouth(), qMakePair(1440, 1500));
    f.Click("z");  // during the run: a second pass follows the first
    // Timer1 is active again right after the restart.
    QVERIFY(f.Find<QTimer>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(clock.RunToRest(20000));
    QCOMPARE(f.Mouth(), qMakePair(1560, 1460));
    QVERIFY(!f.AnyTimerActive());

    f.Click("z");  // after the run: from the frown, the middle jumps down and rises again
    clock.Advance(500);
    QCOMPARE(f.Mouth(), qMakePair(1560, 1540));
    QVERIFY(clock.RunToRest(10000));
    QCOMPARE(f.Mouth(), qMakePair(1560, 1460));
    // Three losses: the tenth mistake and each of the two later ones.
    QCOMPARE(f.answerer.Messages().count(kLost), 3);
}

void TestHangmanWindow::closingStopsTheAnimation()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "")}));
    hangmantest::TimerClock clock(f.Timers());
    f.Click(kTenWrong);
    // At 1200 ms the run is under way, with two ticks done.
    clock.Advance(1200);
    QVERIFY(f.AnyTimerActive());
    // The koniec button stops every timer and hides the window at once; the deletion follows
    // later.
    QTest::mouseClick(f.Find<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(!f.AnyTimerActive());
    QVERIFY(!f.window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.window.isNull());

    // Shown again, the window starts fresh.
    f.window = new HangmanWindow(&f.main);
    f.window->show();
    // The new window starts with no drawing, the smile, "10" in the counter, and no timer running.
    QVERIFY(f.VisibleElements().isEmpty());
    QCOMPARE(f.Mouth(), qMakePair(1440, 1560));
    QCOMPARE(f.Counter(), QStringLiteral("10"));
    QVERIFY(!f.AnyTimerActive());
}

void TestHangmanWindow::blackThemeDrawsWhiteLines()
{
    Fixture f;
    f.Open(f.MakeWords("cat", {Word("cat", "")}));
    f.Click(kNineWrong);  // nine mistakes: the picture without the legs, no animation
    // A point on the rope at 1680 by 600 twips; the rope is shown from the sixth mistake on.
    const QPoint rope(common::TwipsToPixels(1680), common::TwipsToPixels(600));
    // The palette colours of a button and a slot are taken before the theme changes, to be
    // compared afterwards.
    const QColor buttonFace = f.Find<QPushButton>("Command2")->palette().color(QPalette::Button);
    const QColor slotBase = f.AnswerSlot(1)->palette().color(QPalette::Base);

    // In the default colours the rope is drawn in the system's window text colour.
    QCOMPARE(f.window->grab().toImage().pixelColor(rope), common::SystemColorValue(common::SystemColor::WindowText));

    // The trainer's theme colours the window itself; its controls keep their own colours.
    common::SetBackground(f.window, common::FromBgr(0x00000000));
    const QImage black = f.window->grab().toImage();
    // On a black background the lines turn white, as LineColour chooses for black text on black.
    QCOMPARE(black.pixelColor(rope), QColor(Qt::white));
    // A point with nothing drawn on it shows the black background itself.
    QCOMPARE(black.pixelColor(common::TwipsToPixels(600), common::TwipsToPixels(2400)), QColor(Qt::black));
    QCOMPARE(f.Find<QPushButton>("Command2")->palette().color(QPalette::Button), buttonFace);
    QCOMPARE(f.AnswerSlot(1)->palette().color(QPalette::Base), slotBase);
}

QTEST_MAIN(TestHangmanWindow)
#include "test_hangman_window.moc"
