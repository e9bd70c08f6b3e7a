// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Record editing through the two bound boxes, and the answer peek with its password.
#include "TrainerFixture.h"

#include "lookup/tests/LookupFixture.h"

#include "files/LessonPassword.h"
#include "files/WordFiles.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/SqlFixtures.h"
#include "trainer/PeekPassword.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

using namespace trainertest;

namespace {
// Exact texts the fixture's answerer records. Tests compare whole message lists against them, so
// any change to the program's wording has to be copied here word for word, including the missing
// full stop in kCloseEditingFirst.
const QString kNoVocabulary = QStringLiteral("Najprv otvorte súbor Lexora.");
const QString kNoRecord = QStringLiteral("Žiadny aktuálny záznam.");
const QString kCloseEditingFirst = QStringLiteral("Najprv zatvorte editáciu záznamov");
const QString kPrompt = QStringLiteral("Zadejte heslo pre pomoc");

// Builds one row in the column order files::ReadRows returns, English first and then Slovak. The
// UTF-8 conversion keeps diacritics such as "kométa" intact when they are compared against the
// file.
QVariantList Pair(const char* english, const char* slovak)
{
    return {QString::fromUtf8(english), QString::fromUtf8(slovak)};
}

// The rows are in a fixed order, sun, moon, star, and the walks below rely on it: one step forward
// from "sun" reaches "moon", and three steps reach past the end.
QList<QVariantList> ThreeWords()
{
    return {Pair("sun", "slnko"), Pair("moon", "mesiac"), Pair("star", "hviezda")};
}

// The user's own peek password, as "dbtool peek-password" sets it; the reason when it cannot be set.
QString SetUserPassword(const QString& password)
{
    // The error is only filled in when Set fails, so an empty result means success and callers
    // check it with isEmpty.
    QString error;
    return trainer::PeekPassword().Set(password, &error) ? QString() : error;
}

void ForgetPeekPassword()
{
    // With the settings file gone no user password exists, and the peek falls back to the default
    // that peek_data accepts ("tabun").
    QFile::remove(trainer::PeekPassword::DefaultSettingsPath());
}
}  // namespace

class TrainerEditingTest : public QObject {
    Q_OBJECT

private slots:
    // Both before and after each test, so that a password set through PeekPassword in one test
    // never reaches the next one or a later run.
    void init() { ForgetPeekPassword(); }
    void cleanup() { ForgetPeekPassword(); }

    void editModeShowsItsButtons();
    void editsThroughBothBoxesAreStoredAtTheMove_data();
    void editsThroughBothBoxesAreStoredAtTheMove();
    void editsDuringTheQuizAreStoredByOk();
    void refusedChangeKeepsTheRecordAndTheText_data();
    void refusedChangeKeepsTheRecordAndTheText();
    void editOfAWordDeletedMeanwhileIsKept_data();
    void editOfAWordDeletedMeanwhileIsKept();
    void addAndDelete();
    void dictionaryEditRefusedAtTheEnd_data();
    void dictionaryEditRefusedAtTheEnd();
    void bothEndsOfTheTable();
    void addAndDeleteWithoutAFileOrRecord();
    void noRecordTakesNoTyping_data();
    void noRecordTakesNoTyping();
    void longWordsSurviveAWalk();
    void leavingEditModeBeforeAnyQuiz();
    void settingsRefusedWhileEditing();
    void quizStartedWhileEditing();
    void peek_data();
    void peek();
    void peekStaysThroughTheQuizUntilHidden();
    void peekDuringEditMode();
    void peekWithANewPassword();
    void peekWithADamagedPassword();
    void peekOnALessonWithItsOwnPassword_data();
    void peekOnALessonWithItsOwnPassword();
    void lessonPasswordIsReadEachTime();
    void peekOnALessonWithADamagedPassword();
    void peekOnALessonThatCannotBeRead();
};

// Command1 enters the editing mode, which shows its move, delete, add and close buttons and the
// answer box. The quiz's Command4 and the peek's Command12 stay hidden.
void TrainerEditingTest::editModeShowsItsButtons()
{
    Fixture fixture;
    fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    for (const char* name : {"Command2", "Command3", "Command9", "Command10", "Command13", "odpoved"})
        QVERIFY2(fixture.Shown(name), name);
    QVERIFY(!fixture.Shown("Command4"));
    QVERIFY(!fixture.Shown("Command12"));
    // The design direction is from Slovak: the question box edits the Slovak word.
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("slnko"));
    // The answer box shows the other word of the same record, so both words can be edited at once.
    QCOMPARE(fixture.Text("odpoved"), QStringLiteral("sun"));
    // Command13 closes the editing mode again. The same buttons must disappear and the quiz's
    // Command4 return.
    fixture.Click("Command13");
    for (const char* name : {"Command2", "Command3", "Command9", "Command10", "Command13", "odpoved"})
        QVERIFY2(!fixture.Shown(name), name);
    QVERIFY(fixture.Shown("Command4"));
    // Leaving the editing mode does not move away from the current record.
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("slnko"));
}

void TrainerEditingTest::editsThroughBothBoxesAreStoredAtTheMove_data()
{
    // The setup is the raw bytes of the setup file, and its first line picks the direction: 0 for
    // from English and 1 for from Slovak, as the row names say. The stored pair shows that the
    // question box edits the column being asked from. From English, "sunshine" typed in otazka
    // lands in the English column. From Slovak, it lands in the Slovak column.
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QVariantList>("stored");
    QTest::newRow("from English") << QByteArray("0\r\n3\r\n\r\n") << Pair("sunshine", "slniečko");
    QTest::newRow("from Slovak") << QByteArray("1\r\n3\r\n\r\n") << Pair("slniečko", "sunshine");
}

void TrainerEditingTest::editsThroughBothBoxesAreStoredAtTheMove()
{
    QFETCH(QByteArray, setup);
    QFETCH(QVariantList, stored);
    Fixture fixture;
    fixture.WriteSetup(setup);
    const QString path = fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    fixture.Type("otazka", QStringLiteral("sunshine"));
    fixture.Type("odpoved", QStringLiteral("slniečko"));
    QCOMPARE(files::ReadRows(path).first(), Pair("sun", "slnko"));  // nothing is written before the move
    // The move to the next record is what writes the edited words into the file.
    fixture.Click("Command2");
    QCOMPARE(files::ReadRows(path).first(), stored);
    // Stepping back shows the record as stored, which proves the edit reached the data and not
    // only the boxes.
    fixture.Click("Command3");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("sunshine"));
    QCOMPARE(fixture.Text("odpoved"), QStringLiteral("slniečko"));
}

void TrainerEditingTest::editsDuringTheQuizAreStoredByOk()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    // Command7 starts the quiz. A change typed into the question box is then written when the
    // answer is confirmed, here giving the capital "Sun".
    fixture.Click("Command7");
    fixture.Type("otazka", QStringLiteral("Sun"));
    fixture.Answer(QStringLiteral("slnko"));
    QCOMPARE(files::ReadRows(path).first(), Pair("Sun", "slnko"));
}

void TrainerEditingTest::refusedChangeKeepsTheRecordAndTheText_data()
{
    QTest::addColumn<QByteArray>("button");
    // Command3 needs record 1, because from record 0 a step back leads before the first record,
    // where nothing is stored (see bothEndsOfTheTable).
    QTest::addColumn<int>("record");  // the one changed, counted from 0
    QTest::newRow("Ďalší záznam") << QByteArray("Command2") << 0;
    QTest::newRow("Predošlí záznam") << QByteArray("Command3") << 1;
    QTest::newRow("Ok in the quiz") << QByteArray("Command4") << 0;
}

// The pupil may not write the lesson: the change is reported, and the word and the typed text stay.
void TrainerEditingTest::refusedChangeKeepsTheRecordAndTheText()
{
    QFETCH(QByteArray, button);
    QFETCH(int, record);
    Fixture fixture;
    const QString path = fixture.Vocabulary(QStringLiteral("three.ang"), ThreeWords());
    // Only read permissions are left, so any write of the lesson must fail for an ordinary user.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QList<QVariantList> before = files::ReadRows(path);
    {
        const testsupport::OrdinaryUser user(QFileInfo(path).absolutePath());  // root may write a read-only file
        // A non-empty Problem means the switch to an ordinary user did not happen, and the test
        // would then prove nothing.
        QVERIFY2(user.Problem().isEmpty(), qPrintable(user.Problem()));
        fixture.Start();
        fixture.OpenThroughDialog(path);
        // Command4 only exists in the quiz, which Command7 starts. The other two buttons belong to
        // the editing mode that Command1 opens.
        fixture.Click(button == "Command4" ? "Command7" : "Command1");
        // Steps forward to the record the row is about, so Command3 has a record behind it to move
        // to.
        for (int i = 0; i < record; ++i)
            fixture.Click("Command2");
        // The correct answer is remembered before editing. It is used to pass the quiz's Ok and to
        // check that the answer box is not disturbed.
        const QString answer = fixture.Text("odpoved");
        // Clearing the answerer leaves only the messages caused by the refused write.
        fixture.answerer.Clear();
        fixture.Type("otazka", QStringLiteral("zmenené"));
        // A correct answer makes Ok go on to store the changed question, which is the write being
        // refused.
        if (button == "Command4")
            fixture.Answer(answer);
        else
            fixture.Click(button.constData());
        const QStringList messages = fixture.answerer.Messages();
        QVERIFY(!messages.isEmpty());
        // Only the last message is checked, because the refusal is the final thing reported.
        QVERIFY2(messages.last().contains(QStringLiteral("nemáte povolenie")), qPrintable(messages.last()));
        QCOMPARE(fixture.Text("otazka"), QStringLiteral("zmenené"));
        QCOMPARE(fixture.Text("odpoved"), answer);
    }
    // This is checked after the user scope ends, back under the original user: the file still
    // holds exactly the rows read before.
    QCOMPARE(files::ReadRows(path), before);
}

void TrainerEditingTest::editOfAWordDeletedMeanwhileIsKept_data()
{
    QTest::addColumn<bool>("keep");  // else dropped with "Vymazať"
    QTest::newRow("kept") << true;
    QTest::newRow("dropped") << false;
}

// Another program deleted the word being edited: the pupil is told, and what was typed stays as a new
// word, stored at the next step or dropped.
void TrainerEditingTest::editOfAWordDeletedMeanwhileIsKept()
{
    QFETCH(bool, keep);
    Fixture fixture;
    const QString path = fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    fixture.answerer.Clear();
    fixture.Type("otazka", QStringLiteral("slniečko"));
    // Deletes the record being edited directly in the file, behind the program's back, as another
    // program would.
    testsupport::ExecSql(path, {QStringLiteral("DELETE FROM Anglictina WHERE Anglicky = 'sun'")});
    // The move tries to store into the record that no longer exists. Exactly one message reports
    // this, and the file keeps its two remaining rows.
    fixture.Click("Command2");
    QCOMPARE(fixture.answerer.Messages().size(), 1);
    QVERIFY2(fixture.answerer.Messages().first().contains(QStringLiteral("vymazal iný program")),
             qPrintable(fixture.answerer.Messages().first()));
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("slniečko"));
    // The answer box still holds "sun", so a stored word would pair the typed Slovak with the old
    // English word.
    QCOMPARE(fixture.Text("odpoved"), QStringLiteral("sun"));
    QCOMPARE(files::ReadRows(path).size(), 2);
    // Command9 discards the typed word instead of storing it.
    if (!keep)
        fixture.Click("Command9");
    fixture.Click("Command2");
    // When the word is dropped, the move lands on "moon". When it is kept, the question box is
    // empty after the move.
    QCOMPARE(fixture.Text("otazka"), keep ? QString() : QStringLiteral("mesiac"));
    QCOMPARE(fixture.answerer.Messages().size(), 1);
    // Keeping it adds one row, ("sun", "slniečko"), with no further message. Dropping it leaves
    // the two rows untouched.
    QCOMPARE(files::ReadRows(path).size(), keep ? 3 : 2);
    QCOMPARE(files::ReadRows(path).contains(Pair("sun", "slniečko")), keep);
}

void TrainerEditingTest::addAndDelete()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    // From "sun", one step reaches "moon". Command10 then opens an empty record, and both boxes
    // are blank.
    fixture.Click("Command2");
    fixture.Click("Command10");
    QCOMPARE(fixture.Text("otazka"), QString());
    QCOMPARE(fixture.Text("odpoved"), QString());
    fixture.Type("otazka", QStringLiteral("comet"));
    fixture.Type("odpoved", QStringLiteral("kométa"));
    // Moving on stores the new record, which is appended as the last row of the file.
    fixture.Click("Command2");
    QCOMPARE(files::ReadRows(path).size(), 4);
    QCOMPARE(files::ReadRows(path).last(), Pair("comet", "kométa"));

    // Delete removes the current record at once; its words stay shown until the next move.
    fixture.Click("Command3");
    // The trace: after the store the view is past the end. Three steps back pass "comet" and
    // "star" and reach "moon", the record that Command9 then deletes.
    fixture.Click("Command3");
    fixture.Click("Command3");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("moon"));
    fixture.Click("Command9");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("moon"));
    QCOMPARE(files::ReadRows(path),
             (QList<QVariantList>{Pair("sun", "slnko"), Pair("star", "hviezda"), Pair("comet", "kométa")}));
    // Text6 shows 3, matching the three rows left after the delete.
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("3"));
    QCOMPARE(fixture.answerer.Messages(), QStringList());
    // The next move goes to "star", the row that followed the deleted one.
    fixture.Click("Command2");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("star"));
}

void TrainerEditingTest::dictionaryEditRefusedAtTheEnd_data()
{
    // Whether the answerer picks the button that keeps the program open when the dictionary cannot
    // be written at the end.
    QTest::addColumn<bool>("keptOpen");  // else ended without the edit
    QTest::newRow("ended without it") << false;
    QTest::newRow("kept open, ended once the file is free") << true;
}

// An edit in the dictionary that its file refuses when the program ends is not lost unasked: ended
// without it, the program ends and the file stays as it was; kept open, the program goes on with the
// dictionary in front, and the next end writes the edit.
void TrainerEditingTest::dictionaryEditRefusedAtTheEnd()
{
    QFETCH(bool, keptOpen);
    Fixture fixture;
    const QString dictionary = fixture.Path(QStringLiteral("data/Slovnik.slo"));
    // Creates a two-row dictionary file under the fixture's data folder; its rows are kept in
    // before for comparison.
    lookupfixture::MakeFile(
        dictionary, files::FileKind::Dictionary,
        {{QStringLiteral("dom"), QStringLiteral("house")}, {QStringLiteral("okno"), QStringLiteral("window")}});
    const QList<QStringList> before = lookupfixture::FileRows(dictionary);
    fixture.Start();
    // The "slovnik" action opens the dictionary window. Its rows are waited for before the grid is
    // edited.
    fixture.Action("slovnik")->trigger();
    QWidget* window = fixture.ExerciseWindow("MainFrm");
    QVERIFY(window && window->isVisible());
    lookupfixture::WaitForRows(lookupfixture::ModelOf(window));
    auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    // Edits the first cell through the grid's own line editor. This leaves a change pending in the
    // model that is not written yet, as HasPendingEdits shows later.
    const QModelIndex cell = grid->model()->index(0, 0);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    lookupfixture::Type(editor, QStringLiteral("domček"));

    // Counts ProgramEnded, so the test can tell whether closing really ended the program.
    QSignalSpy ended(fixture.window(), &trainer::MainWindow::ProgramEnded);
    {
        // While the lock lives, the dictionary file cannot be written, so closing the main window
        // cannot store the pending edit.
        const testsupport::LockedFile lock(dictionary);
        // The answer to the question shown at close is queued before the window is closed.
        fixture.answerer.ClickButton(keptOpen ? QStringLiteral("Nechať okno otvorené")
                                              : QStringLiteral("Skončiť bez uloženia"));
        fixture.window()->close();
        // Exactly one message is reported, saying that another program is using the file. The
        // chosen button decides the rest.
        QCOMPARE(fixture.answerer.Messages().size(), 1);
        QVERIFY2(fixture.answerer.Messages().constFirst().contains(QStringLiteral("súbor práve používa iný program")),
                 qPrintable(fixture.answerer.Messages().constFirst()));
        QCOMPARE(ended.count(), keptOpen ? 0 : 1);
        QCOMPARE(fixture.window()->isVisible(), keptOpen);
        if (keptOpen)
            QVERIFY(window->isVisible());
    }
    if (keptOpen) {
        QVERIFY(lookupfixture::ModelOf(window)->HasPendingEdits());
        // With the lock gone, the "end" action writes the pending edit and ends the program
        // without asking again, so the message count stays at 1.
        fixture.Action("end")->trigger();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(fixture.answerer.Messages().size(), 1);
        QCOMPARE(lookupfixture::FileRows(dictionary).constFirst(), QStringList({"domček", "house"}));
    } else {
        // Ended without saving, the dictionary file is left exactly as it was.
        QCOMPARE(lookupfixture::FileRows(dictionary), before);
    }
}

void TrainerEditingTest::bothEndsOfTheTable()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    // From the first record, a step back leads to an empty place before it. A second step back
    // stays there.
    fixture.Click("Command3");
    QCOMPARE(fixture.Text("otazka"), QString());
    QCOMPARE(fixture.Text("odpoved"), QString());
    fixture.Click("Command3");
    QCOMPARE(fixture.Text("otazka"), QString());
    fixture.Click("Command2");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("sun"));
    // Three steps from "sun" pass "moon" and "star" and go past the end. A further step stays past
    // the end, and one step back returns to "star".
    for (int i = 0; i < 3; ++i)
        fixture.Click("Command2");
    QCOMPARE(fixture.Text("otazka"), QString());
    fixture.Click("Command2");
    QCOMPARE(fixture.Text("otazka"), QString());
    fixture.Click("Command3");
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("star"));
    // Walking over both ends reports nothing and writes nothing.
    QCOMPARE(fixture.answerer.Messages(), QStringList());
    QCOMPARE(files::ReadRows(path), ThreeWords());
}

void TrainerEditingTest::addAndDeleteWithoutAFileOrRecord()
{
    Fixture fixture;
    const QString path = fixture.Vocabulary(QStringLiteral("three.ang"), ThreeWords());
    fixture.Start();
    fixture.Click("Command1");
    // With no file open, only two of the five clicks here produce the missing-file message; the
    // others stay silent.
    fixture.Click("Command10");
    fixture.Click("Command9");
    fixture.Click("Command2");
    fixture.Click("Command3");
    QCOMPARE(fixture.answerer.Messages(), (QStringList{kNoVocabulary, kNoVocabulary}));

    fixture.OpenThroughDialog(path);
    fixture.answerer.Clear();
    // The first delete removes "sun". The second finds no current record, because right after a
    // delete there is none.
    fixture.Click("Command9");
    fixture.Click("Command9");  // right after a delete there is no current record
    QCOMPARE(fixture.answerer.Messages(), QStringList{kNoRecord});
    // From that point, three steps forward pass "moon" and "star" and go past the end, where
    // delete is refused again.
    for (int i = 0; i < 3; ++i)
        fixture.Click("Command2");
    fixture.Click("Command9");  // past the end
    QCOMPARE(fixture.answerer.Messages(), (QStringList{kNoRecord, kNoRecord}));
    // Only the first delete took effect, leaving two rows.
    QCOMPARE(files::ReadRows(path).size(), 2);
}

void TrainerEditingTest::noRecordTakesNoTyping_data()
{
    // The clicks lead to a state with no current record. The shown column gives the expected box
    // texts afterwards, and the stored column gives the expected file after a record has been
    // added.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<QVariantList>>("stored");
    const QVariantList comet = Pair("comet", "kométa");
    // clang-format off
    QTest::newRow("past the last") << QStringList{"Command2", "Command2", "Command2"} << QStringList{"", ""}
                                   << QList<QVariantList>{Pair("sun", "slnko"), Pair("moon", "mesiac"), Pair("star", "hviezda"), comet};
    QTest::newRow("before the first") << QStringList{"Command3"} << QStringList{"", ""}
                                      << QList<QVariantList>{Pair("sun", "slnko"), Pair("moon", "mesiac"), Pair("star", "hviezda"), comet};
    // After a delete, the deleted words stay in the boxes even though the row is already gone from
    // the file.
    QTest::newRow("after Vymazať") << QStringList{"Command9"} << QStringList{"sun", "slnko"}
                                   << QList<QVariantList>{Pair("moon", "mesiac"), Pair("star", "hviezda"), comet};
    // clang-format on
}

void TrainerEditingTest::noRecordTakesNoTyping()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shown);
    QFETCH(QList<QVariantList>, stored);
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    for (const QString& button : clicks)
        fixture.Click(qPrintable(button));
    // With no record to hold it, typing would be thrown away at the next move: the boxes take none.
    fixture.Type("otazka", QStringLiteral("comet"));
    fixture.Type("odpoved", QStringLiteral("kométa"));
    QCOMPARE((QStringList{fixture.Text("otazka"), fixture.Text("odpoved")}), shown);
    // The boxes are read-only in this state, which is why the typing left them unchanged.
    QVERIFY(fixture.Box("otazka")->isReadOnly());
    QVERIFY(fixture.Box("odpoved")->isReadOnly());

    // "Pridať" gives the words a record to go into.
    fixture.Click("Command10");
    fixture.Type("otazka", QStringLiteral("comet"));
    fixture.Type("odpoved", QStringLiteral("kométa"));
    // The move stores the added record, which is appended last. There is still no message.
    fixture.Click("Command2");
    QCOMPARE(files::ReadRows(path), stored);
    QCOMPARE(fixture.answerer.Messages(), QStringList());
}

void TrainerEditingTest::longWordsSurviveAWalk()
{
    const QString word = testsupport::LongText();
    // The long text is placed in the English word of the first row and in the Slovak word of the
    // second, so both columns are shown with it.
    const QList<QVariantList> rows{{word, QStringLiteral("slnko")}, {QStringLiteral("moon"), word}};
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.StartWith(QStringLiteral("long.ang"), rows);
    fixture.Click("Command1");
    QCOMPARE(fixture.Text("otazka"), word);
    for (const char* button : {"Command2", "Command2", "Command3", "Command3", "Command2"})
        fixture.Click(button);
    QCOMPARE(fixture.Text("odpoved"), word);
    QCOMPARE(files::ReadRows(path), rows);
}

void TrainerEditingTest::leavingEditModeBeforeAnyQuiz()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    fixture.Click("Command13");
    // After leaving the editing mode the quiz's Ok is shown at once. The quiz can start without
    // Command7, and the answer count in Text5 is still empty.
    QVERIFY(fixture.Shown("Command4"));
    QVERIFY(fixture.Get("Command7")->isEnabled());
    QCOMPARE(fixture.Text("Text5"), QString());
    // One correct answer gives a count of 1 and 100%, and moves on to "moon".
    fixture.Answer(QStringLiteral("slnko"));
    QCOMPARE(fixture.Text("Text5"), QStringLiteral("1"));
    QCOMPARE(fixture.Text("Text3"), QStringLiteral("100%"));
    QCOMPARE(fixture.Text("otazka"), QStringLiteral("moon"));
}

void TrainerEditingTest::quizStartedWhileEditing()
{
    Fixture fixture;
    fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    // The "begin" action starts the quiz without closing the editing mode.
    fixture.Action("begin")->trigger();
    // The quiz's "Ok" joins the editing buttons; the editing mode stays on until its own "Ok".
    for (const char* name : {"Command4", "Command2", "Command13", "odpoved"})
        QVERIFY2(fixture.Shown(name), name);
    // Settings stay refused while the editing mode is open, even though a quiz is running, and the
    // settings panel Frame4 stays hidden.
    fixture.Action("nastav")->trigger();
    QCOMPARE(fixture.answerer.Messages(), QStringList{kCloseEditingFirst});
    QVERIFY(!fixture.Shown("Frame4"));
    // Closing the editing mode leaves only the quiz's Ok. Opening it again with Command1 hides
    // that Ok.
    fixture.Click("Command13");
    QVERIFY(fixture.Shown("Command4"));
    for (const char* name : {"Command2", "Command13", "odpoved"})
        QVERIFY2(!fixture.Shown(name), name);
    fixture.Click("Command1");
    QVERIFY(!fixture.Shown("Command4"));
}

void TrainerEditingTest::settingsRefusedWhileEditing()
{
    Fixture fixture;
    fixture.Start();
    fixture.Click("Command1");
    fixture.Action("nastav")->trigger();
    QCOMPARE(fixture.answerer.Messages(), QStringList{kCloseEditingFirst});
    // The refusal is shown with the program's name as its title.
    QCOMPARE(fixture.answerer.seen[0].title, QStringLiteral("Lexora"));
    QVERIFY(!fixture.Shown("Frame4"));
    fixture.Click("Command13");
    // Once the editing mode is closed, the settings panel opens.
    fixture.Action("nastav")->trigger();
    QVERIFY(fixture.Shown("Frame4"));
    // Entering the editing mode with the panel open is not prevented.
    fixture.Click("Command1");
    QVERIFY(fixture.Shown("Frame4"));
    QVERIFY(fixture.Shown("Command2"));
}

void TrainerEditingTest::peek_data()
{
    // No user password is set (init removed it), so only the default "tabun" opens the answer. The
    // match is exact: case and surrounding spaces count, and an empty entry opens nothing, like
    // Cancel.
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("tabun") << false << "tabun" << true;
    QTest::newRow("capital first letter") << false << "Tabun" << false;
    QTest::newRow("space before") << false << " tabun" << false;
    QTest::newRow("space after") << false << "tabun " << false;
    QTest::newRow("empty") << false << "" << false;
    QTest::newRow("cancel") << true << "" << false;
}

void TrainerEditingTest::peek()
{
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command7");
    fixture.answerer.Clear();
    // The answerer has to be given its reply or Cancel before Command5, because Command5 opens the
    // input box at once.
    if (cancel)
        fixture.answerer.CancelInput();
    else
        fixture.answerer.AnswerInput(typed);
    fixture.Click("Command5");
    QCOMPARE(fixture.answerer.seen.size(), 1);  // the input box, and no message after it
    QCOMPARE(fixture.answerer.seen[0].kind, QStringLiteral("input"));
    QCOMPARE(fixture.answerer.seen[0].title, QStringLiteral("Lexora"));
    QCOMPARE(fixture.answerer.seen[0].text, kPrompt);
    QVERIFY(fixture.answerer.seen[0].masked);  // never shown on the class projector
    QCOMPARE(fixture.Shown("odpoved"), shown);
    // Command12, which hides the answer again, appears only together with the shown answer.
    QCOMPARE(fixture.Shown("Command12"), shown);
    // The answer box holds the current answer even when the password was wrong and the box stays
    // hidden.
    QCOMPARE(fixture.Text("odpoved"), QStringLiteral("slnko"));
}

void TrainerEditingTest::peekStaysThroughTheQuizUntilHidden()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command7");
    // The reply is queued before the "he" action, which asks for the password just as Command5
    // does.
    fixture.answerer.AnswerInput(QStringLiteral("tabun"));
    fixture.Action("he")->trigger();
    QVERIFY(fixture.Shown("odpoved"));
    // Once shown, the answer stays visible as the quiz moves on, now showing "mesiac" for the
    // second word.
    fixture.Answer(QStringLiteral("slnko"));
    QVERIFY(fixture.Shown("odpoved"));
    QCOMPARE(fixture.Text("odpoved"), QStringLiteral("mesiac"));
    // Command6 followed by "begin" starts over at the first word, and the answer stays shown.
    fixture.Click("Command6");
    fixture.Action("begin")->trigger();
    QVERIFY(fixture.Shown("odpoved"));
    QCOMPARE(fixture.Text("odpoved"), QStringLiteral("slnko"));
    // Only Command12 hides the answer, and Command12 hides itself along with it.
    fixture.Click("Command12");
    QVERIFY(!fixture.Shown("odpoved"));
    QVERIFY(!fixture.Shown("Command12"));
}

void TrainerEditingTest::peekDuringEditMode()
{
    Fixture fixture;
    fixture.StartWith(QStringLiteral("three.ang"), ThreeWords());
    fixture.Click("Command1");
    fixture.answerer.AnswerInput(QStringLiteral("tabun"));
    fixture.Click("Command5");
    // Peeking during editing also offers Command12. Hiding the answer box leaves the editing
    // buttons in place.
    QVERIFY(fixture.Shown("Command12"));
    fixture.Click("Command12");
    QVERIFY(!fixture.Shown("odpoved"));
    QVERIFY(fixture.Shown("Command2"));
    // "Edituj" again shows the answer box and hides "Schovaj".
    fixture.answerer.AnswerInput(QStringLiteral("tabun"));
    fixture.Click("Command5");
    fixture.Click("Command1");
    QVERIFY(fixture.Shown("odpoved"));
    QVERIFY(!fixture.Shown("Command12"));
}

void TrainerEditingTest::peekWithANewPassword()
{
    trainer::PeekPassword password;
    QString error;
    // Sets the user's own password directly. The init and cleanup steps remove it again.
    QVERIFY2(password.Set(QStringLiteral("Čaj o piatej"), &error), qPrintable(error));
    Fixture fixture;
    fixture.Start();
    fixture.answerer.AnswerInput(QStringLiteral("tabun"));
    fixture.Click("Command5");
    // A set password replaces the default, so "tabun" no longer opens the answer.
    QVERIFY(!fixture.Shown("odpoved"));
    fixture.answerer.AnswerInput(QStringLiteral("Čaj o piatej"));
    fixture.Click("Command5");
    QVERIFY(fixture.Shown("odpoved"));
}

void TrainerEditingTest::peekWithADamagedPassword()
{
    trainer::PeekPassword password;
    QString error;
    QVERIFY2(password.Set(QStringLiteral("Čaj o piatej"), &error), qPrintable(error));
    // Writes an iteration count above kPeekPasswordMaxRounds into the stored settings, which makes
    // the setting unusable.
    QSettings(password.SettingsPath(), QSettings::IniFormat)
        .setValue(QStringLiteral("PeekPassword/Iterations"), trainer::kPeekPasswordMaxRounds + 1);
    Fixture fixture;
    fixture.Start();
    fixture.answerer.AnswerInput(QStringLiteral("Čaj o piatej"));
    fixture.Click("Command5");
    // Only a message appears, and no input box comes before it. The damage is found before the
    // password is asked for, and the message names the settings file with the platform's
    // separators.
    QCOMPARE(fixture.answerer.seen.size(), 1);
    QCOMPARE(fixture.answerer.seen[0].kind, QStringLiteral("message"));
    QCOMPARE(fixture.answerer.seen[0].text,
             QStringLiteral("Heslo pre pomoc sa nedá overiť: jeho nastavenie v súbore „%1“ je poškodené. Učiteľ ho "
                            "nastaví znova príkazom „dbtool peek-password“.")
                 .arg(QDir::toNativeSeparators(password.SettingsPath())));
    QVERIFY(!fixture.Shown("odpoved"));
}

void TrainerEditingTest::peekOnALessonWithItsOwnPassword_data()
{
    // An empty entry stands for Cancel. The rows check that neither the user's password, nor the
    // default, nor the lesson's password in capitals opens the lesson.
    QTest::addColumn<QString>("typed");  // empty: Cancel
    QTest::addColumn<bool>("shown");
    QTest::newRow("the lesson's password") << "Pes a mačka" << true;
    QTest::newRow("the user's own password") << "Čaj o piatej" << false;
    QTest::newRow("the default password") << "tabun" << false;
    QTest::newRow("in capitals") << "PES A MAČKA" << false;
    QTest::newRow("cancel") << "" << false;
}

// A lesson with its own password is opened by that password only, typed unseen; the user's setting
// and the well-known default have no say over it.
void TrainerEditingTest::peekOnALessonWithItsOwnPassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    // A user password is set here, so that both it and the default can be shown to have no effect
    // on this lesson.
    const QString problem = SetUserPassword(QStringLiteral("Čaj o piatej"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    Fixture fixture;
    const QString lesson = fixture.Vocabulary(QStringLiteral("zvieratá.ang"), ThreeWords());
    // Stores a password in the lesson file itself, which is then opened through the file dialog.
    files::SetLessonPassword(lesson, QStringLiteral("Pes a mačka"));
    fixture.Start();
    fixture.OpenThroughDialog(lesson);
    fixture.Click("Command7");
    fixture.answerer.Clear();
    // An empty entry makes the answerer cancel the input box instead of typing.
    if (typed.isEmpty())
        fixture.answerer.CancelInput();
    else
        fixture.answerer.AnswerInput(typed);
    fixture.Click("Command5");
    QCOMPARE(fixture.answerer.seen.size(), 1);  // the input box, and no message after it
    QCOMPARE(fixture.answerer.seen[0].kind, QStringLiteral("input"));
    QCOMPARE(fixture.answerer.seen[0].text, kPrompt);
    QVERIFY(fixture.answerer.seen[0].masked);
    QCOMPARE(fixture.Shown("odpoved"), shown);
    QCOMPARE(fixture.Shown("Command12"), shown);
}

// Another lesson without a password still takes the user's setting; a password given to the open
// lesson meanwhile (by the database tool) counts at the next "Pomoc", and one removed frees it again.
void TrainerEditingTest::lessonPasswordIsReadEachTime()
{
    const QString problem = SetUserPassword(QStringLiteral("Čaj o piatej"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    Fixture fixture;
    const QString locked = fixture.Vocabulary(QStringLiteral("zamknutá.ang"), ThreeWords());
    files::SetLessonPassword(locked, QStringLiteral("Pes a mačka"));
    const QString open = fixture.Vocabulary(QStringLiteral("voľná.ang"), ThreeWords());
    fixture.Start();
    // Each peek hides the answer first, queues the typed password, asks with Command5 and reports
    // whether the answer box is now shown.
    const auto peek = [&](const QString& typed) {
        fixture.Click("Command12");  // hidden first, so that each peek shows afresh
        fixture.answerer.AnswerInput(typed);
        fixture.Click("Command5");
        return fixture.Shown("odpoved");
    };
    fixture.OpenThroughDialog(locked);
    // On the locked lesson only the lesson's password works. On the open lesson only the user's
    // password works.
    QVERIFY(!peek(QStringLiteral("Čaj o piatej")));
    QVERIFY(peek(QStringLiteral("Pes a mačka")));
    fixture.OpenThroughDialog(open);
    QVERIFY(!peek(QStringLiteral("Pes a mačka")));
    QVERIFY(peek(QStringLiteral("Čaj o piatej")));
    // A password given to the lesson that is already open counts at the next peek, and the user's
    // password then stops working there.
    files::SetLessonPassword(open, QStringLiteral("Nové heslo"));
    QVERIFY(!peek(QStringLiteral("Čaj o piatej")));
    QVERIFY(peek(QStringLiteral("Nové heslo")));
    // Once the lesson password is removed, the user's password opens the lesson again.
    files::RemoveLessonPassword(open);
    QVERIFY(!peek(QStringLiteral("Nové heslo")));
    QVERIFY(peek(QStringLiteral("Čaj o piatej")));
    // None of these peeks produces a message.
    QVERIFY(fixture.answerer.Messages().isEmpty());
}

// A lesson password that cannot be checked opens nothing, and the teacher learns how to mend it.
void TrainerEditingTest::peekOnALessonWithADamagedPassword()
{
    Fixture fixture;
    const QString lesson = fixture.Vocabulary(QStringLiteral("zvieratá.ang"), ThreeWords());
    files::SetLessonPassword(lesson, QStringLiteral("Pes a mačka"));
    // Replaces the stored round count with text that is not a number, so the lesson password
    // cannot be checked.
    testsupport::ExecSql(lesson, {QStringLiteral("UPDATE LessonPassword SET Rounds = 'veľa'")});
    fixture.Start();
    fixture.OpenThroughDialog(lesson);
    fixture.answerer.Clear();
    // Two replies are queued, but only the message appears. No input box is shown at all, so
    // neither password gets a chance to open the answer.
    fixture.answerer.AnswerInput(QStringLiteral("Pes a mačka"));
    fixture.answerer.AnswerInput(QStringLiteral("tabun"));
    fixture.Click("Command5");
    QCOMPARE(fixture.answerer.seen.size(), 1);
    QCOMPARE(fixture.answerer.seen[0].kind, QStringLiteral("message"));
    QCOMPARE(fixture.answerer.seen[0].text,
             QStringLiteral("Heslo lekcie „zvieratá.ang“ sa nedá overiť: v súbore je poškodené. Učiteľ ho nastaví "
                            "znova alebo odstráni príkazom „dbtool lesson-password“."));
    QVERIFY(!fixture.Shown("odpoved"));
}

// A lesson that cannot be read may carry a password: "Pomoc" says why it cannot check, and the user's
// setting does not open it.
void TrainerEditingTest::peekOnALessonThatCannotBeRead()
{
    Fixture fixture;
    const QString lesson = fixture.StartWith(QStringLiteral("zvieratá.ang"), ThreeWords());
    // Moves the open lesson away, so its password cannot be read when Command5 is clicked.
    QVERIFY(QFile::rename(lesson, lesson + QStringLiteral(".preč")));
    fixture.answerer.Clear();
    fixture.answerer.AnswerInput(QStringLiteral("tabun"));
    fixture.Click("Command5");
    // Only a message appears, without a prompt. It starts with the fixed sentence, names the
    // lesson file, and leaves the answer hidden even though "tabun" was queued.
    QCOMPARE(fixture.answerer.seen.size(), 1);
    QCOMPARE(fixture.answerer.seen[0].kind, QStringLiteral("message"));
    QVERIFY2(fixture.answerer.seen[0].text.startsWith(QStringLiteral("Heslo lekcie sa nedá overiť.")),
             qPrintable(fixture.answerer.seen[0].text));
    QVERIFY2(fixture.answerer.seen[0].text.contains(QStringLiteral("zvieratá.ang")),
             qPrintable(fixture.answerer.seen[0].text));
    QVERIFY(!fixture.Shown("odpoved"));
}

// QTEST_MAIN creates the application object that the widgets need, and runs every private slot
// above as a test, in order, with its data rows.
QTEST_MAIN(TrainerEditingTest)
#include "test_trainer_editing.moc"
