// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/DataControl.h"
#include "files/WordFiles.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/SqlFixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

using common::DataControl;
using common::DataError;
using common::RecordsetType;
using testsupport::ColumnValues;

namespace {

// Runs the opening sequence a window runs for a chosen file.
void OpenTable(DataControl& data, const QString& path, const QString& table = QStringLiteral("Anglictina"))
{
    // The first Refresh runs while RecordSource may still name the previous file's table;
    // openingSequence checks that this doesn't stop the opening.
    data.SetDatabaseName(path);
    data.Refresh();
    data.SetRecordSource(table);
    data.SetRecordsetType(RecordsetType::Table);
    data.Refresh();
}

// Another program's connection to a file, through SQLite itself; every result is SQLite's code.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path)
        : opened_(sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr))
    {}
    // The handle is closed even after a failed open, as SQLite asks.
    ~OtherProgram() { sqlite3_close(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    int Exec(const char* sql)
    {
        return opened_ == SQLITE_OK ? sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) : opened_;
    }

private:
    sqlite3* db_ = nullptr;
    int opened_;
};

// Replaces a box's text as the user does by typing or pasting; key clicks carry Latin-1 only.
void Type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    // Replacing the text through insert counts as typing here, unlike setText, which
    // textNotTypedIsNotStored shows is not stored.
    box->insert(text);
}

QByteArray Fingerprint(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

class TestDataControl : public QObject {
    Q_OBJECT

private:
    // dir_ lives as long as the test object; the control and boxes are made afresh for each test
    // as children of window_.
    QTemporaryDir dir_;
    QString vocabulary_;
    QWidget window_;
    DataControl* data_ = nullptr;
    QLineEdit* question_ = nullptr;
    QLineEdit* answer_ = nullptr;

    QString MakeVocabulary(const QString& name, const QList<QVariantList>& rows)
    {
        const QString path = dir_.filePath(name);
        // Removed first, since init runs before every test and earlier tests change the file; each
        // test starts from the three rows.
        QFile::remove(path);
        files::CreateFile(path, files::FileKind::Vocabulary);
        files::ImportRows(path, rows);
        return path;
    }

    void OpenAndBind(const QString& path)
    {
        OpenTable(*data_, path);
        data_->SetDataField(question_, QStringLiteral("anglicky"));
        data_->SetDataField(answer_, QStringLiteral("cesky"));
    }

    QStringList Shown() const { return {question_->text(), answer_->text()}; }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        // The third row's answer is Null, which nullShowsEmptyAndStaysNull and the end-of-table
        // tests rely on.
        vocabulary_ =
            MakeVocabulary(QStringLiteral("lekcia.ang"), {{"dog", "pes"}, {"cat", "mačka"}, {"house", QVariant()}});
        // Named "datPublishers" so that findChild on the window finds it by that name.
        data_ = new DataControl(QStringLiteral("datPublishers"), &window_);
        question_ = new QLineEdit(&window_);
        answer_ = new QLineEdit(&window_);
    }

    void cleanup()
    {
        // Deleted after each test, so the window doesn't collect the objects of earlier tests.
        delete data_;
        delete question_;
        delete answer_;
    }

    void propertiesReadableByName()
    {
        OpenTable(*data_, vocabulary_);
        QCOMPARE(window_.findChild<QObject*>(QStringLiteral("datPublishers")), data_);
        QCOMPARE(data_->property("DatabaseName").toString(), vocabulary_);
        QCOMPARE(data_->property("RecordSource").toString(), QStringLiteral("Anglictina"));
        // The Table recordset type reads back as 0 through the property system.
        QCOMPARE(data_->property("RecordsetType").toInt(), 0);
    }

    void openingSequence_data()
    {
        QTest::addColumn<bool>("previousFile");
        QTest::newRow("from an empty record source") << false;
        QTest::newRow("still naming the previous file's table") << true;
    }
    void openingSequence()
    {
        QFETCH(bool, previousFile);
        if (previousFile) {
            OpenAndBind(MakeVocabulary(QStringLiteral("earlier.ang"), {{"one", "jeden"}, {"two", "dva"}}));
            // Moved to the second record, so a position kept from the earlier file would show
            // "two" below.
            data_->MoveNext();
            QCOMPARE(Shown(), QStringList({"two", "dva"}));
        }
        OpenAndBind(vocabulary_);
        // Opening the new file starts at its first record.
        QCOMPARE(Shown(), QStringList({"dog", "pes"}));
        QCOMPARE(data_->DatabaseName(), vocabulary_);
    }

    void namesMatchInAnyLetterCase()
    {
        const QString path = dir_.filePath(QStringLiteral("upper.ang"));
        // Table and column names here differ in case from those the control is given; it must
        // match them and store through the upper-case column.
        testsupport::ExecSql(path,
                             {"CREATE TABLE anglictina (ANGLICKY TEXT, CESKY TEXT)",
                              "INSERT INTO anglictina VALUES ('tree', 'strom'), ('sun', 'slnko')"});
        OpenAndBind(path);
        QCOMPARE(Shown(), QStringList({"tree", "strom"}));
        Type(answer_, QStringLiteral("stromček"));
        data_->MoveNext();
        QCOMPARE(Shown(), QStringList({"sun", "slnko"}));
        QCOMPARE(testsupport::ColumnValues(path, "SELECT CESKY FROM anglictina ORDER BY rowid"),
                 QVariantList({"stromček", "slnko"}));
    }

    void nullShowsEmptyAndStaysNull()
    {
        OpenAndBind(vocabulary_);
        data_->MoveNext();
        data_->MoveNext();
        QCOMPARE(Shown(), QStringList({"house", ""}));
        // Leaving the Null record without typing must not write empty text over the Null.
        data_->MovePrevious();  // an untouched Null is not turned into empty text
        QVERIFY(ColumnValues(vocabulary_, "SELECT Cesky FROM Anglictina WHERE Anglicky = 'house'").value(0).isNull());
    }

    void movesStopAtBothEnds()
    {
        OpenAndBind(vocabulary_);
        QVERIFY(data_->MoveNext());
        QVERIFY(data_->MoveNext());
        // A move onto the place past the last record still returns true; only a move from there
        // returns false.
        QVERIFY(data_->MoveNext());  // past the last record: no current record, empty boxes
        QVERIFY(data_->IsAfterLast());
        QVERIFY(!data_->HasCurrentRecord());
        QCOMPARE(Shown(), QStringList({"", ""}));
        QVERIFY(!data_->MoveNext());
        QVERIFY(data_->IsAfterLast());
        QVERIFY(data_->MovePrevious());
        QCOMPARE(Shown(), QStringList({"house", ""}));

        QVERIFY(data_->MoveFirst());
        // Likewise, MovePrevious from the first record returns true and lands before the first.
        QVERIFY(data_->MovePrevious());  // before the first record
        QVERIFY(data_->IsBeforeFirst());
        QCOMPARE(Shown(), QStringList({"", ""}));
        QVERIFY(!data_->MovePrevious());
        QVERIFY(data_->MoveNext());
        QCOMPARE(Shown(), QStringList({"dog", "pes"}));
    }

    void nowhereToGo_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("nothing open") << false;
        QTest::newRow("empty table") << true;
    }
    void nowhereToGo()
    {
        QFETCH(bool, open);
        if (open)
            OpenAndBind(MakeVocabulary(QStringLiteral("empty.ang"), {}));
        QVERIFY(!data_->HasCurrentRecord());
        QCOMPARE(Shown(), QStringList({"", ""}));
        QVERIFY(!data_->MoveNext());
        QVERIFY(!data_->MovePrevious());
        QVERIFY(!data_->MoveFirst());
        QVERIFY(!data_->Delete());
        // AddNew succeeds only when a table is open.
        QCOMPARE(data_->AddNew(), open);
    }

    void editIsStoredWhenTheRecordChanges()
    {
        OpenAndBind(vocabulary_);
        // Typed text is not stored until the record changes.
        QTest::keyClicks(answer_, QStringLiteral("ko"));
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Cesky FROM Anglictina WHERE rowid = 1"), QVariantList({"pes"}));
        data_->MoveNext();
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Cesky FROM Anglictina WHERE rowid = 1"), QVariantList({"pesko"}));
        // Text that SQL would choke on is only ever a bound value.
        Type(question_, QStringLiteral("O'Brien'); DROP TABLE Anglictina; --"));
        data_->MovePrevious();
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Anglicky FROM Anglictina WHERE rowid = 2"),
                 QVariantList({"O'Brien'); DROP TABLE Anglictina; --"}));
        QCOMPARE(Shown(), QStringList({"dog", "pesko"}));
    }

    void missingFieldShowsNothing()
    {
        OpenAndBind(vocabulary_);
        // A missing field returns false and leaves the box empty; binding again with the name in
        // another case shows the value.
        QVERIFY(!data_->SetDataField(question_, QStringLiteral("nemecky")));
        QCOMPARE(Shown(), QStringList({"", "pes"}));
        QVERIFY(data_->SetDataField(question_, QStringLiteral("ANGLICKY")));
        QCOMPARE(Shown(), QStringList({"dog", "pes"}));
    }

    void rebindingStoresWhatWasTyped()
    {
        OpenAndBind(vocabulary_);
        Type(question_, QStringLiteral("doggy"));
        // Rebinding stores what was typed under the old field before the box shows the new field's
        // value.
        data_->SetDataField(question_, QStringLiteral("cesky"));
        QCOMPARE(question_->text(), QStringLiteral("pes"));
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Anglicky FROM Anglictina WHERE rowid = 1"), QVariantList({"doggy"}));
    }

    void newRecordIsStoredAtTheMove()
    {
        OpenAndBind(vocabulary_);
        // AddNew empties the boxes for the new record.
        data_->AddNew();
        QCOMPARE(Shown(), QStringList({"", ""}));
        QTest::keyClicks(question_, QStringLiteral("bird"));
        Type(answer_, QStringLiteral("vták"));
        data_->MovePrevious();  // the stored record is current, so this goes to the one before it
        QCOMPARE(Shown(), QStringList({"house", ""}));
        // The new record is the fourth row.
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Anglicky, Cesky FROM Anglictina WHERE rowid = 4"),
                 QVariantList({"bird", "vták"}));
    }

    void emptyNewRecordIsNotStored()
    {
        OpenAndBind(vocabulary_);
        data_->MoveNext();
        data_->AddNew();
        data_->MoveNext();  // goes on from where AddNew began
        QCOMPARE(Shown(), QStringList({"house", ""}));
        // The count stays at three: nothing was stored for the empty new record.
        QCOMPARE(ColumnValues(vocabulary_, "SELECT count(*) FROM Anglictina"), QVariantList{3});
    }

    void deletedValuesStayUntilTheNextMove()
    {
        OpenAndBind(vocabulary_);
        data_->MoveNext();
        // The deleted record's values stay shown, and a second Delete fails because no record is
        // current.
        data_->Delete();
        QCOMPARE(Shown(), QStringList({"cat", "mačka"}));
        QCOMPARE(ColumnValues(vocabulary_, "SELECT count(*) FROM Anglictina WHERE Anglicky = 'cat'"), QVariantList{0});
        QVERIFY(!data_->Delete());
        data_->MoveNext();
        QCOMPARE(Shown(), QStringList({"house", ""}));
        data_->MovePrevious();
        QCOMPARE(Shown(), QStringList({"dog", "pes"}));
        // Moving back skips over the deleted record, and two records remain.
        QCOMPARE(data_->RecordCount(), 2);
    }

    void longValueIsKeptWhole()
    {
        // The long text goes both into an answer and into a question, to be read and written back
        // whole in each column.
        const QString value = testsupport::LongText();
        const QString path = MakeVocabulary(QStringLiteral("dlhe.ang"), {{"dog", value}, {value, "mačka"}});
        OpenAndBind(path);
        QCOMPARE(answer_->text(), value);
        QVERIFY(data_->MoveNext());
        QCOMPARE(question_->text(), value);
        QVERIFY(data_->MoveNext());
        QVERIFY(data_->MovePrevious());
        QVERIFY(data_->MoveFirst());
        QCOMPARE(ColumnValues(path, "SELECT Cesky, Anglicky FROM Anglictina ORDER BY rowid"),
                 QVariantList({value, "dog", "mačka", value}));

        // Typed on, it is stored whole too.
        answer_->end(false);
        answer_->insert(QStringLiteral("!"));
        QVERIFY(data_->MoveNext());
        QCOMPARE(ColumnValues(path, "SELECT Cesky FROM Anglictina WHERE rowid = 1"), QVariantList({value + u'!'}));
    }

    void textNotTypedIsNotStored()
    {
        OpenAndBind(vocabulary_);
        // Set by the program, not typed by the user: the file keeps its own value.
        question_->setText(QStringLiteral("puppy"));
        QVERIFY(data_->MoveNext());
        // The move still succeeds; only the stored value is left untouched.
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Anglicky FROM Anglictina WHERE rowid = 1"), QVariantList({"dog"}));
    }

    void noRecordTakesNoTyping_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("past the last") << "after" << QStringList({"", ""});
        QTest::newRow("before the first") << "before" << QStringList({"", ""});
        // A deleted record keeps showing its values, while the other places show empty boxes.
        QTest::newRow("deleted") << "deleted" << QStringList({"dog", "pes"});
        QTest::newRow("empty table") << "empty" << QStringList({"", ""});
    }
    void noRecordTakesNoTyping()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, shown);
        if (where == QLatin1String("empty")) {
            OpenAndBind(MakeVocabulary(QStringLiteral("prazdne.ang"), {}));
        } else {
            OpenAndBind(vocabulary_);
            if (where == QLatin1String("after")) {
                // Each move must succeed until the place past the last record is reached.
                while (!data_->IsAfterLast())
                    QVERIFY(data_->MoveNext());
            } else if (where == QLatin1String("before")) {
                QVERIFY(data_->MovePrevious());
            } else {
                QVERIFY(data_->Delete());
            }
        }
        QVERIFY(!data_->HasCurrentRecord());
        // Keys sent to read-only boxes change nothing.
        QTest::keyClicks(question_, QStringLiteral("bird"));
        QTest::keyClicks(answer_, QStringLiteral("vtak"));
        QCOMPARE(Shown(), shown);
        QVERIFY(question_->isReadOnly() && answer_->isReadOnly());

        // A new record takes typing again, and stores it.
        QVERIFY(data_->AddNew());
        QTest::keyClicks(question_, QStringLiteral("bird"));
        // Update stores the new record without a move.
        QVERIFY(data_->Update());
        // DatabaseName is used since the empty case opened a different file.
        QCOMPARE(ColumnValues(data_->DatabaseName(), "SELECT count(*) FROM Anglictina WHERE Anglicky = 'bird'"),
                 QVariantList{1});
    }

    void boxOfItsOwnReadOnlyStaysSo()
    {
        // A box made read-only before binding stays so; the control only makes writable again the
        // boxes it made read-only.
        question_->setReadOnly(true);
        OpenAndBind(vocabulary_);
        QVERIFY(question_->isReadOnly());
        QVERIFY(!answer_->isReadOnly());
        while (!data_->IsAfterLast())
            QVERIFY(data_->MoveNext());
        QVERIFY(question_->isReadOnly() && answer_->isReadOnly());
        QVERIFY(data_->MovePrevious());
        QVERIFY(question_->isReadOnly());
        QVERIFY(!answer_->isReadOnly());
    }

    void badFileKeepsTheOpenOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // null: nothing is made at that path
        QTest::addColumn<bool>("directory");
        QTest::newRow("missing") << "missing.ang" << QByteArray() << false;
        QTest::newRow("empty file") << "empty.ang" << QByteArray("") << false;
        QTest::newRow("text file") << "notes.ang" << QByteArray("dog;pes\r\ncat;mačka\r\n") << false;
        // Filled by a fixed formula, so the bytes are the same each run.
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<char>((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << "noise.ang" << noise << false;
        QTest::newRow("directory") << "folder.ang" << QByteArray() << true;
        QTest::newRow("no table") << "other.ang" << QByteArray() << false;
    }
    void badFileKeepsTheOpenOne()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, directory);
        const QString path = dir_.filePath(name);
        if (directory)
            QVERIFY(QDir(dir_.path()).mkdir(name));
        else if (name == QLatin1String("other.ang"))
            testsupport::ExecSql(path, {"CREATE TABLE zamestnanci (\"1\" TEXT)"});
        else if (!content.isNull())
            testsupport::WriteFile(path, content);

        OpenAndBind(vocabulary_);
        data_->MoveNext();
        // The directory listing and the file's fingerprint are kept, to show the failed open adds,
        // removes and changes nothing.
        const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QByteArray fingerprint = Fingerprint(path);

        // The failed open must throw and leave the earlier file open at its record, cat.
        QVERIFY_THROWS_EXCEPTION(DataError, OpenTable(*data_, path));

        QCOMPARE(data_->DatabaseName(), vocabulary_);
        QCOMPARE(data_->RecordSource(), QStringLiteral("Anglictina"));
        QCOMPARE(Shown(), QStringList({"cat", "mačka"}));
        data_->MoveNext();
        QCOMPARE(Shown(), QStringList({"house", ""}));
        // The bad file is left exactly as it was, and a missing one is not made.
        QCOMPARE(Fingerprint(path), fingerprint);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }

    void failureWithNothingOpenKeepsTheName()
    {
        // The file does not exist yet.
        const QString path = dir_.filePath(QStringLiteral("later.ang"));
        try {
            OpenTable(*data_, path);
            QFAIL("a missing file opened");
        } catch (const DataError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("later.ang")), qPrintable(error.message()));
        }
        // Nothing was open to go back to, so a later Refresh finds the file once it exists.
        QCOMPARE(data_->DatabaseName(), path);
        // Once the file is there, the name kept from the failed open is enough for Refresh.
        QVERIFY(QFile::copy(vocabulary_, path));
        data_->Refresh();
        QVERIFY(data_->IsOpen());
    }

    void tableNameIsMatchedAgainstTheSchema()
    {
        // A name that is not a table in the schema throws instead of running as SQL; the table
        // keeps its three rows.
        QVERIFY_THROWS_EXCEPTION(DataError,
                                 OpenTable(*data_, vocabulary_, QStringLiteral("Anglictina; DROP TABLE Anglictina")));
        QCOMPARE(ColumnValues(vocabulary_, "SELECT count(*) FROM Anglictina"), QVariantList{3});
    }

    void lockedFileIsRetriedForAMoment()
    {
        OpenAndBind(vocabulary_);
        QSignalSpy failures(data_, &DataControl::StoreFailed);
        Type(answer_, QStringLiteral("psík"));
        // Another program writes to the file for a moment; the edit waits for it instead of failing.
        std::promise<int> locked;
        // The other thread's BEGIN result comes through the promise, so the move is tried only
        // once the lock is held.
        std::future<int> lockTaken = locked.get_future();
        int committed = -1;
        {
            // The jthread joins at the end of the block, so committed is read only after the other
            // thread finished.
            std::jthread other([&, path = vocabulary_] {
                OtherProgram program(path);
                const int taken =
                    program.Exec("BEGIN EXCLUSIVE; UPDATE Anglictina SET Anglicky = 'dog' WHERE rowid = 1");
                locked.set_value(taken);
                if (taken == SQLITE_OK) {
                    // The lock is held for 400 ms; the move must wait that out instead of failing.
                    std::this_thread::sleep_for(std::chrono::milliseconds(400));
                    committed = program.Exec("COMMIT");
                }
            });
            QCOMPARE(lockTaken.get(), SQLITE_OK);  // the other program holds the file now
            data_->MoveNext();
        }
        QCOMPARE(committed, SQLITE_OK);
        QCOMPARE(failures.count(), 0);
        // The edit was stored once the other program committed, with no failure reported.
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Cesky FROM Anglictina WHERE rowid = 1"), QVariantList({"psík"}));
    }

    void editThatCannotBeStoredIsReported_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("newRecord");  // else an edit of the second record
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("next") << "next" << false << QStringList{"cat", "mačička"};
        QTest::newRow("previous") << "previous" << false << QStringList{"cat", "mačička"};
        QTest::newRow("first") << "first" << false << QStringList{"cat", "mačička"};
        QTest::newRow("add new") << "add" << false << QStringList{"cat", "mačička"};
        QTest::newRow("new record, next") << "next" << true << QStringList{"bird", "vták"};
        QTest::newRow("new record, previous") << "previous" << true << QStringList{"bird", "vták"};
    }

    // A store the file refuses is reported, and the move does not happen: the record and the typed text
    // stay, to be stored by the same move once the file takes it.
    void editThatCannotBeStoredIsReported()
    {
        QFETCH(QString, move);
        QFETCH(bool, newRecord);
        QFETCH(QStringList, typed);
        // Returns the bool of the chosen move; "add" falls through to AddNew.
        const auto moveOn = [this, &move] {
            if (move == QLatin1String("next"))
                return data_->MoveNext();
            if (move == QLatin1String("previous"))
                return data_->MovePrevious();
            if (move == QLatin1String("first"))
                return data_->MoveFirst();
            return data_->AddNew();
        };
        OpenAndBind(vocabulary_);
        QVERIFY(data_->MoveNext());
        // In the newRecord rows the text goes into a fresh record started after cat.
        if (newRecord)
            QVERIFY(data_->AddNew());
        Type(question_, typed[0]);
        Type(answer_, typed[1]);
        QSignalSpy failures(data_, &DataControl::StoreFailed);
        {
            OtherProgram other(vocabulary_);
            QCOMPARE(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // others may read, none may write
            // The move must fail while the other program holds the write lock.
            QVERIFY(!moveOn());
            QCOMPARE(other.Exec("ROLLBACK"), SQLITE_OK);
        }
        QCOMPARE(failures.count(), 1);
        // The exact Slovak message, with the file's path in it.
        QCOMPARE(failures.at(0).at(0).toString(),
                 QStringLiteral("Zmenu sa nepodarilo uložiť do súboru „%1“: súbor práve používa iný program")
                     .arg(vocabulary_));
        // The typed text stays, the record stays current and the box stays writable, but nothing
        // reached the file.
        QCOMPARE(Shown(), typed);
        QVERIFY(data_->HasCurrentRecord());
        QVERIFY(!question_->isReadOnly());
        QCOMPARE(ColumnValues(vocabulary_,
                              QStringLiteral("SELECT count(*) FROM Anglictina WHERE Cesky = '%1'").arg(typed[1])),
                 QVariantList{0});

        // The same move succeeds once the lock is gone, without a second report.
        QVERIFY(moveOn());
        QCOMPARE(failures.count(), 1);
        QCOMPARE(ColumnValues(vocabulary_,
                              QStringLiteral("SELECT Anglicky FROM Anglictina WHERE Cesky = '%1'").arg(typed[1])),
                 QVariantList{typed[0]});
        QCOMPARE(ColumnValues(vocabulary_, QStringLiteral("SELECT count(*) FROM Anglictina")),
                 QVariantList{newRecord ? 4 : 3});
    }

    void editOfARecordDeletedMeanwhileIsKept_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept") << true;
        QTest::newRow("dropped") << false;
    }

    // Another program deleted the record being edited: that is said, and the typed text stays as a new
    // record that the next move stores and Delete drops.
    void editOfARecordDeletedMeanwhileIsKept()
    {
        QFETCH(bool, keep);
        OpenAndBind(vocabulary_);
        Type(answer_, QStringLiteral("psík"));
        {
            OtherProgram other(vocabulary_);
            // The other program deletes the record whose answer was just typed.
            QCOMPARE(other.Exec("DELETE FROM Anglictina WHERE Anglicky = 'dog'"), SQLITE_OK);
        }
        QSignalSpy failures(data_, &DataControl::StoreFailed);
        QVERIFY(!data_->MoveNext());
        QCOMPARE(failures.count(), 1);
        const QString message = failures.at(0).at(0).toString();
        QVERIFY2(message.contains(vocabulary_) && message.contains(QStringLiteral("vymazal iný program")),
                 qPrintable(message));
        // The record's question and the typed answer stay shown, and a record is still current.
        QCOMPARE(Shown(), QStringList({"dog", "psík"}));
        QVERIFY(data_->HasCurrentRecord());
        if (keep) {
            // Kept: the next move stores the typed text as a new record without another report.
            QVERIFY(data_->MoveNext());
        } else {
            // Dropped: Delete discards the typed record, and the next move goes on to cat.
            QVERIFY(data_->Delete());
            QVERIFY(data_->MoveNext());
            QCOMPARE(Shown(), QStringList({"cat", "mačka"}));
        }
        QCOMPARE(failures.count(), 1);
        QCOMPARE(ColumnValues(vocabulary_, QStringLiteral("SELECT Cesky FROM Anglictina WHERE Anglicky = 'dog'")),
                 keep ? QVariantList{"psík"} : QVariantList{});
        QCOMPARE(ColumnValues(vocabulary_, QStringLiteral("SELECT count(*) FROM Anglictina")),
                 QVariantList{keep ? 3 : 2});
    }

    void refusedWritesAreFailures()
    {
        OpenAndBind(vocabulary_);
        // Every write is refused: no file may grow, and a change begins by writing its journal.
        const testsupport::FileSizeLimit refusing(0);
        // Delete reports a refused write by throwing, and the record stays current and shown.
        try {
            data_->Delete();
            QFAIL("a delete the file refused was taken for done");
        } catch (const DataError& error) {
            QVERIFY2(error.message().contains(vocabulary_), qPrintable(error.message()));
        }
        QVERIFY(data_->HasCurrentRecord());
        QCOMPARE(Shown(), QStringList({"dog", "pes"}));
        QVERIFY(data_->MoveNext());
        QCOMPARE(Shown(), QStringList({"cat", "mačka"}));

        // The grid's writes go through a dynaset over the same table.
        data_->SetRecordSource(QStringLiteral("Anglictina"));
        data_->SetRecordsetType(RecordsetType::Dynaset);
        data_->Refresh();
        QSignalSpy failures(data_, &DataControl::StoreFailed);
        // InsertRow gives -1 and DeleteRow false; each reports through StoreFailed instead of
        // throwing.
        QCOMPARE(data_->InsertRow({{QStringLiteral("Anglicky"), QStringLiteral("bird")}}), -1);
        QVERIFY(!data_->DeleteRow(1));
        QCOMPARE(failures.count(), 2);
        for (const QList<QVariant>& failure : failures)
            QVERIFY2(failure.at(0).toString().contains(vocabulary_), qPrintable(failure.at(0).toString()));
        // Neither refused write changed the file.
        QCOMPARE(ColumnValues(vocabulary_, "SELECT count(*) FROM Anglictina"), QVariantList{3});
    }

    void damagedFileIsAFailureNotTheEnd()
    {
        QList<QVariantList> rows;
        // Two thousand rows, so the walk reads some records before it reaches the damaged part.
        for (int i = 0; i < 2000; ++i)
            rows << QVariantList{QStringLiteral("word %1").arg(i), QStringLiteral("slovo %1").arg(i)};
        const QString path = MakeVocabulary(QStringLiteral("damaged.ang"), rows);
        testsupport::DamageSecondHalf(path);
        OpenAndBind(path);
        QCOMPARE(Shown(), QStringList({"word 0", "slovo 0"}));
        int moves = 0;
        try {
            // The loop ends without a throw only when a move fails or reaches past the last
            // record, either of which would take the damage for the table's end.
            while (data_->MoveNext() && !data_->IsAfterLast())
                ++moves;
            QFAIL(qPrintable(QStringLiteral("the walk ended after %1 records as if the table ended there").arg(moves)));
        } catch (const DataError& error) {
            // The message holds the path and SQLite's word "malformed".
            QVERIFY2(error.message().contains(path) && error.message().contains(QStringLiteral("malformed")),
                     qPrintable(error.message()));
        }
        QVERIFY(moves > 0 && moves < rows.size());
        // Counting the records meets the damage too and throws.
        QVERIFY_THROWS_EXCEPTION(DataError, data_->RecordCount());
    }

    void readOnlyFileOpensForReading()
    {
        // Readable by all, writable by none.
        QVERIFY(QFile::setPermissions(vocabulary_,
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QByteArray fingerprint = Fingerprint(vocabulary_);
        {
            const testsupport::OrdinaryUser user(dir_.path());  // root may write a read-only file
            QVERIFY2(user.Problem().isEmpty(), qPrintable(user.Problem()));
            OpenAndBind(vocabulary_);
            QSignalSpy failures(data_, &DataControl::StoreFailed);
            Type(answer_, QStringLiteral("psík"));
            // The refused store is reported and the move doesn't happen; the typed text stays
            // shown.
            QVERIFY(!data_->MoveNext());
            QCOMPARE(Shown(), QStringList({"dog", "psík"}));
            QCOMPARE(failures.count(), 1);
            QVERIFY(failures.at(0).at(0).toString().contains(vocabulary_));
        }
        // The file is unchanged after the failed write.
        QCOMPARE(Fingerprint(vocabulary_), fingerprint);
    }

    void savedQueryAndQueryText()
    {
        const QString path = dir_.filePath(QStringLiteral("Slovnik.slo"));
        files::CreateFile(path, files::FileKind::Dictionary);
        files::ImportRows(path, {{"apple", "jablko"}, {"pear", "hruška"}});
        data_->SetDatabaseName(path);
        // The record source names a saved query; the base table is given in lower case and is
        // matched to the schema's spelling.
        data_->SetRecordSource(QStringLiteral("datum"));
        data_->SetBaseTable(QStringLiteral("anglictina"));
        data_->Refresh();
        QCOMPARE(data_->BaseTable(), QStringLiteral("Anglictina"));
        // The active SQL names the query with the schema's spelling, quoted.
        QVERIFY(data_->ActiveSql().contains(QStringLiteral("\"Datum\"")));

        // SetQuery takes the text shown as the record source, the SQL actually run with its
        // placeholder, and the values bound to it.
        data_->SetQuery(QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'h*'"),
                        QStringLiteral("SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina WHERE Cesky >= ?"),
                        {QStringLiteral("h")});
        data_->Refresh();
        QCOMPARE(data_->RecordSource(), QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'h*'"));
        // Row key 2 is pear's row; the field name is matched in any case.
        QCOMPARE(data_->WriteField(2, QStringLiteral("cesky"), QStringLiteral("hruška2")), common::FieldWrite::Written);
        QCOMPARE(ColumnValues(path, "SELECT Cesky FROM Anglictina WHERE rowid = 2"), QVariantList({"hruška2"}));
        // A row that is no longer there is not written, and says so.
        QSignalSpy failures(data_, &DataControl::StoreFailed);
        // A missing row key writes nothing and reports once through StoreFailed.
        QCOMPARE(data_->WriteField(99, QStringLiteral("cesky"), QStringLiteral("nič")), common::FieldWrite::RowGone);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(ColumnValues(path, "SELECT count(*) FROM Anglictina WHERE Cesky = 'nič'"), QVariantList{0});

        data_->SetRecordSource(QStringLiteral("SELECT * FROM NoSuchTable"));
        QVERIFY_THROWS_EXCEPTION(DataError, data_->Refresh());
        // A failed Refresh puts back the record source that was open before.
        QCOMPARE(data_->RecordSource(), QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'h*'"));
    }
};

QTEST_MAIN(TestDataControl)
#include "test_datacontrol.moc"
