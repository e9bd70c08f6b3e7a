// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's start-up state and the quiz, driven through the window's named controls.
#include "TrainerFixture.h"

#include "common/widgets/Geometry.h"
#include "files/WordFiles.h"
#include "tests/support/SqlFixtures.h"
#include "trainer/QuizRules.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using namespace trainertest;

namespace {
// The exact text shown after a right answer; the quiz tests compare messages by equality, so any
// change of wording has to be made here as well.
const QString kRight = QStringLiteral("Dobre ide sa dalej");
// Shown when a quiz control is used before any file is open, as in nothingToAskIsNotCounted.
const QString kNoVocabulary = QStringLiteral("Najprv otvorte súbor Lexora.");
// Shown when Ok is pressed after the last word has been asked; that press is not counted as an
// answer.
const QString kNoWord = QStringLiteral("Nie je tu žiadne slovo na skúšanie. Kliknite na „Od začiatku“.");
// Shown when the open file has a vocabulary table with no rows; unlike kNoVocabulary, the word
// count then reads "0".
const QString kEmptyTable =
    QStringLiteral("V tomto súbore nie je žiadne slovo. Otvorte iný súbor alebo slová pridajte cez „Edituj“.");
// The direction values double as column indexes into a row: 0 writes "0" as the setup's first
// line, asks the English column and expects the Slovak one; 1 does the reverse.
constexpr int kEnglish = 0;
constexpr int kSlovak = 1;
}  // namespace

// Each slot builds its own Fixture, so no window, file or message carries over from one test to
// the next.
class TrainerQuizTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAtStartUp_data();
    void controlsAtStartUp();
    void windowAndMenus();
    void clockShowsTimeAndDate();
    void wholeQuiz_data();
    void wholeQuiz();
    void judging_data();
    void judging();
    void emptyAnswerIsRightForAnEmptyWord();
    void focusStaysOnOk();
    void menuStartQuizAfterButtonIsDisabled();
    void restartGoesBackAndKeepsButtons();
    void secondFileDuringQuiz();
    void directionChangeDuringQuiz();
    void lastWordAndPastIt();
    void longWordsKeptWhole();
    void nothingToAskIsNotCounted();
    void cancelledDialogKeepsTheOpenFile();
    void fileOfAnotherKindTypedInTheDialog();
    void damagedFileIsReported();
    void missingColumnIsNamed();
    void wordCountFollowsTheFile();
    void sampleLessonStartsAQuiz();
};

// Each row gives a control's object name, its caption, its rectangle in twips and whether it is
// visible at start-up; an empty caption means the box starts empty.
void TrainerQuizTest::controlsAtStartUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shown");
    // clang-format off
    QTest::newRow("Command8") << "Command8" << "Otvoriť Lexora" << QRect(0, 0, 1455, 495) << true;
    QTest::newRow("Command7") << "Command7" << "Začať skúšanie" << QRect(1440, 0, 1455, 495) << true;
    QTest::newRow("Command6") << "Command6" << "Od začiatku" << QRect(2880, 0, 1455, 495) << true;
    QTest::newRow("Command5") << "Command5" << "Pomoc" << QRect(4320, 0, 1455, 495) << true;
    QTest::newRow("Command1") << "Command1" << "Edituj" << QRect(5760, 0, 1455, 495) << true;
    // The answer box "odpoved" starts hidden, while the question box "otazka" shows from the
    // start.
    QTest::newRow("otazka") << "otazka" << "" << QRect(120, 720, 4000, 885) << true;
    QTest::newRow("odpoved") << "odpoved" << "" << QRect(4200, 720, 4005, 885) << false;
    QTest::newRow("Command12") << "Command12" << "Schovaj" << QRect(5760, 1680, 735, 255) << false;
    QTest::newRow("Command4") << "Command4" << "Ok" << QRect(3000, 1800, 1095, 375) << false;
    QTest::newRow("Label9") << "Label9" << "Správný preklad:" << QRect(120, 2160, 1695, 255) << true;
    QTest::newRow("Text2") << "Text2" << "" << QRect(120, 2520, 3975, 375) << true;
    QTest::newRow("Frame2") << "Frame2" << "Statistika" << QRect(0, 3120, 3135, 2295) << true;
    QTest::newRow("Frame1") << "Frame1" << "" << QRect(0, 6120, 8295, 495) << true;
    // These rectangles are compared with geometry(), which is relative to the parent widget, so
    // their small coordinates are positions inside their parent rather than in the window.
    QTest::newRow("Label8") << "Label8" << "Úspešnosť:" << QRect(120, 340, 1215, 255) << true;
    QTest::newRow("Text3") << "Text3" << "" << QRect(2040, 200, 855, 375) << true;
    QTest::newRow("Label7") << "Label7" << "Správné odpovede:" << QRect(120, 825, 1455, 255) << true;
    QTest::newRow("Text4") << "Text4" << "" << QRect(2040, 670, 855, 375) << true;
    QTest::newRow("Label6") << "Label6" << "Odpovede celkom:" << QRect(120, 1300, 1455, 255) << true;
    QTest::newRow("Text5") << "Text5" << "" << QRect(2040, 1150, 855, 375) << true;
    QTest::newRow("Label3") << "Label3" << "Slov v databazy:" << QRect(120, 1800, 1215, 255) << true;
    QTest::newRow("Text6") << "Text6" << "" << QRect(2040, 1640, 855, 375) << true;
    // The record buttons and the "Nastavenia" frame all start hidden.
    QTest::newRow("Command2") << "Command2" << "Ďalší záznam" << QRect(4680, 2160, 1335, 375) << false;
    QTest::newRow("Command3") << "Command3" << "Predošlí záznam" << QRect(6120, 2160, 1335, 375) << false;
    QTest::newRow("Command9") << "Command9" << "Vymazať" << QRect(4920, 2640, 855, 375) << false;
    QTest::newRow("Command10") << "Command10" << "Pridať" << QRect(6360, 2640, 855, 375) << false;
    QTest::newRow("Command13") << "Command13" << "Ok" << QRect(5760, 3120, 615, 495) << false;
    QTest::newRow("Frame4") << "Frame4" << "Nastavenia" << QRect(4680, 1800, 3015, 4335) << false;
    // clang-format on
}

// The same check runs for every row: position, visibility, and that every control, hidden or not,
// is enabled at start-up.
void TrainerQuizTest::controlsAtStartUp()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, shown);
    Fixture fixture;
    fixture.Start();
    // Get takes a C string, so the row's name is converted to Latin-1 first.
    QWidget* control = fixture.Get(name.toLatin1().constData());
    QVERIFY(control);
    // TwipsRect turns the row's twips into the pixel rectangle the window is expected to use, so
    // rows stay written in twips.
    QCOMPARE(control->geometry(), common::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(control->isVisible(), shown);
    QCOMPARE(control->isEnabled(), true);
    // The caption is read through the accessor of the widget's type; anything that is neither
    // button, label nor group box is taken as a line edit, so a new kind of control needs its own
    // branch here.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        // No push button may be default or auto-default, so the Return key in a box clicks none of
        // them.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(frame->title(), caption);
    } else {
        QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), caption);
    }
}

// The window has a fixed size (its minimum equals its maximum), offers no minimize or maximize
// button but keeps the close button, and its central widget is placed at 3600 by 4815 twips on the
// screen.
void TrainerQuizTest::windowAndMenus()
{
    Fixture fixture;
    trainer::MainWindow* window = fixture.Start();
    QCOMPARE(window->objectName(), QStringLiteral("frmPublishers"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Lexora"));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->centralWidget()->size(), QSize(common::TwipsToPixels(8295), common::TwipsToPixels(6555)));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(window->centralWidget()->mapToGlobal(QPoint(0, 0)),
             QPoint(common::TwipsToPixels(3600), common::TwipsToPixels(4815)));

    // Each menu with its items, in order, by name and caption ("" for the separator).
    const QList<QPair<QString, QStringList>> menus{
        {QStringLiteral("file"), {"open:Otvor", "tlac:Tlačiť…", "break:", "end:Koniec"}},
        {QStringLiteral("soft"),
         {"begin:Začať skúšanie", "skon:Od začiatku", "lisning:Počúvanie", "hangman:Obesenec", "slovnik:Slovník",
          "he:Pomoc", "vyslov:Vysloviť slovo", "rec:Reč"}},
        {QStringLiteral("About"), {"Help:Help"}}};
    // The bar holds four entries; the third, "nastav", is a bare action with no menu, which
    // directionChangeDuringQuiz triggers to show the settings frame.
    const QList<QAction*> bar = window->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[0]->menu()->objectName(), QStringLiteral("file"));
    QCOMPARE(bar[0]->text(), QStringLiteral("File"));
    QCOMPARE(bar[1]->menu()->objectName(), QStringLiteral("soft"));
    QCOMPARE(bar[1]->text(), QStringLiteral("Program"));
    QCOMPARE(bar[2]->objectName(), QStringLiteral("nastav"));
    QCOMPARE(bar[2]->text(), QStringLiteral("Nastavenia"));
    QVERIFY(!bar[2]->menu());
    QCOMPARE(bar[3]->menu()->objectName(), QStringLiteral("About"));
    QCOMPARE(bar[3]->text(), QStringLiteral("About"));
    // Each menu is found by object name among the bar's descendants and its actions are compared
    // in order as "name:caption", so the separator appears as "break:".
    for (const auto& [menuName, items] : menus) {
        auto* menu = window->menuBar()->findChild<QMenu*>(menuName);
        QStringList seen;
        for (QAction* action : menu->actions())
            seen << action->objectName() + u':' + action->text();
        QCOMPARE(seen, items);
    }
}

// The time is checked by parsing it with the locale's clock format rather than by equality, since
// the seconds may change between reading the label and comparing; the date is compared exactly.
void TrainerQuizTest::clockShowsTimeAndDate()
{
    Fixture fixture;
    fixture.Start();
    const QLocale locale = QLocale::system();
    const QString time = fixture.Get<QLabel>("Label4")->text();
    QVERIFY2(QTime::fromString(time, trainer::ClockTimeFormat(locale)).isValid(), qPrintable(time));
    QCOMPARE(fixture.Get<QLabel>("Label5")->text(),
             locale.toString(QDate::currentDate(), trainer::ClockDateFormat(locale)));
    // The clock's timer must run, with an interval of 50 ms.
    QCOMPARE(fixture.window()->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 50);
    QVERIFY(fixture.window()->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

// The expected rates match rounding a half to the even neighbour: 1 of 8 is 12.5 and shows "12%",
// 3 of 8 is 37.5 and shows "38%", 5 of 8 is 62.5 and shows "62%"; 2 of 3 is 66.7 and shows "67%".
void TrainerQuizTest::wholeQuiz_data()
{
    // R is a right answer, W a wrong one; the boxes show the score after the last answer.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("rate");
    // clang-format off
    QTest::newRow("1 of 8") << kEnglish << "RWWWWWWW" << "12%";
    QTest::newRow("3 of 8") << kSlovak << "WRWRWRWW" << "38%";
    QTest::newRow("5 of 8") << kEnglish << "RRRRRWWW" << "62%";
    QTest::newRow("2 of 3") << kSlovak << "RWR" << "67%";
    QTest::newRow("1 of 3") << kEnglish << "WWR" << "33%";
    QTest::newRow("none right") << kSlovak << "WWWWW" << "0%";
    QTest::newRow("first right") << kEnglish << "R" << "100%";
    // clang-format on
}

// Answers walk the eight words in file order; after each one the test checks the message, the
// cleared answer box and both counters, and at the end the rate and the next question.
void TrainerQuizTest::wholeQuiz()
{
    QFETCH(int, direction);
    QFETCH(QString, answers);
    Fixture fixture;
    fixture.WriteSetup(direction == kEnglish ? "0\r\n3\r\n\r\n" : "1\r\n3\r\n\r\n");
    const QList<QVariantList> words = EightWords();
    fixture.StartWith(QStringLiteral("lesson.ang"), words);
    // The rate box is also empty until the quiz starts, and then shows "0%".
    QCOMPARE(fixture.Text("otazka"), QString());  // not bound before the quiz starts
    QCOMPARE(fixture.Text("Text3"), QString());
    // Starting the quiz shows the Ok button and disables its own button, so it cannot be started
    // twice from the button.
    fixture.Click("Command7");
    QVERIFY(fixture.Shown("Command4"));
    QVERIFY(!fixture.Get("Command7")->isEnabled());
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("0%"));

    // The direction is used as the asked column, and the other column holds the expected answer.
    const int asked = direction == kEnglish ? 0 : 1;
    const int expected = 1 - asked;
    int correct = 0;
    for (int i = 0; i < answers.size(); ++i) {
        const QString word = words[i][asked].toString();
        const QString translation = words[i][expected].toString();
        QCOMPARE(fixture.Text("otazka"), word);
        const bool right = answers[i] == u'R';
        fixture.answerer.Clear();
        // A wrong answer is the translation in upper case, which judging shows is rejected because
        // comparison keeps case; the message for a wrong answer is the right translation itself.
        fixture.Answer(right ? translation : translation.toUpper());
        QCOMPARE(fixture.answerer.Messages(), QStringList{right ? kRight : translation});
        // Every quiz message carries the title "Lexora" and no icon.
        QCOMPARE(fixture.answerer.seen[0].title, QStringLiteral("Lexora"));
        QCOMPARE(fixture.answerer.seen[0].icon, int(QMessageBox::NoIcon));
        QCOMPARE(fixture.Text("Text2"), QString());
        correct += right ? 1 : 0;
        QCOMPARE(fixture.Text("Text4"), QString::number(correct));
        QCOMPARE(fixture.Text("Text5"), QString::number(i + 1));
    }
    QTEST(fixture.Text("Text3"), "rate");
    // After the last of the eight words the question box is empty; with fewer answers it shows the
    // next unanswered word.
    const QString next = answers.size() < words.size() ? words[answers.size()][asked].toString() : QString();
    QCOMPARE(fixture.Text("otazka"), next);
}

// Judging is exact: case, leading and trailing spaces all count, and nothing is trimmed.
void TrainerQuizTest::judging_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("exact") << "dom" << true;
    QTest::newRow("capital letter") << "Dom" << false;
    QTest::newRow("trailing space") << "dom " << false;
    QTest::newRow("leading space") << " dom" << false;
    QTest::newRow("empty") << "" << false;
}

// With setup "0" the first question is "house", whose answer is "dom"; a wrong answer's message
// shows "dom", and every answer, right or wrong, adds one to Text5.
void TrainerQuizTest::judging()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("lesson.ang"), EightWords());
    fixture.Click("Command7");
    fixture.Answer(typed);
    QCOMPARE(fixture.answerer.Messages(), QStringList{right ? kRight : QStringLiteral("dom")});
    QCOMPARE(fixture.Text("Text4"), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("1"));
    QCOMPARE(fixture.Text("Text2"), QString());
}

// A Null answer column matches an empty answer, so this one-word lesson scores "100%".
void TrainerQuizTest::emptyAnswerIsRightForAnEmptyWord()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("nulls.ang"), {{QStringLiteral("ghost"), QVariant()}});
    fixture.Click("Command7");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("ghost"));
    fixture.Answer(QString());
    QCOMPARE(fixture.answerer.Messages(), QStringList{kRight});
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("100%"));
}

// The window must be active for focusWidget to be the widget that really has focus; the first
// answer here is wrong, the second right.
void TrainerQuizTest::focusStaysOnOk()
{
    Fixture fixture;
    const QString path = fixture.Vocabulary(QStringLiteral("lesson.ang"), EightWords());
    fixture.Start();
    fixture.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
    fixture.OpenThroughDialog(path);
    fixture.Click("Command7");
    fixture.Answer(QStringLiteral("house"));
    fixture.Answer(QStringLiteral("okno"));
    // The window's focus stays on the button clicked, through the message box and the move.
    QCOMPARE(fixture.window()->focusWidget(), fixture.Get("Command4"));
}

// The menu item "begin" stays enabled after the button is disabled, and triggering it zeroes the
// counters without going back to the first word, so the third word, "door", is still asked.
void TrainerQuizTest::menuStartQuizAfterButtonIsDisabled()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("lesson.ang"), EightWords());
    fixture.Click("Command7");
    fixture.Answer(QStringLiteral("dom"));
    fixture.Answer(QStringLiteral("wrong"));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("2"));
    QVERIFY(!fixture.Get("Command7")->isEnabled());
    QVERIFY(fixture.Action("begin")->isEnabled());
    fixture.Type("Text2", QStringLiteral("kept"));
    fixture.Action("begin")->trigger();
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("0%"));
    QCOMPARE(fixture.Text("Text4"), QStringLiteral("0"));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("0"));
    // The quiz goes on from the current word; the typed box is not cleared.
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("door"));
    QCOMPARE(fixture.Text("Text2"), QStringLiteral("kept"));
}

// Setup "1" asks from Slovak, so the questions are dom, okno, dvere and the answers house, window.
void TrainerQuizTest::restartGoesBackAndKeepsButtons()
{
    Fixture fixture;
    fixture.WriteSetup("1\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("lesson.ang"), EightWords());

    // Before any quiz the button "Ok" stays hidden and the counters show zero.
    fixture.Click("Command6");
    QVERIFY(!fixture.Shown("Command4"));
    QVERIFY(fixture.Get("Command7")->isEnabled());
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("0%"));

    fixture.Click("Command7");
    fixture.Answer(QStringLiteral("house"));
    fixture.Answer(QStringLiteral("window"));
    fixture.Type("Text2", QStringLiteral("typed"));
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("dvere"));
    // A restart in the middle of a quiz goes back to the first word and zeroes the counters, but
    // keeps the quiz running and the typed answer box as it was.
    fixture.Click("Command6");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("dom"));
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("0%"));
    QCOMPARE(fixture.Text("Text4"), QStringLiteral("0"));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("0"));
    QCOMPARE(fixture.Text("Text2"), QStringLiteral("typed"));
    QVERIFY(fixture.Shown("Command4"));
    QVERIFY(!fixture.Get("Command7")->isEnabled());

    // The menu item "skon" restarts just as the button does, and neither restart shows a message.
    fixture.Action("skon")->trigger();
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("dom"));
    QCOMPARE(fixture.answerer.Messages().size(), 2);  // only the two answers spoke
}

// Opening a second file during a quiz asks its first row next but keeps the counts: after one
// right answer from each file, Text5 reads 2 and the rate "100%".
void TrainerQuizTest::secondFileDuringQuiz()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString first = fixture.Vocabulary(QStringLiteral("first.ang"), EightWords());
    const QString second = fixture.Vocabulary(
        QStringLiteral("second.ang"),
        {{QStringLiteral("sun"), QStringLiteral("slnko")}, {QStringLiteral("moon"), QStringLiteral("mesiac")}});
    fixture.Start();
    fixture.OpenThroughDialog(first);
    fixture.Click("Command7");
    fixture.Answer(QStringLiteral("dom"));
    fixture.Action("open")->trigger();  // the answerer has no file queued: the dialog is cancelled
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("window"));
    fixture.OpenThroughDialog(second);
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("sun"));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("1"));
    QCOMPARE(fixture.Text("Text4"), QStringLiteral("1"));
    // The word count follows the newly opened file, which has two rows.
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("2"));
    fixture.Answer(QStringLiteral("slnko"));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("2"));
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("100%"));
}

// Changing the direction during a quiz keeps the current record and only swaps the shown column:
// "okno" becomes "window", and after one more answer the third record shows as "dvere".
void TrainerQuizTest::directionChangeDuringQuiz()
{
    Fixture fixture;
    fixture.WriteSetup("1\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("lesson.ang"), EightWords());
    fixture.Click("Command7");
    fixture.Answer(QStringLiteral("house"));
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("okno"));
    fixture.Action("nastav")->trigger();
    QVERIFY(fixture.Shown("Frame4"));
    QTest::mouseClick(fixture.Get<QRadioButton>("ang"), Qt::LeftButton);
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("window"));
    QCOMPARE(fixture.Text("Text10"), QStringLiteral("0"));
    fixture.Answer(QStringLiteral("okno"));
    QCOMPARE(fixture.answerer.Messages().last(), kRight);
    QTest::mouseClick(fixture.Get<QRadioButton>("sj"), Qt::LeftButton);
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("dvere"));
    QCOMPARE(fixture.Text("Text10"), QStringLiteral("1"));
}

// Once both words are answered the question box is empty; a further Ok shows kNoWord and changes
// neither the count of answers nor the rate, and a restart asks "sun" again.
void TrainerQuizTest::lastWordAndPastIt()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(
        QStringLiteral("two.ang"),
        {{QStringLiteral("sun"), QStringLiteral("slnko")}, {QStringLiteral("moon"), QStringLiteral("mesiac")}});
    fixture.Click("Command7");
    fixture.Answer(QStringLiteral("slnko"));
    fixture.Answer(QStringLiteral("mesiac"));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("2"));
    QCOMPARE(fixture.Text("otazka"), QString());
    fixture.answerer.Clear();
    fixture.Answer(QString());
    QCOMPARE(fixture.answerer.Messages(), QStringList{kNoWord});
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("2"));
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("100%"));
    fixture.Click("Command6");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("sun"));
}

// The long text is used as an answer, as a question and again as an answer, so it has to survive
// both boxes and the comparison whole.
void TrainerQuizTest::longWordsKeptWhole()
{
    const QString word = testsupport::LongText();
    const QList<QVariantList> rows{
        {QStringLiteral("sun"), word}, {word, QStringLiteral("mesiac")}, {QStringLiteral("star"), word}};
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.StartWith(QStringLiteral("long.ang"), rows);
    fixture.Click("Command7");
    fixture.answerer.Clear();
    // "slnko" is wrong here, because the first row's answer is the long word, and that wrong
    // answer's message is the long word itself.
    fixture.Answer(QStringLiteral("slnko"));
    QCOMPARE(fixture.Text("otazka"), word);
    fixture.Answer(QStringLiteral("mesiac"));
    // The whole word, pasted into the answer box, is the right answer.
    fixture.Box("Text2")->insert(word);
    fixture.Click("Command4");
    QCOMPARE(fixture.answerer.Messages(), (QStringList{word, kRight, kRight}));
    QCOMPARE(fixture.Text("Text4"), QStringLiteral("2"));
    // The quiz only reads the file: its rows are unchanged after three answers.
    QCOMPARE(files::ReadRows(path), rows);
}

// Without a file and then with an empty one, quiz controls only show messages: no answer is
// counted and the rate stays "0%".
void TrainerQuizTest::nothingToAskIsNotCounted()
{
    Fixture fixture;
    const QString empty = fixture.Vocabulary(QStringLiteral("empty.ang"), {});
    fixture.Start();
    fixture.Click("Command7");
    fixture.Answer(QStringLiteral("x"));
    fixture.Click("Command6");
    QCOMPARE(fixture.answerer.Messages(), (QStringList{kNoVocabulary, kNoVocabulary}));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("0"));

    fixture.OpenThroughDialog(empty);
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("0"));
    fixture.answerer.Clear();
    fixture.Answer(QStringLiteral("x"));
    fixture.Click("Command6");
    fixture.Answer(QStringLiteral("x"));
    QCOMPARE(fixture.answerer.Messages(), (QStringList{kEmptyTable, kEmptyTable}));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("0"));
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("0%"));
}

// A file whose name is typed into the open dialog is accepted even with another extension, and its
// rows are asked like a lesson's, first column first.
void TrainerQuizTest::fileOfAnotherKindTypedInTheDialog()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path =
        fixture.Vocabulary(QStringLiteral("rsp.dat"), {{QStringLiteral("811 01"), QStringLiteral("Bratislava")}});
    fixture.Start();
    fixture.answerer.TypeFileName(path);
    fixture.Click("Command8");
    QCOMPARE(fixture.answerer.openRefused, QStringList());
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("1"));
    fixture.Click("Command7");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("811 01"));
}

// A cancelled open dialog is the only interaction seen: no message follows, and before any file
// the word count stays empty.
void TrainerQuizTest::cancelledDialogKeepsTheOpenFile()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.Vocabulary(QStringLiteral("lesson.ang"), EightWords());
    fixture.Start();
    fixture.answerer.CancelFile();
    fixture.Click("Command8");
    QCOMPARE(fixture.answerer.seen.size(), 1);  // the dialog, and no message
    QCOMPARE(fixture.answerer.seen[0].kind, QStringLiteral("file"));
    QCOMPARE(fixture.Text("Text6"), QString());

    fixture.OpenThroughDialog(path);
    fixture.Click("Command7");
    fixture.Answer(QStringLiteral("dom"));
    // Cancelling during a quiz leaves the open file, the current word and the count of eight as
    // they were.
    fixture.answerer.CancelFile();
    fixture.Click("Command8");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("window"));
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("8"));

    // A file without the vocabulary table leaves the open one as it was, without a word.
    const QString foreign = fixture.Path(QStringLiteral("hangman.man"));
    // A hangman file has no vocabulary table; opening it shows no message and leaves the quiz on
    // "window", where the next answer is still judged against the open lesson.
    files::CreateFile(foreign, files::FileKind::Hangman);
    fixture.answerer.Clear();
    fixture.OpenThroughDialog(foreign);
    QCOMPARE(fixture.answerer.Messages(), QStringList());
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("window"));
    fixture.Answer(QStringLiteral("okno"));
    QCOMPARE(fixture.answerer.Messages(), QStringList{kRight});
}

// The lesson is given two thousand rows and then its second half is damaged; opening it must give
// exactly one message naming the path and containing "malformed", and no word count.
void TrainerQuizTest::damagedFileIsReported()
{
    Fixture fixture;
    QList<QVariantList> rows;
    for (int i = 0; i < 2000; ++i)
        rows << QVariantList{QStringLiteral("word %1").arg(i), QStringLiteral("slovo %1").arg(i)};
    const QString path = fixture.Vocabulary(QStringLiteral("damaged.ang"), rows);
    testsupport::DamageSecondHalf(path);
    fixture.Start();
    fixture.OpenThroughDialog(path);
    QCOMPARE(fixture.answerer.Messages().size(), 1);
    const QString message = fixture.answerer.Messages().first();
    QVERIFY2(message.contains(path) && message.contains(QStringLiteral("malformed")), qPrintable(message));
    QCOMPARE(fixture.Text("Text6"), QString());
}

void TrainerQuizTest::missingColumnIsNamed()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.Path(QStringLiteral("english.ang"));
    // The file is built directly with SQL so that the table holds only the English column, which
    // the vocabulary helper would not produce.
    testsupport::ExecSql(path,
                         {QStringLiteral("CREATE TABLE Anglictina (Anglicky TEXT)"),
                          QStringLiteral("INSERT INTO Anglictina VALUES ('house')")});
    fixture.Start();
    fixture.OpenThroughDialog(path);
    // The question still comes from the column that exists; the missing answer column is named in
    // a single message, with the table's name.
    fixture.Click("Command7");
    // The question still shows; the missing answer column is named once.
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("house"));
    QCOMPARE(fixture.answerer.Messages(), QStringList{QStringLiteral("V tabuľke „Anglictina“ nie je pole „Cesky“.")});
}

// The word count follows edits: adding a record and moving on with "Ďalší záznam" gives 9, and
// deleting it again gives 8, all without a message.
void TrainerQuizTest::wordCountFollowsTheFile()
{
    Fixture fixture;
    const QString path = fixture.Vocabulary(QStringLiteral("lesson.ang"), EightWords());
    fixture.Start();
    QCOMPARE(fixture.Text("Text6"), QString());
    fixture.OpenThroughDialog(path);
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("8"));
    fixture.Click("Command1");
    fixture.Click("Command10");
    fixture.Type("otazka", QStringLiteral("nové"));
    fixture.Type("odpoved", QStringLiteral("new"));
    fixture.Click("Command2");
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("9"));
    fixture.Click("Command3");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("nové"));
    fixture.Click("Command9");
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("8"));
    QCOMPARE(fixture.answerer.Messages(), QStringList());
}

// The shipped sample lesson must parse as vocabulary, hold at least 25 rows with both columns
// non-empty and free of surrounding spaces, and start a quiz whose first answer is right.
void TrainerQuizTest::sampleLessonStartsAQuiz()
{
    QFile csv(QStringLiteral(LEXORA_SOURCE_DIR "/data/lessons/lekcia1.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QVariantList> rows = files::ParseDelimited(csv.readAll(), u',', files::FileKind::Vocabulary);
    QVERIFY2(rows.size() >= 25, "about thirty word pairs");
    QSet<QString> english;
    for (const QVariantList& row : rows) {
        QVERIFY(!row[0].toString().isEmpty() && !row[1].toString().isEmpty());
        QVERIFY2(row[0].toString() == row[0].toString().trimmed(), qPrintable(row[0].toString()));
        QVERIFY2(row[1].toString() == row[1].toString().trimmed(), qPrintable(row[1].toString()));
        english << row[0].toString();
    }
    // A repeated English word would shrink the set below the row count, so every English word must
    // be unique.
    QCOMPARE(english.size(), rows.size());

    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("lekcia1.ang"), rows);
    QCOMPARE(fixture.Text("Text6"), QString::number(rows.size()));
    fixture.Click("Command7");
    // With setup "0" the first question is the first row's English word, and its Slovak word is
    // accepted as right.
    QCOMPARE(fixture.Text("otazka"), rows[0][0].toString());
    fixture.Answer(rows[0][1].toString());
    QCOMPARE(fixture.answerer.Messages(), QStringList{kRight});
}

QTEST_MAIN(TrainerQuizTest)
#include "test_trainer_quiz.moc"
