// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's word list opened in Lexora: the preview of the lesson, and the lesson it makes.
#include "TrainerFixture.h"

#include "common/Translations.h"

#include "files/LessonPassword.h"
#include "files/WordFiles.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/PythonSheets.h"
#include "tests/support/SqlFixtures.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

using namespace trainertest;

namespace {

// Drives the whole trainer window through trainertest::Fixture. A word list is written to disk and
// chosen in the open dialog the fixture's answerer fakes, and the modal LessonPreview dialog is
// then examined and confirmed or cancelled. The helpers find the preview's controls by object
// name, so renaming a control in the dialog breaks these lookups. Confirming writes an .ang lesson
// beside the list, or where a save dialog points, after which Text6 holds the lesson's word count
// and Command7 asks the first question. The answerer records every dialog it was shown, and
// answers to questions and file dialogs are queued before the click that raises them.
const QStringList kWordListTypes = {QStringLiteral("Súbor Lexora"),
                                    QStringLiteral("Tabuľky (*.csv *.tsv *.txt *.ods *.xlsx)")};
const QByteArray kFromEnglish = "0\r\n3\r\n\r\n";  // the settings file: questions in English
// The exact question asked before an existing lesson is overwritten; tests compare the answerer's
// recorded questions with it.
const QString kReplace = QStringLiteral("Súbor „lekcia.ang“ už existuje. Nahradiť ho touto lekciou?");

// Twenty pairs as a Slovak spreadsheet saves them: ';' between the columns, a header row first.
const QList<QVariantList> kTwentyWords = {
    {"house", "dom"},    {"window", "okno"},  {"door", "dvere"},     {"table", "stôl"},     {"chair", "stolička"},
    {"bread", "chlieb"}, {"water", "voda"},   {"apple", "jablko"},   {"dog", "pes"},        {"cat", "mačka"},
    {"book", "kniha"},   {"school", "škola"}, {"teacher", "učiteľ"}, {"friend", "priateľ"}, {"sun", "slnko"},
    {"tree", "strom"},   {"flower", "kvet"},  {"milk", "mlieko"},    {"car", "auto"},       {"street", "ulica"},
};

// A point on the check box itself, whatever the width its layout gives the control.
constexpr QPoint kOnTheCheckBox(8, 8);

// Builds the header, then "first;second\r\n" for each row, all in UTF-8; an empty header gives a
// list without one, as listWithoutHeader uses.
QByteArray Csv(const QList<QVariantList>& rows, const QByteArray& header = "Angličtina;Slovenčina\r\n")
{
    QByteArray text = header;
    for (const QVariantList& row : rows)
        text += row.at(0).toString().toUtf8() + ';' + row.at(1).toString().toUtf8() + "\r\n";
    return text;
}

// Null until the preview exists, which is why callers wait with QTRY_VERIFY, and null again once
// it is closed and deleted.
QDialog* Preview(const Fixture& fixture)
{
    return fixture.window()->findChild<QDialog*>(QStringLiteral("LessonPreview"));
}

template <typename T>
T* Control(const Fixture& fixture, const char* name)
{
    QDialog* preview = Preview(fixture);
    // Null when no preview is open.
    return preview ? preview->findChild<T*>(QLatin1String(name)) : nullptr;
}

QStringList Row(const Fixture& fixture, int row)
{
    const auto* table = Control<QTableWidget>(fixture, "PairsTable");
    // Texts of both cells in the given row, which must exist in the table.
    return {table->item(row, 0)->text(), table->item(row, 1)->text()};
}

// Texts of every item in the preview's list widget with that object name, in order.
QStringList Items(const Fixture& fixture, const char* list)
{
    QStringList texts;
    const auto* widget = Control<QListWidget>(fixture, list);
    for (int i = 0; i < widget->count(); ++i)
        texts << widget->item(i)->text();
    return texts;
}

void ClickIn(const Fixture& fixture, const char* button)
{
    // Clicks at the centre of the named button in the preview.
    QTest::mouseClick(Control<QAbstractButton>(fixture, button), Qt::LeftButton);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class LessonPreviewTest : public QObject {
    Q_OBJECT

private:
    // Starts the trainer, writes the list and chooses it through "Otvoriť Lexora"; the preview shows.
    static QString OpenList(Fixture& fixture, const QString& name, const QByteArray& content)
    {
        // The list goes into the fixture's folder, so a lesson written beside it lands there too.
        const QString path = fixture.Path(name);
        testsupport::WriteFile(path, content);
        // Written before Start, so the trainer starts with questions in English.
        fixture.WriteSetup(kFromEnglish);
        fixture.Start();
        // The path is queued before Command8 opens the file dialog, which the answerer then
        // answers with it.
        fixture.answerer.ChooseFile(path);
        fixture.Click("Command8");
        return path;
    }

private slots:
    // As Lexora's start does, so that the readers' reasons come in Slovak.
    void initTestCase() { QVERIFY(common::InstallTranslation(QStringLiteral("files_sk"))); }

    void spreadsheetBecomesTheOpenLesson()
    {
        Fixture fixture;
        OpenList(fixture, QStringLiteral("lekcia.csv"), Csv(kTwentyWords));
        // Only the open dialog was shown, and its buttons must offer Lexora files and the
        // spreadsheet types.
        QCOMPARE(fixture.answerer.seen.size(), 1);
        QCOMPARE(fixture.answerer.seen.at(0).buttons, kWordListTypes);
        QTRY_VERIFY(Preview(fixture) && Preview(fixture)->isVisible());
        QVERIFY(Preview(fixture)->isModal());
        QCOMPARE(Control<QTableWidget>(fixture, "PairsTable")->rowCount(), 20);
        QCOMPARE(Row(fixture, 0), (QStringList{"house", "dom"}));
        QCOMPARE(Control<QLabel>(fixture, "CountLabel")->text(), QStringLiteral("Slov v lekcii: 20"));

        // QPointer turns null when the dialog is deleted, so the wait below shows that the preview
        // really went away and was not just hidden.
        QPointer<QDialog> preview = Preview(fixture);
        ClickIn(fixture, "OkButton");
        QTRY_VERIFY(!preview);
        const QString lesson = fixture.Path(QStringLiteral("lekcia.ang"));
        // The header row is left out: twenty rows, in file order.
        QCOMPARE(files::ReadRows(lesson), kTwentyWords);
        QVERIFY(!files::HasLessonPassword(lesson));
        QCOMPARE(fixture.Text("Text6"), QStringLiteral("20"));
        fixture.Click("Command7");
        // With questions in English, the first question is the first row's English word.
        QCOMPARE(fixture.Text("otazka"), QStringLiteral("house"));
        // No error or notice was shown along the way.
        QVERIFY(fixture.answerer.Messages().isEmpty());
    }

    // Lists written by other programs, as a teacher's spreadsheet writes them.
    void sheetsOfOtherProgramsOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("described");
        // clang-format off
        QTest::newRow("LibreOffice") << "lekcia.ods" << "ods" << "," << "utf-8" << "Zoznam slov „lekcia.ods“";
        QTest::newRow("Excel") << "lekcia.xlsx" << "xlsx" << "," << "utf-8" << "Zoznam slov „lekcia.xlsx“";
        QTest::newRow("CSV in Windows-1250") << "lekcia.csv" << "csv" << ";" << "cp1250"
            << "Zoznam slov „lekcia.csv“ (oddeľovač: bodkočiarka, kódovanie: Windows-1250)";
        QTest::newRow("tab-separated UTF-16") << "lekcia.txt" << "csv" << "\t" << "utf-16"
            << "Zoznam slov „lekcia.txt“ (oddeľovač: tabulátor, kódovanie: UTF-16)";
        // clang-format on
    }
    void sheetsOfOtherProgramsOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(QString, separator);
        QFETCH(QString, encoding);
        QFETCH(QString, described);
        Fixture fixture;
        QList<QStringList> rows = {{QStringLiteral("Angličtina"), QStringLiteral("Slovenčina")}};
        for (const QVariantList& pair : kTwentyWords)
            rows.append({pair.at(0).toString(), pair.at(1).toString()});
        const QString path = fixture.Path(name);
        QString error;
        // WriteSheet puts its reason in error, which is shown if it fails.
        QVERIFY2(testsupport::WriteSheet(path, format, rows, &error, separator, encoding), qPrintable(error));
        fixture.WriteSetup(kFromEnglish);
        fixture.Start();
        fixture.answerer.ChooseFile(path);
        fixture.Click("Command8");
        QTRY_VERIFY(Preview(fixture));
        // For delimited text the label names the detected separator and encoding; the spreadsheet
        // rows need neither.
        QCOMPARE(Control<QLabel>(fixture, "FileLabel")->text(), described);
        QVERIFY(Control<QCheckBox>(fixture, "HeaderBox")->isChecked());
        QCOMPARE(Control<QTableWidget>(fixture, "PairsTable")->rowCount(), 20);
        // Row 3 is the fourth pair, and its accented Slovak word must survive each encoding.
        QCOMPARE(Row(fixture, 3), (QStringList{"table", "stôl"}));
        ClickIn(fixture, "OkButton");
        QTRY_VERIFY(!Preview(fixture));
        QCOMPARE(files::ReadRows(fixture.Path(QStringLiteral("lekcia.ang"))), kTwentyWords);
        QCOMPARE(fixture.Text("Text6"), QStringLiteral("20"));
    }

    void existingLessonIsReplacedOnlyOnYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Nie") << false;
        QTest::newRow("Áno") << true;
    }
    void existingLessonIsReplacedOnlyOnYes()
    {
        QFETCH(bool, yes);
        Fixture fixture;
        // An eight-word lesson already sits where the list's lesson would go, so confirming raises
        // the replace question.
        const QString lesson = fixture.Vocabulary(QStringLiteral("lekcia.ang"), EightWords());
        const QByteArray before = Bytes(lesson);
        OpenList(fixture, QStringLiteral("lekcia.csv"), Csv(kTwentyWords));
        QTRY_VERIFY(Preview(fixture));
        QPointer<QDialog> preview = Preview(fixture);
        // Queued before the click; the answer is given when the question appears.
        fixture.answerer.AnswerQuestion(yes ? QMessageBox::Yes : QMessageBox::No);
        // After "Nie" the lesson may go elsewhere; the save dialog is cancelled here.
        if (!yes)
            fixture.answerer.CancelFile();
        ClickIn(fixture, "OkButton");
        QTRY_COMPARE(fixture.answerer.Questions(), QStringList{kReplace});
        if (yes) {
            QTRY_VERIFY(!preview);
            QCOMPARE(files::ReadRows(lesson), kTwentyWords);
            QCOMPARE(fixture.Text("Text6"), QStringLiteral("20"));
        } else {
            // After "Nie", a save dialog offers another place; the answerer cancels it, so the
            // preview stays open and nothing is written.
            QTRY_COMPARE(fixture.answerer.seen.size(), 3);  // the open dialog, the question, the save dialog
            QCOMPARE(fixture.answerer.seen.at(2).kind, QStringLiteral("file"));
            QVERIFY(preview && preview->isVisible());
            QCOMPARE(Bytes(lesson), before);
            // Text6 stays empty: no lesson was loaded.
            QCOMPARE(fixture.Text("Text6"), QString());
            // Cancelling the preview afterwards still leaves the old lesson untouched.
            ClickIn(fixture, "CancelButton");
            QTRY_VERIFY(!preview);
            QCOMPARE(Bytes(lesson), before);
            QCOMPARE(fixture.Text("Text6"), QString());
        }
    }

    void lessonMayGoElsewhere()
    {
        Fixture fixture;
        const QString lesson = fixture.Vocabulary(QStringLiteral("lekcia.ang"), EightWords());
        const QString elsewhere = fixture.Path(QStringLiteral("druha.ang"));
        OpenList(fixture, QStringLiteral("lekcia.csv"), Csv(kTwentyWords));
        QTRY_VERIFY(Preview(fixture));
        // "Nie" to replacing, then the save dialog is answered with druha.ang.
        fixture.answerer.AnswerQuestion(QMessageBox::No);
        fixture.answerer.ChooseFile(elsewhere);
        ClickIn(fixture, "OkButton");
        QTRY_VERIFY(!Preview(fixture));
        QCOMPARE(files::ReadRows(elsewhere), kTwentyWords);
        // The existing lesson keeps its eight words.
        QCOMPARE(files::ReadRows(lesson).size(), EightWords().size());
        QCOMPARE(fixture.Text("Text6"), QStringLiteral("20"));
    }

    void folderThatTakesNoFileAsksWhere()
    {
        Fixture fixture;
        const QString folder = fixture.Path(QStringLiteral("zdielane"));
        QVERIFY(QDir().mkdir(folder));
        const QString list = folder + QStringLiteral("/lekcia.csv");
        testsupport::WriteFile(list, Csv(kTwentyWords));
        // The list's folder becomes read-only, so the lesson cannot go beside the list.
        QVERIFY(QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString chosen = fixture.Path(QStringLiteral("moja.ang"));
        {
            // The ordinary user lasts until the block ends.
            const testsupport::OrdinaryUser user(fixture.Path(QStringLiteral(".")));  // root may write anywhere
            QVERIFY2(user.Problem().isEmpty(), qPrintable(user.Problem()));
            fixture.Start();
            fixture.answerer.ChooseFile(list);
            fixture.Click("Command8");
            QTRY_VERIFY(Preview(fixture));
            // Queued for the save dialog that the unwritable folder leads to.
            fixture.answerer.ChooseFile(chosen);
            ClickIn(fixture, "OkButton");
            QTRY_VERIFY(!Preview(fixture));
            // Two dialogs only: open, then save, with no replace question, since moja.ang is new.
            QCOMPARE(fixture.answerer.seen.size(), 2);
            QCOMPARE(fixture.answerer.seen.at(1).kind, QStringLiteral("file"));
            QVERIFY2(fixture.answerer.seen.at(1).title.startsWith(QStringLiteral("Kam uložiť lekciu?")),
                     qPrintable(fixture.answerer.seen.at(1).title));
            QCOMPARE(fixture.Text("Text6"), QStringLiteral("20"));
        }
        QCOMPARE(files::ReadRows(chosen), kTwentyWords);
        // Nothing was written into the read-only folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lekcia.csv")});
    }

    void cancelMakesNothing()
    {
        Fixture fixture;
        OpenList(fixture, QStringLiteral("lekcia.csv"), Csv(kTwentyWords));
        QTRY_VERIFY(Preview(fixture));
        QPointer<QDialog> preview = Preview(fixture);
        ClickIn(fixture, "CancelButton");
        QTRY_VERIFY(!preview);
        // Cancel writes no lesson and loads nothing.
        QVERIFY(!QFileInfo::exists(fixture.Path(QStringLiteral("lekcia.ang"))));
        QCOMPARE(fixture.Text("Text6"), QString());
    }

    void headerAndSwapChangeTheTable()
    {
        Fixture fixture;
        OpenList(fixture, QStringLiteral("lekcia.csv"), Csv(kTwentyWords));
        QTRY_VERIFY(Preview(fixture));
        auto* header = Control<QCheckBox>(fixture, "HeaderBox");
        auto* table = Control<QTableWidget>(fixture, "PairsTable");
        QVERIFY(header->isChecked());  // detected
        const QString englishFirst = Control<QLabel>(fixture, "ColumnsLabel")->text();

        // Clicked at kOnTheCheckBox so the click lands on the box itself and not on empty space in
        // a wide control.
        QTest::mouseClick(header, Qt::LeftButton, {}, kOnTheCheckBox);
        QVERIFY(!header->isChecked());
        // Unticked, the header line counts as a pair: 20 + 1 = 21 rows.
        QCOMPARE(table->rowCount(), 21);
        QCOMPARE(Row(fixture, 0), (QStringList{"Angličtina", "Slovenčina"}));
        QCOMPARE(Control<QLabel>(fixture, "CountLabel")->text(), QStringLiteral("Slov v lekcii: 21"));

        QTest::mouseClick(header, Qt::LeftButton, {}, kOnTheCheckBox);
        QCOMPARE(table->rowCount(), 20);
        // Swap exchanges the columns and changes the columns label with them; swapping twice
        // restores both.
        ClickIn(fixture, "SwapButton");
        QCOMPARE(Row(fixture, 0), (QStringList{"dom", "house"}));
        QVERIFY(Control<QLabel>(fixture, "ColumnsLabel")->text() != englishFirst);
        ClickIn(fixture, "SwapButton");
        QCOMPARE(Row(fixture, 0), (QStringList{"house", "dom"}));
        QCOMPARE(Control<QLabel>(fixture, "ColumnsLabel")->text(), englishFirst);

        // What is shown is what is stored.
        ClickIn(fixture, "SwapButton");
        // One swap is left in effect, so the stored lesson must hold the Slovak word first.
        ClickIn(fixture, "OkButton");
        QTRY_VERIFY(!Preview(fixture));
        const QList<QVariantList> rows = files::ReadRows(fixture.Path(QStringLiteral("lekcia.ang")));
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.first(), (QVariantList{"dom", "house"}));
    }

    void listWithoutHeader()
    {
        Fixture fixture;
        // Empty header: the first line is already a pair, so the box starts unticked.
        OpenList(fixture, QStringLiteral("slova.txt"), Csv(kTwentyWords, {}));
        QTRY_VERIFY(Preview(fixture));
        QVERIFY(!Control<QCheckBox>(fixture, "HeaderBox")->isChecked());
        QCOMPARE(Control<QTableWidget>(fixture, "PairsTable")->rowCount(), 20);
        QCOMPARE(Row(fixture, 0), (QStringList{"house", "dom"}));
    }

    void longListShowsItsFirstRows()
    {
        Fixture fixture;
        constexpr int kPairs = 250;
        QList<QVariantList> rows;
        for (int i = 1; i <= kPairs; ++i)
            rows.append({QStringLiteral("word %1").arg(i), QStringLiteral("slovo %1").arg(i)});
        OpenList(fixture, QStringLiteral("dlhy.csv"), Csv(rows));
        QTRY_VERIFY(Preview(fixture));
        // The table stops at 200 rows, while the label gives all 250.
        QCOMPARE(Control<QTableWidget>(fixture, "PairsTable")->rowCount(), 200);
        QCOMPARE(Control<QLabel>(fixture, "CountLabel")->text(),
                 QStringLiteral("Slov v lekcii: 250 (ukážka ukazuje prvých 200)"));
        ClickIn(fixture, "OkButton");
        QTRY_VERIFY(!Preview(fixture));
        // All 250 pairs are stored, not only the shown ones, and dlhy.csv gives dlhy.ang.
        QCOMPARE(files::ReadRows(fixture.Path(QStringLiteral("dlhy.ang"))), rows);
        QCOMPARE(fixture.Text("Text6"), QStringLiteral("250"));
    }

    void leftOutRowsAreListed()
    {
        Fixture fixture;
        // The header is row 1, row 2 has spaces around its words, row 3 has an empty Slovak side,
        // row 4 repeats row 2, and row 5 is a plain pair.
        OpenList(fixture, QStringLiteral("lekcia.csv"),
                 "Angličtina;Slovenčina\r\n"
                 "house ; dom\r\n"
                 "window;\r\n"
                 "house;dom\r\n"
                 "door;dvere\r\n");
        QTRY_VERIFY(Preview(fixture));
        // Two pairs remain: the trimmed house/dom and door/dvere.
        QCOMPARE(Control<QTableWidget>(fixture, "PairsTable")->rowCount(), 2);
        QCOMPARE(Row(fixture, 0), (QStringList{"house", "dom"}));
        QVERIFY(Control<QLabel>(fixture, "TrimmedLabel")->text().endsWith(QStringLiteral(": 2")));
        QCOMPARE(Items(fixture, "EmptySideList").size(), 1);
        QVERIFY2(Items(fixture, "EmptySideList").at(0).startsWith(QStringLiteral("riadok 3: ")),
                 qPrintable(Items(fixture, "EmptySideList").join(u'\n')));
        // Once row 2 is trimmed it equals row 4, so row 4 is reported as a repeat.
        QCOMPARE(Items(fixture, "RepeatList").size(), 1);
        QVERIFY2(Items(fixture, "RepeatList").at(0).startsWith(QStringLiteral("riadok 4: ")),
                 qPrintable(Items(fixture, "RepeatList").join(u'\n')));
    }

    void likelyMisspellingIsHinted()
    {
        Fixture fixture;
        // No header here, so the hint names row 1, the first line of the file.
        OpenList(fixture, QStringLiteral("lekcia.csv"), "hause;dom\r\nhouse;domov\r\n");
        QTRY_VERIFY(Preview(fixture));
        const QStringList flags = Items(fixture, "SpellingList");
        QCOMPARE(flags, QStringList{QStringLiteral("riadok 1: hause (angličtina)")});
        // A hint, never a refusal.
        QVERIFY(Control<QPushButton>(fixture, "OkButton")->isEnabled());
    }

    void passwordIsSetOnTheLesson()
    {
        Fixture fixture;
        OpenList(fixture, QStringLiteral("lekcia.csv"), Csv(kTwentyWords));
        QTRY_VERIFY(Preview(fixture));
        auto* password = Control<QLineEdit>(fixture, "PasswordEdit");
        auto* again = Control<QLineEdit>(fixture, "PasswordRepeatEdit");
        auto* ok = Control<QPushButton>(fixture, "OkButton");
        // With only the first field filled the fields differ, so OK is disabled and the hint
        // shows.
        QTest::keyClicks(password, QStringLiteral("tajne"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QVERIFY(!password->displayText().contains(QStringLiteral("tajne")));
        QVERIFY(!ok->isEnabled());
        QVERIFY(Control<QLabel>(fixture, "PasswordHint")->isVisible());
        QTest::keyClicks(again, QStringLiteral("tajne"));
        QCOMPARE(again->echoMode(), QLineEdit::Password);
        // Matching fields enable OK and hide the hint.
        QVERIFY(ok->isEnabled());
        QVERIFY(!Control<QLabel>(fixture, "PasswordHint")->isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY(!Preview(fixture));
        const QString lesson = fixture.Path(QStringLiteral("lekcia.ang"));
        QVERIFY(files::HasLessonPassword(lesson));
        QVERIFY(files::LessonPasswordMatches(lesson, QStringLiteral("tajne")));
        // The match is exact: a trailing space fails.
        QVERIFY(!files::LessonPasswordMatches(lesson, QStringLiteral("tajne ")));
    }

    void unreadableListIsReported()
    {
        Fixture fixture;
        // A zip file cut short, as a broken download leaves it.
        OpenList(fixture, QStringLiteral("lekcia.xlsx"), QByteArray("PK\x03\x04\x14\x00\x00\x00", 8));
        // One message and no preview: the failure stops before any lesson is made.
        QTRY_COMPARE(fixture.answerer.Messages().size(), 1);
        QVERIFY2(
            fixture.answerer.Messages().at(0).startsWith(QStringLiteral("Súbor „lekcia.xlsx“ sa nepodarilo prečítať.")),
            qPrintable(fixture.answerer.Messages().at(0)));
        // The reader's reason comes in Slovak because initTestCase installed the translation.
        QVERIFY2(fixture.answerer.Messages().at(0).contains(QStringLiteral("tabuľka je poškodená")),
                 qPrintable(fixture.answerer.Messages().at(0)));
        QVERIFY(!Preview(fixture));
        QVERIFY(!QFileInfo::exists(fixture.Path(QStringLiteral("lekcia.ang"))));
        QCOMPARE(fixture.Text("Text6"), QString());
    }

    void listGivenOnTheCommandLine()
    {
        Fixture fixture;
        // An upper-case .TSV suffix and a space in the name; the lesson becomes "Lekcia 3.ang".
        const QString list = fixture.Path(QStringLiteral("Lekcia 3.TSV"));
        testsupport::WriteFile(list, "house\tdom\r\nwindow\tokno\r\n");
        fixture.Start();
        // The list is opened directly, as a list from the command line is, with no open dialog
        // involved.
        fixture.window()->OpenFile(list);
        QTRY_VERIFY(Preview(fixture));
        ClickIn(fixture, "OkButton");
        QTRY_VERIFY(!Preview(fixture));
        QCOMPARE(files::ReadRows(fixture.Path(QStringLiteral("Lekcia 3.ang"))).size(), 2);
        QCOMPARE(fixture.Text("Text6"), QStringLiteral("2"));
    }
};

QTEST_MAIN(LessonPreviewTest)
#include "test_lesson_preview.moc"
