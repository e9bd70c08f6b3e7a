#include "common/DataControl.h"
#include "tests/support/SqlFixtures.h"
#include "files/WordFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <chrono>
#include <thread>

using common::DataControl;
using common::DataError;
using common::RecordsetType;
using testsupport::ColumnValues;

namespace {

// Runs the opening sequence a window runs for a chosen file.
void OpenTable(DataControl& data, const QString& path, const QString& table = QStringLiteral("Anglictina"))
{
    data.SetDatabaseName(path);
    data.Refresh();
    data.SetRecordSource(table);
    data.SetRecordsetType(RecordsetType::Table);
    data.Refresh();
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
    QTemporaryDir dir_;
    QString vocabulary_;
    QWidget window_;
    DataControl* data_ = nullptr;
    QLineEdit* question_ = nullptr;
    QLineEdit* answer_ = nullptr;

    QString MakeVocabulary(const QString& name, const QList<QVariantList>& rows)
    {
        const QString path = dir_.filePath(name);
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
        vocabulary_ = MakeVocabulary(QStringLiteral("lekcia.ang"),
                                     {{"dog", "pes"}, {"cat", "mačka"}, {"house", QVariant()}});
        data_ = new DataControl(QStringLiteral("datPublishers"), &window_);
        question_ = new QLineEdit(&window_);
        answer_ = new QLineEdit(&window_);
    }

    void cleanup()
    {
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
            data_->MoveNext();
            QCOMPARE(Shown(), QStringList({"two", "dva"}));
        }
        OpenAndBind(vocabulary_);
        QCOMPARE(Shown(), QStringList({"dog", "pes"}));
        QCOMPARE(data_->DatabaseName(), vocabulary_);
    }

    void namesMatchInAnyLetterCase()
    {
        const QString path = dir_.filePath(QStringLiteral("upper.ang"));
        testsupport::ExecSql(path, {"CREATE TABLE anglictina (ANGLICKY TEXT, CESKY TEXT)",
                                    "INSERT INTO anglictina VALUES ('tree', 'strom'), ('sun', 'slnko')"});
        OpenAndBind(path);
        QCOMPARE(Shown(), QStringList({"tree", "strom"}));
        answer_->setText(QStringLiteral("stromček"));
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
        data_->MovePrevious();  // an untouched Null is not turned into empty text
        QVERIFY(ColumnValues(vocabulary_, "SELECT Cesky FROM Anglictina WHERE Anglicky = 'house'").value(0).isNull());
    }

    void movesStopAtBothEnds()
    {
        OpenAndBind(vocabulary_);
        data_->MoveNext();
        data_->MoveNext();
        data_->MoveNext();  // past the last record: no current record, empty boxes
        QVERIFY(data_->IsAfterLast());
        QVERIFY(!data_->HasCurrentRecord());
        QCOMPARE(Shown(), QStringList({"", ""}));
        QVERIFY_THROWS_EXCEPTION(DataError, data_->MoveNext());
        data_->MovePrevious();
        QCOMPARE(Shown(), QStringList({"house", ""}));

        data_->MoveFirst();
        data_->MovePrevious();  // before the first record
        QVERIFY(data_->IsBeforeFirst());
        QCOMPARE(Shown(), QStringList({"", ""}));
        QVERIFY_THROWS_EXCEPTION(DataError, data_->MovePrevious());
        data_->MoveNext();
        QCOMPARE(Shown(), QStringList({"dog", "pes"}));
    }

    void emptyTableHasNoRecordToMoveTo()
    {
        OpenAndBind(MakeVocabulary(QStringLiteral("empty.ang"), {}));
        QVERIFY(!data_->HasCurrentRecord());
        QCOMPARE(Shown(), QStringList({"", ""}));
        QVERIFY_THROWS_EXCEPTION(DataError, data_->MoveNext());
        QVERIFY_THROWS_EXCEPTION(DataError, data_->MovePrevious());
        QVERIFY_THROWS_EXCEPTION(DataError, data_->MoveFirst());
        QVERIFY_THROWS_EXCEPTION(DataError, data_->Delete());
    }

    void editIsStoredWhenTheRecordChanges()
    {
        OpenAndBind(vocabulary_);
        QTest::keyClicks(answer_, QStringLiteral("ko"));
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Cesky FROM Anglictina WHERE rowid = 1"), QVariantList({"pes"}));
        data_->MoveNext();
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Cesky FROM Anglictina WHERE rowid = 1"), QVariantList({"pesko"}));
        // Text that SQL would choke on is only ever a bound value.
        question_->setText(QStringLiteral("O'Brien'); DROP TABLE Anglictina; --"));
        data_->MovePrevious();
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Anglicky FROM Anglictina WHERE rowid = 2"),
                 QVariantList({"O'Brien'); DROP TABLE Anglictina; --"}));
        QCOMPARE(Shown(), QStringList({"dog", "pesko"}));
    }

    void rebindingStoresWhatWasTyped()
    {
        OpenAndBind(vocabulary_);
        question_->setText(QStringLiteral("doggy"));
        data_->SetDataField(question_, QStringLiteral("cesky"));
        QCOMPARE(question_->text(), QStringLiteral("pes"));
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Anglicky FROM Anglictina WHERE rowid = 1"), QVariantList({"doggy"}));
    }

    void newRecordIsStoredAtTheMove()
    {
        OpenAndBind(vocabulary_);
        data_->AddNew();
        QCOMPARE(Shown(), QStringList({"", ""}));
        QTest::keyClicks(question_, QStringLiteral("bird"));
        answer_->setText(QStringLiteral("vták"));  // key clicks carry ASCII only
        data_->MovePrevious();  // the stored record is current, so this goes to the one before it
        QCOMPARE(Shown(), QStringList({"house", ""}));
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
        QCOMPARE(ColumnValues(vocabulary_, "SELECT count(*) FROM Anglictina"), QVariantList({3}));
    }

    void deletedValuesStayUntilTheNextMove()
    {
        OpenAndBind(vocabulary_);
        data_->MoveNext();
        data_->Delete();
        QCOMPARE(Shown(), QStringList({"cat", "mačka"}));
        QCOMPARE(ColumnValues(vocabulary_, "SELECT count(*) FROM Anglictina WHERE Anglicky = 'cat'"), QVariantList({0}));
        answer_->setText(QStringLiteral("kocúr"));  // typed into a deleted record: nothing to store it in
        QVERIFY_THROWS_EXCEPTION(DataError, data_->Delete());
        data_->MoveNext();
        QCOMPARE(Shown(), QStringList({"house", ""}));
        data_->MovePrevious();
        QCOMPARE(Shown(), QStringList({"dog", "pes"}));
        QCOMPARE(data_->RecordCount(), 2);
    }

    void badFileKeepsTheOpenOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // null: nothing is made at that path
        QTest::addColumn<bool>("directory");
        QTest::newRow("missing") << "missing.ang" << QByteArray() << false;
        QTest::newRow("empty file") << "empty.ang" << QByteArray("") << false;
        QTest::newRow("text file") << "notes.ang" << QByteArray("dog;pes\r\ncat;mačka\r\n") << false;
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
        const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QByteArray fingerprint = Fingerprint(path);

        QVERIFY_THROWS_EXCEPTION(DataError, OpenTable(*data_, path));

        QCOMPARE(data_->DatabaseName(), vocabulary_);
        QCOMPARE(data_->RecordSource(), QStringLiteral("Anglictina"));
        QCOMPARE(Shown(), QStringList({"cat", "mačka"}));
        data_->MoveNext();
        QCOMPARE(Shown(), QStringList({"house", ""}));
        QCOMPARE(Fingerprint(path), fingerprint);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }

    void failureWithNothingOpenKeepsTheName()
    {
        const QString path = dir_.filePath(QStringLiteral("later.ang"));
        try {
            OpenTable(*data_, path);
            QFAIL("a missing file opened");
        } catch (const DataError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("later.ang")), qPrintable(error.message()));
        }
        // Nothing was open to go back to, so a later Refresh finds the file once it exists.
        QCOMPARE(data_->DatabaseName(), path);
        QVERIFY(QFile::copy(vocabulary_, path));
        data_->Refresh();
        QVERIFY(data_->IsOpen());
    }

    void tableNameIsMatchedAgainstTheSchema()
    {
        QVERIFY_THROWS_EXCEPTION(DataError, OpenTable(*data_, vocabulary_, QStringLiteral("Anglictina; DROP TABLE Anglictina")));
        QCOMPARE(ColumnValues(vocabulary_, "SELECT count(*) FROM Anglictina"), QVariantList({3}));
    }

    void lockedFileIsRetriedForAMoment()
    {
        OpenAndBind(vocabulary_);
        QSignalSpy failures(data_, &DataControl::StoreFailed);
        answer_->setText(QStringLiteral("psík"));
        // Another program writes to the file for a moment; the edit waits for it instead of failing.
        std::thread other([path = vocabulary_] {
            sqlite3* db = nullptr;
            sqlite3_open(path.toUtf8().constData(), &db);
            sqlite3_exec(db, "BEGIN EXCLUSIVE; UPDATE Anglictina SET Anglicky = 'dog' WHERE rowid = 1", nullptr, nullptr, nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        data_->MoveNext();
        other.join();
        QCOMPARE(failures.count(), 0);
        QCOMPARE(ColumnValues(vocabulary_, "SELECT Cesky FROM Anglictina WHERE rowid = 1"), QVariantList({"psík"}));
    }

    void editThatCannotBeStoredIsReported()
    {
        OpenAndBind(vocabulary_);
        QSignalSpy failures(data_, &DataControl::StoreFailed);
        sqlite3* other = nullptr;
        sqlite3_open(vocabulary_.toUtf8().constData(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);  // others may read, none may write
        answer_->setText(QStringLiteral("psík"));
        data_->MoveNext();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(failures.count(), 1);
        const QString message = failures.at(0).at(0).toString();
        QVERIFY2(message.contains(vocabulary_) && message.contains(QStringLiteral("locked")), qPrintable(message));
        QCOMPARE(Shown(), QStringList({"cat", "mačka"}));
    }

    void readOnlyFileOpensForReading()
    {
        QFile::setPermissions(vocabulary_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // Whoever may write any file (root, as in CI) still may not write an immutable one.
        const bool immutable = QFileInfo(vocabulary_).isWritable()
                               && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), vocabulary_}) == 0;
        const auto restore = qScopeGuard([&] {
            if (immutable)
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), vocabulary_});
        });
        if (QFileInfo(vocabulary_).isWritable())
            QSKIP("this user may write any file here, and chattr cannot make one immutable");
        const QByteArray fingerprint = Fingerprint(vocabulary_);
        OpenAndBind(vocabulary_);
        QSignalSpy failures(data_, &DataControl::StoreFailed);
        answer_->setText(QStringLiteral("psík"));
        data_->MoveNext();
        QCOMPARE(Shown(), QStringList({"cat", "mačka"}));
        QCOMPARE(failures.count(), 1);
        QVERIFY(failures.at(0).at(0).toString().contains(vocabulary_));
        QCOMPARE(Fingerprint(vocabulary_), fingerprint);
    }

    void savedQueryAndQueryText()
    {
        const QString path = dir_.filePath(QStringLiteral("Slovnik.slo"));
        files::CreateFile(path, files::FileKind::Dictionary);
        files::ImportRows(path, {{"apple", "jablko"}, {"pear", "hruška"}});
        data_->SetDatabaseName(path);
        data_->SetRecordSource(QStringLiteral("datum"));
        data_->Refresh();
        QCOMPARE(data_->BaseTable(), QStringLiteral("Anglictina"));
        QVERIFY(data_->ActiveSql().contains(QStringLiteral("\"Datum\"")));

        data_->SetQuery(QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'h*'"),
                        QStringLiteral("SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina WHERE Cesky >= ?"),
                        {QStringLiteral("h")});
        data_->Refresh();
        QCOMPARE(data_->RecordSource(), QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'h*'"));
        QVERIFY(data_->WriteField(2, QStringLiteral("cesky"), QStringLiteral("hruška2")));
        QCOMPARE(ColumnValues(path, "SELECT Cesky FROM Anglictina WHERE rowid = 2"), QVariantList({"hruška2"}));

        data_->SetRecordSource(QStringLiteral("SELECT * FROM NoSuchTable"));
        QVERIFY_THROWS_EXCEPTION(DataError, data_->Refresh());
        QCOMPARE(data_->RecordSource(), QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'h*'"));
    }
};

QTEST_MAIN(TestDataControl)
#include "test_datacontrol.moc"
