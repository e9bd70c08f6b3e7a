// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/WordFiles.h"

#include "common/DataError.h"
#include "common/SqlFunctions.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using common::schema::FileKind;

// Prints SQLite's reason when a statement of the test itself fails.
#define QVERIFY_SQL(query, statement) QVERIFY2((query).exec(statement), qPrintable((query).lastError().text()))

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file and an
// empty file compare equal; the "missing" row of notDatabases depends on this.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open records the failure but returns only from this helper, so the calling test runs on
// and fails later at its own checks.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs statements of the test's own on a file, outside the code under test.
class RawFile {
public:
    // Every instance uses the one connection name "raw", so only one may live at a time; tests
    // close it in its own block before the code under test opens the same file. Opening a path
    // that does not exist creates an empty SQLite file, which is how the tests make foreign files.
    explicit RawFile(const QString& path)
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db_.setDatabaseName(path);
        db_.open();
        // Our files may compute columns with the suite's own functions.
        common::RegisterSqlFunctions(db_);
    }
    // The handle is dropped before removeDatabase so that no copy still refers to the connection
    // when it is removed.
    ~RawFile()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    // On a failed statement, or one with no row, the error text is returned as the value, so a
    // comparison fails by showing SQLite's reason instead of a bare null.
    QVariant Value(const QString& sql)
    {
        QSqlQuery query(db_);
        return query.exec(sql) && query.next() ? query.value(0) : QVariant(query.lastError().text());
    }
    // Errors are not reported: a failing statement simply yields an empty list.
    QStringList Column(const QString& sql)
    {
        QStringList values;
        QSqlQuery query(db_);
        query.exec(sql);
        while (query.next())
            values << query.value(0).toString();
        return values;
    }
    QSqlDatabase& Db() { return db_; }

private:
    QSqlDatabase db_;
};

// Nulls become "<null>" so that a null field and an empty string stay apart when rows are compared
// as text.
QStringList Described(const QVariantList& row)
{
    QStringList texts;
    for (const QVariant& value : row)
        texts << (value.isNull() ? QStringLiteral("<null>") : value.toString());
    return texts;
}

}  // namespace

class WordFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void createsEachKind_data();
    void createsEachKind();
    void lookupViewsCarryTheRowKey();
    void createRefusesAnExistingFile();
    void createWithABadRowMakesNothing();
    void importOfABadRowWritesNothing();
    void importRollsBackWhenARowCannotBeStored();
    void nullAndEmptyTextAreStored();
    void foreignFileIsReadAndFilled();
    void foreignHangmanFile();
    void notDatabases_data();
    void notDatabases();
    void splitsHangmanWords_data();
    void splitsHangmanWords();
    void refusesBadHangmanWords_data();
    void refusesBadHangmanWords();
    void storesRawHangmanFields();
    void roundTrip_data();
    void roundTrip();

private:
    // Resolves a name inside this test's own temporary directory.
    QString Path(const QString& name) const { return dir_->filePath(name); }
    // Replaced before each test function and each data row, which deletes the previous directory
    // and every file in it.
    std::unique_ptr<QTemporaryDir> dir_;
};

void WordFilesTest::initTestCase()
{
    // Makes QStandardPaths point at test locations, so nothing under test writes to the user's
    // real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void WordFilesTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void WordFilesTest::createsEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("views");

    // Every kind except Hangman stores its rows in this table; only Dictionary and Postcodes also
    // get the lookup views.
    const QString pairs = QStringLiteral("Anglictina");
    const QStringList lookupViews{"Datum", "Cesky", "Anglicky"};
    QTest::newRow("vocabulary") << static_cast<int>(FileKind::Vocabulary) << pairs << QStringList{};
    QTest::newRow("hangman") << static_cast<int>(FileKind::Hangman) << QStringLiteral("zamestnanci") << QStringList{};
    QTest::newRow("dictation") << static_cast<int>(FileKind::Dictation) << pairs << QStringList{};
    QTest::newRow("dictionary") << static_cast<int>(FileKind::Dictionary) << pairs << lookupViews;
    QTest::newRow("postcodes") << static_cast<int>(FileKind::Postcodes) << pairs << lookupViews;
}

void WordFilesTest::createsEachKind()
{
    QFETCH(int, kind);
    QFETCH(QString, table);
    QFETCH(QStringList, views);

    const QString path = Path(QStringLiteral("file.db"));
    // Hangman needs a lower-case word of at most six letters and a clue; the other kinds take an
    // English and a Czech field. The same row goes in twice, so a count of 2 shows that repeats
    // are kept.
    const QVariantList row =
        kind == static_cast<int>(FileKind::Hangman) ? QVariantList{"pes", "zviera"} : QVariantList{"dog", "pes"};
    files::CreateFile(path, static_cast<FileKind>(kind), {row, row});

    const files::FileSummary summary = files::Inspect(path);
    QCOMPARE(static_cast<int>(summary.kind), kind);
    QVERIFY(summary.ours);
    QCOMPARE(summary.rowCounts, (QList<QPair<QString, qint64>>{{table, 2}}));
    QCOMPARE(summary.views, views);
    // For a file of ours, RowKind agrees with the kind recorded in the file.
    QCOMPARE(static_cast<int>(files::RowKind(path)), kind);

    RawFile raw(path);
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA application_id")).toInt(), common::schema::kApplicationId);
    // The kind number is what the file keeps in user_version; application_id marks the file as
    // ours.
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kind);
    // Nothing is left beside the file: no temporary copy, no journal.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("file.db")});
}

void WordFilesTest::lookupViewsCarryTheRowKey()
{
    const QString path = Path(QStringLiteral("Slovnik.slo"));
    // "zz" sorts after "mačka" and "pes", and "ant" first among the English words, so each view is
    // shown to be ordered by its own column, not by insertion.
    files::CreateFile(path, FileKind::Dictionary, {{"dog", "pes"}, {"cat", "mačka"}, {"ant", "zz"}});
    RawFile raw(path);
    QCOMPARE(raw.Column(QStringLiteral("SELECT Cesky FROM Cesky")), (QStringList{"mačka", "pes", "zz"}));
    QCOMPARE(raw.Column(QStringLiteral("SELECT Anglicky FROM Anglicky")), (QStringList{"ant", "cat", "dog"}));
    // A row read through a saved query is written back through its key.
    const QVariant key = raw.Value(QStringLiteral("SELECT RowKey FROM Datum WHERE Anglicky = 'cat'"));
    QSqlQuery update(raw.Db());
    update.prepare(QStringLiteral("UPDATE Anglictina SET Cesky = ? WHERE rowid = ?"));
    update.addBindValue(QStringLiteral("kocúr"));
    update.addBindValue(key);
    QVERIFY2(update.exec(), qPrintable(update.lastError().text()));
    QCOMPARE(raw.Column(QStringLiteral("SELECT Cesky FROM Datum WHERE Anglicky = 'cat'")), QStringList{"kocúr"});
}

void WordFilesTest::createRefusesAnExistingFile()
{
    const QString path = Path(QStringLiteral("lesson.ang"));
    WriteBytes(path, "my notes");
    // The existing file is not a database, yet it must stay byte for byte as it was.
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::CreateFile(path, FileKind::Vocabulary));
    QCOMPARE(Bytes(path), QByteArray("my notes"));
}

void WordFilesTest::createWithABadRowMakesNothing()
{
    const QString path = Path(QStringLiteral("words.man"));
    try {
        // The second row has eight letters; rows are counted from 1 in the message, and no file at
        // all may remain, hidden ones included.
        files::CreateFile(path, FileKind::Hangman, {{"pes", "zviera"}, {"kangaroo", "jumps"}});
        QFAIL("a word of eight letters was accepted");
    } catch (const common::DataError& error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("row 2:")), qPrintable(error.message()));
    }
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void WordFilesTest::importOfABadRowWritesNothing()
{
    const QString path = Path(QStringLiteral("lesson.ang"));
    files::CreateFile(path, FileKind::Vocabulary, {{"dog", "pes"}});
    const QByteArray before = Bytes(path);
    try {
        // The first row is valid, yet nothing may be written: the unchanged bytes show the bad
        // second row stops the whole import.
        files::ImportRows(path, {{"cat", "mačka"}, {"cow", "krava", "extra"}});
        QFAIL("a row of three fields was accepted");
    } catch (const common::DataError& error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("row 2:")), qPrintable(error.message()));
    }
    QCOMPARE(Bytes(path), before);
}

void WordFilesTest::importRollsBackWhenARowCannotBeStored()
{
    // A foreign file whose own rule refuses the third row only when it is stored.
    const QString path = Path(QStringLiteral("foreign.db"));
    {
        RawFile raw(path);
        QSqlQuery query(raw.Db());
        // Only the NOT NULL rule of this table refuses the third row, and only when SQLite stores
        // it; the first two rows would already be in, so unchanged bytes and no rows show they
        // were rolled back.
        QVERIFY_SQL(query, QStringLiteral("CREATE TABLE Anglictina (Anglicky TEXT, Cesky TEXT NOT NULL)"));
    }
    const QByteArray before = Bytes(path);
    try {
        files::ImportRows(path, {{"dog", "pes"}, {"cat", "mačka"}, {"cow", QVariant()}});
        QFAIL("a row breaking the file's rule was accepted");
    } catch (const common::DataError& error) {
        // "row 3" is searched anywhere in the message, because here the reason comes from SQLite
        // rather than from checking the row beforehand.
        QVERIFY2(error.message().contains(QStringLiteral("row 3")), qPrintable(error.message()));
    }
    QCOMPARE(Bytes(path), before);
    QVERIFY(files::ReadRows(path).isEmpty());
}

void WordFilesTest::nullAndEmptyTextAreStored()
{
    const QString path = Path(QStringLiteral("lesson.ang"));
    // A null must stay null and an empty string must stay text; neither may be turned into the
    // other.
    files::CreateFile(path, FileKind::Vocabulary, {{QVariant(), QStringLiteral("")}});
    RawFile raw(path);
    QCOMPARE(raw.Column(QStringLiteral("SELECT typeof(Anglicky) || ' ' || typeof(Cesky) FROM Anglictina")),
             QStringList{"null text"});
}

void WordFilesTest::foreignFileIsReadAndFilled()
{
    const QString path = Path(QStringLiteral("old.ang"));
    {
        RawFile raw(path);
        QSqlQuery query(raw.Db());
        // A lower-case table name, upper-case column names in the other order, an extra id column
        // and an extra table: the file is still read, and rows come back as English then Czech.
        QVERIFY_SQL(query,
                    QStringLiteral("CREATE TABLE anglictina (id INTEGER PRIMARY KEY, CESKY TEXT, ANGLICKY TEXT)"));
        QVERIFY_SQL(query, QStringLiteral("INSERT INTO anglictina (CESKY, ANGLICKY) VALUES ('pes', 'dog')"));
        QVERIFY_SQL(query, QStringLiteral("CREATE TABLE notes (text TEXT)"));
    }
    files::FileSummary summary = files::Inspect(path);
    QCOMPARE(summary.kind, FileKind::Foreign);
    QVERIFY(!summary.ours);
    // Every table is counted, including the one the program does not use.
    QCOMPARE(summary.rowCounts, (QList<QPair<QString, qint64>>{{"anglictina", 1}, {"notes", 0}}));
    QCOMPARE(files::RowKind(path), FileKind::Vocabulary);

    files::ImportRows(path, {{"cat", "mačka"}});
    QCOMPARE(files::ReadRows(path), (QList<QVariantList>{{"dog", "pes"}, {"cat", "mačka"}}));
    // Filling a foreign file does not claim it as ours.
    summary = files::Inspect(path);
    QVERIFY(!summary.ours);
    QCOMPARE(summary.kind, FileKind::Foreign);
}

void WordFilesTest::foreignHangmanFile()
{
    const QString path = Path(QStringLiteral("old.man"));
    {
        RawFile raw(path);
        QSqlQuery query(raw.Db());
        // The columns are declared from "7" down to "1", so the read order below shows fields
        // follow the column names, not their declared order.
        QVERIFY_SQL(query, QStringLiteral(R"(CREATE TABLE ZAMESTNANCI ("7", "6", "5", "4", "3", "2", "1"))"));
    }
    QCOMPARE(files::RowKind(path), FileKind::Hangman);
    files::ImportRows(path, {{"abcdef", "clue"}});
    // Letters one to five fill fields 1 to 5, the clue goes in field 6 and the sixth letter in
    // field 7.
    QCOMPARE(Described(files::ReadRows(path).value(0)), (QStringList{"a", "b", "c", "d", "e", "clue", "f"}));
}

void WordFilesTest::notDatabases_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");

    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("text") << QByteArray("dog,pes\n") << true;
    // The explicit length is needed because the array starts with a zero byte.
    QTest::newRow("random bytes") << QByteArray("\x00\xff\x13\x37SQLite", 10) << true;
    // The 16 bytes are the SQLite header string with its terminating zero, so the file looks like
    // a database until it is read.
    QTest::newRow("database header, then garbage")
        << QByteArray("SQLite format 3", 16) + QByteArray(4096, '\x5a') << true;
}

void WordFilesTest::notDatabases()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);

    const QString path = Path(QStringLiteral("file.ang"));
    // In the "missing" row the file is never written, and none of the calls below may create it.
    if (exists)
        WriteBytes(path, content);
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::Inspect(path));
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::ImportRows(path, {{"dog", "pes"}}));
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::ExportDelimited(path, u','));
    QCOMPARE(QFileInfo::exists(path), exists);
    QCOMPARE(Bytes(path), content);

    // A database without either table is refused as well, and left alone.
    const QString other = Path(QStringLiteral("other.db"));
    {
        RawFile raw(other);
        QSqlQuery query(raw.Db());
        QVERIFY_SQL(query, QStringLiteral("CREATE TABLE words (a, b)"));
    }
    const QByteArray before = Bytes(other);
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::ImportRows(other, {{"dog", "pes"}}));
    QCOMPARE(Bytes(other), before);
    // A directory is refused like any other path that is not a database file.
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::Inspect(dir_->path()));
}

void WordFilesTest::splitsHangmanWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QVariant>("clue");
    QTest::addColumn<QStringList>("fields");

    // The same marker Described uses for a null field.
    const QString null = QStringLiteral("<null>");
    // clang-format off
    QTest::newRow("six letters, the sixth in 7") << "abcdef" << QVariant("clue")
                                                 << QStringList{"a", "b", "c", "d", "e", "clue", "f"};
    // Letters past the end of the word leave their fields null; the clue still goes to field 6.
    QTest::newRow("short word") << "pes" << QVariant("zviera") << QStringList{"p", "e", "s", null, null, "zviera", null};
    QTest::newRow("one letter, no clue") << "a" << QVariant() << QStringList{"a", null, null, null, null, null, null};
    QTest::newRow("empty clue") << "kon" << QVariant("") << QStringList{"k", "o", "n", null, null, "", null};
    // clang-format on
}

void WordFilesTest::splitsHangmanWords()
{
    QFETCH(QString, word);
    QFETCH(QVariant, clue);
    QFETCH(QStringList, fields);
    QCOMPARE(Described(files::SplitHangmanWord(word, clue)), fields);
}

void WordFilesTest::refusesBadHangmanWords_data()
{
    QTest::addColumn<QVariant>("word");
    QTest::newRow("seven letters") << QVariant("abcdefg");
    QTest::newRow("empty") << QVariant("");
    QTest::newRow("Null") << QVariant();
    // No letter button can ever fill these: the game would never be won.
    QTest::newRow("capital letter") << QVariant("Mouse");
    QTest::newRow("accented letter") << QVariant("mačka");
    QTest::newRow("combining accent") << QVariant(QStringLiteral("a\u0301b"));
    QTest::newRow("space") << QVariant("ab cd");
    QTest::newRow("digits") << QVariant("1234");
}

void WordFilesTest::refusesBadHangmanWords()
{
    QFETCH(QVariant, word);
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::SplitHangmanWord(word, QStringLiteral("clue")));
}

void WordFilesTest::storesRawHangmanFields()
{
    // The seven fields as given, so that tests can make letters the game must never match.
    const QString path = Path(QStringLiteral("odd.man"));
    // Seven fields are stored as given, while a two-field row is split into letters; the second
    // row's null clue leaves field 6 null.
    const QVariantList raw{"ab", "A", "á", QVariant(), QStringLiteral(""), "clue", "x"};
    files::CreateFile(path, FileKind::Hangman, {raw, {"pes", QVariant()}});
    const QList<QVariantList> rows = files::ReadRows(path);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(Described(rows.at(0)), (QStringList{"ab", "A", "á", "<null>", "", "clue", "x"}));
    QCOMPARE(Described(rows.at(1)), (QStringList{"p", "e", "s", "<null>", "<null>", "<null>", "<null>"}));
}

void WordFilesTest::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("vocabulary, commas")
        << static_cast<int>(FileKind::Vocabulary) << QStringLiteral(",")
        << QByteArray("Anglicky,Cesky\ndog,pes\n\"a, b\",\"say \"\"hi\"\"\"\n,\"\"\n\"\",\n\"two\nlines\",kôň\n");
    QTest::newRow("postcodes, tabs") << static_cast<int>(FileKind::Postcodes) << QStringLiteral("\t")
                                     << QByteArray("Anglicky\tCesky\n949 01\tNitra, mesto\n\"\"\t\n");
    QTest::newRow("hangman") << static_cast<int>(FileKind::Hangman) << QStringLiteral(",")
                             << QByteArray("1,2,3,4,5,6,7\np,e,s,,,\"zviera, čo šteká\",\nab,A,á,,\"\",,x\n");
}

void WordFilesTest::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, separator);
    QFETCH(QByteArray, text);

    const QString path = Path(QStringLiteral("file.db"));
    // Only the first character of the separator string is used.
    files::CreateFile(path, static_cast<FileKind>(kind),
                      files::ParseDelimited(text, separator.at(0), static_cast<FileKind>(kind)));
    // The export is compared byte for byte, header line and final newline included.
    QCOMPARE(files::ExportDelimited(path, separator.at(0)), text);
}

// Runs the suite with a QCoreApplication only; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_GUILESS_MAIN(WordFilesTest)
#include "test_wordfiles.moc"
