// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's own password: a salted hash in a table of the lesson's own, beside an untouched word table.

#include "files/LessonPassword.h"
#include "files/WordFiles.h"

#include "common/DataError.h"
#include "common/Schema.h"
#include "tests/support/SqlFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using common::schema::FileKind;

namespace {

// Each test gets a fresh lesson file, built by init from these two word pairs. The test calls the
// files password functions on it, then reads the file back through plain SQL helpers, so the
// checks see what any other reader of the file would see. Each pair is {English, Slovak}, and
// ReadRows must give back exactly these rows after every password change. Throws turns a
// common::DataError into true so that refusals can be asserted with QVERIFY.
const QList<QVariantList> kWords{{QStringLiteral("house"), QStringLiteral("dom")},
                                 {QStringLiteral("horse"), QStringLiteral("kôň")}};

// Gives an empty array when the file cannot be opened; storesTheHashNotTheText checks for that
// first, so an unreadable file cannot pass as one that holds no password text.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The word table as a reader that knows nothing of passwords reads it.
QVariantList WordsAsRead(const QString& path)
{
    // ColumnValues flattens the rows in rowid order, so for kWords the list is house, dom, horse,
    // kôň.
    return testsupport::ColumnValues(path, QStringLiteral("SELECT Anglicky, Cesky FROM Anglictina ORDER BY rowid"));
}

// Only common::DataError counts as a refusal; a normal return gives false, and any other exception
// leaves the test.
bool Throws(const std::function<void()>& work)
{
    try {
        work();
    } catch (const common::DataError&) {
        return true;
    }
    return false;
}

}  // namespace

class LessonPasswordTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void setMatchesReplacesAndRemoves();
    void storesTheHashNotTheText();
    void damagedPasswordUnlocksNothing_data();
    void damagedPasswordUnlocksNothing();
    void lessonOfAnOlderLayoutTakesAPassword();
    void refusesWhatIsNoLesson();

private:
    QTemporaryDir folder_;
    QString lesson_;
};

void LessonPasswordTest::init()
{
    QVERIFY(folder_.isValid());
    // folder_ lives as long as the test object, so the file name carries the current test
    // function's name to give each test its own file, e.g. lessonsetMatchesReplacesAndRemoves.ang.
    lesson_ = folder_.filePath(QStringLiteral("lesson%1.ang").arg(QTest::currentTestFunction()));
    // The data rows of damagedPasswordUnlocksNothing share one function name and so one path;
    // removing the previous row's file lets CreateFile start from a lesson with no password table.
    QFile::remove(lesson_);
    files::CreateFile(lesson_, FileKind::Vocabulary, kWords);
}

void LessonPasswordTest::setMatchesReplacesAndRemoves()
{
    QVERIFY(!files::HasLessonPassword(lesson_));
    // With no password set, matching any text gives false, not an error.
    QVERIFY(!files::LessonPasswordMatches(lesson_, QStringLiteral("anything")));

    files::SetLessonPassword(lesson_, QStringLiteral("Tajné heslo"));
    QVERIFY(files::HasLessonPassword(lesson_));
    QVERIFY(!files::LessonPasswordIsDamaged(lesson_));
    QVERIFY(files::LessonPasswordMatches(lesson_, QStringLiteral("Tajné heslo")));
    // Matching is exact: a change of case, missing diacritics or an empty text each fail.
    QVERIFY(!files::LessonPasswordMatches(lesson_, QStringLiteral("tajné heslo")));
    QVERIFY(!files::LessonPasswordMatches(lesson_, QStringLiteral("Tajne heslo")));
    QVERIFY(!files::LessonPasswordMatches(lesson_, QString()));

    files::SetLessonPassword(lesson_, QStringLiteral("druhé"));
    QVERIFY(files::LessonPasswordMatches(lesson_, QStringLiteral("druhé")));
    QVERIFY(!files::LessonPasswordMatches(lesson_, QStringLiteral("Tajné heslo")));
    // Setting a second password replaces the single row rather than adding one.
    QCOMPARE(testsupport::ColumnValues(lesson_, QStringLiteral("SELECT count(*) FROM LessonPassword")),
             QVariantList{1});

    files::RemoveLessonPassword(lesson_);
    QVERIFY(!files::HasLessonPassword(lesson_));
    QVERIFY(!files::LessonPasswordMatches(lesson_, QStringLiteral("druhé")));
    // Removing drops the LessonPassword table itself, not just its row.
    QVERIFY(testsupport::ColumnValues(lesson_,
                                      QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE "
                                                     "'LessonPassword'"))
                .isEmpty());
    // The word rows must come through setting, replacing and removing untouched.
    files::RemoveLessonPassword(lesson_);  // removing none is no failure
    QCOMPARE(files::ReadRows(lesson_), kWords);
}

void LessonPasswordTest::storesTheHashNotTheText()
{
    const QString password = QStringLiteral("Veľmi tajné heslo");
    files::SetLessonPassword(lesson_, password);
    const QByteArray bytes = Bytes(lesson_);
    QVERIFY(!bytes.isEmpty());
    // The password is looked for both as UTF-8 and as the QString's own two-byte code units, so
    // neither plain form may appear anywhere in the file.
    QVERIFY(!bytes.contains(password.toUtf8()));
    QVERIFY(!bytes.contains(QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));

    const QVariantList row = testsupport::ColumnValues(
        lesson_, QStringLiteral("SELECT Algorithm, Rounds, length(Salt), length(Hash), Hash FROM LessonPassword"));
    // One row of five selected values, flattened in the order of the SELECT.
    QCOMPARE(row.size(), 5);
    QCOMPARE(row.at(0).toString(), QStringLiteral("PBKDF2-SHA256"));
    // Rounds is compared with the library constant, so changing kLessonPasswordRounds does not
    // break this test.
    QCOMPARE(row.at(1).toInt(), files::kLessonPasswordRounds);
    QCOMPARE(row.at(2).toInt(), 16);
    QCOMPARE(row.at(3).toInt(), 32);

    // The same password again gets a new salt, so the stored hash differs too.
    files::SetLessonPassword(lesson_, password);
    QVERIFY(testsupport::ColumnValues(lesson_, QStringLiteral("SELECT Hash FROM LessonPassword")).constFirst()
            != row.at(4));
    // The renewed salt and hash still verify the same password.
    QVERIFY(files::LessonPasswordMatches(lesson_, password));
}

void LessonPasswordTest::damagedPasswordUnlocksNothing_data()
{
    // Each row changes the stored password by plain SQL after a valid one was set. Every change
    // must leave HasLessonPassword true and the password damaged, so a broken table never reads as
    // a lesson with no password.
    QTest::addColumn<QString>("change");
    QTest::newRow("no row") << "DELETE FROM LessonPassword";
    // Copying the row doubles it, giving two rows that are each otherwise valid.
    QTest::newRow("two rows") << "INSERT INTO LessonPassword SELECT * FROM LessonPassword";
    // Salt cut to 8 and hash to 31, both short of the 16 and 32 that storesTheHashNotTheText
    // expects.
    QTest::newRow("short salt") << "UPDATE LessonPassword SET Salt = substr(Salt, 1, 8)";
    QTest::newRow("short hash") << "UPDATE LessonPassword SET Hash = substr(Hash, 1, 31)";
    QTest::newRow("too many rounds") << "UPDATE LessonPassword SET Rounds = 100001";
    QTest::newRow("no rounds") << "UPDATE LessonPassword SET Rounds = 0";
    QTest::newRow("rounds as words") << "UPDATE LessonPassword SET Rounds = 'many'";
    QTest::newRow("other algorithm") << "UPDATE LessonPassword SET Algorithm = 'MD5'";
}

void LessonPasswordTest::damagedPasswordUnlocksNothing()
{
    QFETCH(QString, change);
    files::SetLessonPassword(lesson_, QStringLiteral("heslo"));
    testsupport::ExecSql(lesson_, {change});
    // Even after "no row" deletes the only row, HasLessonPassword stays true while the table
    // exists.
    QVERIFY(files::HasLessonPassword(lesson_));
    QVERIFY(files::LessonPasswordIsDamaged(lesson_));
    // Matching against damage throws instead of returning false, so a caller cannot take a damaged
    // password for a wrong guess.
    QVERIFY(Throws([&] { files::LessonPasswordMatches(lesson_, QStringLiteral("heslo")); }));
    // A new password mends it.
    files::SetLessonPassword(lesson_, QStringLiteral("nové"));
    QVERIFY(!files::LessonPasswordIsDamaged(lesson_));
    QVERIFY(files::LessonPasswordMatches(lesson_, QStringLiteral("nové")));
}

void LessonPasswordTest::lessonOfAnOlderLayoutTakesAPassword()
{
    // A lesson as older programs made it: the word table alone, no application id.
    const QString older = folder_.filePath(QStringLiteral("older.ang"));
    // The file is built by plain SQL rather than CreateFile, so it holds only Anglictina.
    testsupport::ExecSql(older,
                         {QStringLiteral("CREATE TABLE Anglictina (Anglicky TEXT, Cesky TEXT)"),
                          QStringLiteral("INSERT INTO Anglictina VALUES ('house', 'dom'), ('horse', 'kôň')")});
    QVERIFY(!files::HasLessonPassword(older));
    files::SetLessonPassword(older, QStringLiteral("heslo"));
    QVERIFY(files::LessonPasswordMatches(older, QStringLiteral("heslo")));

    // Readers that know nothing of the password read the same words as before.
    const QVariantList words{QStringLiteral("house"), QStringLiteral("dom"), QStringLiteral("horse"),
                             QStringLiteral("kôň")};
    QCOMPARE(WordsAsRead(older), words);
    // RowKind still sees a vocabulary although the file now has a second table.
    QCOMPARE(files::RowKind(older), FileKind::Vocabulary);
    QCOMPARE(files::ReadRows(older), kWords);
    // The stored schema text of Anglictina is unchanged, so setting a password neither alters nor
    // rebuilds the word table.
    QCOMPARE(testsupport::ColumnValues(older,
                                       QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                                      "'Anglictina'")),
             QVariantList{QStringLiteral("CREATE TABLE Anglictina (Anglicky TEXT, Cesky TEXT)")});
}

void LessonPasswordTest::refusesWhatIsNoLesson()
{
    // An empty password is refused and leaves no password table behind.
    QVERIFY(Throws([&] { files::SetLessonPassword(lesson_, QString()); }));
    QVERIFY(!files::HasLessonPassword(lesson_));

    const QString hangman = folder_.filePath(QStringLiteral("game.obe"));
    files::CreateFile(hangman, FileKind::Hangman);
    // A hangman file is not a lesson, so setting a password on it is refused.
    QVERIFY(Throws([&] { files::SetLessonPassword(hangman, QStringLiteral("heslo")); }));
    QVERIFY(!files::HasLessonPassword(hangman));

    // A missing path is refused, and the refusal must not create the file.
    QVERIFY(Throws([&] { files::SetLessonPassword(folder_.filePath(QStringLiteral("missing.ang")), "heslo"); }));
    QVERIFY(!QFile::exists(folder_.filePath(QStringLiteral("missing.ang"))));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(LessonPasswordTest)
#include "test_lesson_password.moc"
