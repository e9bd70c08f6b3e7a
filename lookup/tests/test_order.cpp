// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"

#include "common/Collation.h"
#include "common/LikePattern.h"
#include "common/Schema.h"
#include "common/SqlFunctions.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace lookupfixture;

namespace {

// A relative path, resolved against the temporary folder that init makes current for each test.
const QString kDictionaryFile = QStringLiteral("data/Slovnik.slo");
// Marks a Null cell in the expected lists. Words turns it into a null QVariant, and Shown turns an
// empty cell back into it.
const QString kNull = QStringLiteral("<Null>");

// The Slovak column in Slovak alphabetical order, written out by hand: a Null first; accents, then
// letter case, only where the letters are alike; ä, č, ch, dz, dž and ž letters of their own.
const QStringList kSlovakOrder{
    kNull,      "abeceda",  "Abelová",   "Ábelová",   "Ärkov",  "Bánovce", "Cífer",  "Čadca",   "Dubnica", "Ďurkov",
    "Dzianiny", "Džarkovo", "Hurbanovo", "Chtelnica", "Ihľany", "zvolen",  "Zvolen", "zvončín", "Žilina",
};
// The English column in English alphabetical order: no letters of its own for accents or "ch".
const QStringList kEnglishOrder{
    kNull,    "Ábel",    "apple", "Apple", "banana", "cherry", "Chile", "cz",   "dog",    "Dog",
    "éclair", "Eclipse", "hat",   "ice",   "zebra",  "Zebra",  "Žofia", "Zulu", "Zürich",
};

// The pairs of the two lists, stored in another order than either.
QList<Pair> Words()
{
    // Both lists hold 19 entries, which is prime, so stepping by 7 and by 5 modulo 19 visits each
    // index exactly once. Every text is stored once, in neither list's order. For i = 1 the pair
    // is Čadca (index 7) with cherry (index 5), and i = 0 pairs the two Nulls.
    QList<Pair> words;
    for (qsizetype i = 0; i < kSlovakOrder.size(); ++i) {
        const auto value = [](const QString& text) { return text == kNull ? QVariant() : QVariant(text); };
        words << Pair{value(kSlovakOrder.at((i * 7) % kSlovakOrder.size())),
                      value(kEnglishOrder.at((i * 5) % kEnglishOrder.size()))};
    }
    return words;
}

// The texts of the list that the box's pattern matches, in the list's order.
QStringList Matching(const QStringList& ordered, const QString& typed)
{
    // The box's text gets a trailing '*', so what is typed only needs to begin a text.
    const common::LikePattern pattern(typed + u'*');
    QStringList matching;
    for (const QString& text : ordered) {
        // Null entries are skipped, so the result never holds kNull.
        if (text != kNull && pattern.Matches(text))
            matching << text;
    }
    return matching;
}

// The order of a file made before the sort keys: by the folded text, letter code by letter code,
// and by the stored order where the folded texts are alike.
QStringList FoldedOrder(QStringList texts)
{
    // Null sorts as an empty string, so it comes first. stable_sort keeps the stored order of
    // texts whose folded forms are equal, such as two spellings that differ only in letter case.
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return (a == kNull ? QString() : common::FoldCase(a)) < (b == kNull ? QString() : common::FoldCase(b));
    });
    return texts;
}

// Gives the texts of one column (0 for Slovak, any other value for English) in the order Words
// stores them, with Null as kNull.
QStringList StoredTexts(int column)
{
    QStringList texts;
    for (const Pair& pair : Words()) {
        const QVariant& value = column == 0 ? pair.slovak : pair.english;
        texts << (value.isNull() ? kNull : value.toString());
    }
    return texts;
}

// Gives the texts the window shows in a column, top to bottom, with an empty cell read as Null.
// None of the test words is empty, so the two can't be confused.
QStringList Shown(QWidget* window, int column)
{
    QStringList texts = ColumnTexts(window, column);
    for (QString& text : texts) {
        if (text.isEmpty())
            text = kNull;
    }
    return texts;
}

// A dictionary whose sort keys another version of ICU made: same order, another version in front.
void MakeFileWithKeysOfAnotherIcu(const QString& path)
{
    namespace schema = common::schema;
    // The GENERATED clauses are removed, so the two sort-key columns become plain columns that the
    // INSERT below can fill with chosen keys.
    QString table = QString::fromLatin1(schema::kLookupWordPairTableSql);
    table.replace(QRegularExpression(QStringLiteral("GENERATED ALWAYS AS \\(\\w+_sort_key\\(\\w+\\)\\) STORED")),
                  QString());
    QStringList statements{table};
    // The folder must exist before the file is written into it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Indexes and views come after the table they refer to. Each script is split on ';' into
    // single statements.
    for (const char* sql : {schema::kLookupIndexesSql, schema::kLookupViewsSql})
        statements << QString::fromLatin1(sql).split(u';', Qt::SkipEmptyParts);
    testsupport::ExecSql(path, statements);

    // Uses a named connection of its own, which is removed at the end so it does not outlive this
    // helper.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
    db.setDatabaseName(path);
    QVERIFY(db.open() && common::RegisterSqlFunctions(db));
    QSqlQuery insert(db);
    QVERIFY(insert.prepare(
        QStringLiteral("INSERT INTO Anglictina (Cesky, Anglicky, CeskySortKey, AnglickySortKey) VALUES (?, ?, ?, ?)")));
    const auto olderKey = [](common::Alphabet alphabet, const QVariant& text) {
        if (text.isNull())
            return QVariant();
        // Each key is the current collation's key with its first byte changed, so no stored key
        // equals one computed now. Null texts get Null keys.
        QByteArray key = common::Collation::Of(alphabet)->SortKey(text.toString());
        key[0] = static_cast<char>(key[0] ^ 0x40);
        return QVariant(key);
    };
    for (const Pair& pair : Words()) {
        insert.addBindValue(pair.slovak);
        insert.addBindValue(pair.english);
        insert.addBindValue(olderKey(common::Alphabet::Slovak, pair.slovak));
        insert.addBindValue(olderKey(common::Alphabet::English, pair.english));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    // The query and the database handle are released before removeDatabase, which expects no live
    // handle on the connection.
    insert = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
}

}  // namespace

// The order in which the lookup window shows rows: a heading click and every filter sort the column in
// its language's alphabetical order; files made before that keep the order they had.
class TestLookupOrder : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps QStandardPaths away from the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Each test runs in a fresh folder made current, so kDictionaryFile is created inside it.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QVERIFY(QDir::setCurrent(folder_->path()));
    }

    void cleanup()
    {
        // QPointer gives null if the window is already gone, and deleting null does nothing.
        delete window_.data();
        // The working folder is moved away before the temporary folder is removed.
        QDir::setCurrent(QDir::tempPath());
        folder_.reset();
    }

    void headingClickSortsAlphabetically_data()
    {
        // Each row names two Slovak words that must be shown in this order.
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("later");
        // clang-format off
        QTest::newRow("á after a") << "Abelová" << "Ábelová";
        QTest::newRow("ä after every a") << "Ábelová" << "Ärkov";
        QTest::newRow("Ábelová before Bánovce") << "Ábelová" << "Bánovce";
        QTest::newRow("č after c") << "Cífer" << "Čadca";
        QTest::newRow("ď with d") << "Dubnica" << "Ďurkov";
        QTest::newRow("dz after d") << "Ďurkov" << "Dzianiny";
        QTest::newRow("dž after dz") << "Dzianiny" << "Džarkovo";
        QTest::newRow("ch after h") << "Hurbanovo" << "Chtelnica";
        QTest::newRow("ch before i") << "Chtelnica" << "Ihľany";
        QTest::newRow("letter case after the letters") << "Zvolen" << "zvončín";
        QTest::newRow("small letter first") << "zvolen" << "Zvolen";
        QTest::newRow("ž last") << "zvončín" << "Žilina";
        // clang-format on
    }

    void headingClickSortsAlphabetically()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        MakeFile(kDictionaryFile, files::FileKind::Dictionary, Words());
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        // x matches no English word, yet the heading click must show the whole table from the
        // Cesky source. So a heading click shows every row even with text in a box.
        Type(SearchBox(window_, 1), QStringLiteral("x"));
        ClickHeading(window_, 0);
        QCOMPARE(RecordSource(window_), QStringLiteral("Cesky"));
        const QStringList shown = Shown(window_, 0);
        QCOMPARE(shown, kSlovakOrder);
        // This is also checked on its own, so a failing row names the rule that broke.
        QVERIFY(shown.indexOf(earlier) < shown.indexOf(later));

        // Clicking the other heading sorts by the English column instead.
        ClickHeading(window_, 1);
        QCOMPARE(Shown(window_, 1), kEnglishOrder);
    }

    void filterSortsAlphabetically_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("á after a") << 0 << "*elov";
        QTest::newRow("ä after a") << 0 << "*ov";
        QTest::newRow("Ábelová before Bánovce") << 0 << "*á";
        QTest::newRow("č after c") << 0 << "*c";
        QTest::newRow("c finds ch after h") << 0 << "c";
        QTest::newRow("ch after h") << 0 << "*h";
        QTest::newRow("dz and dž after d") << 0 << "d";
        QTest::newRow("letter case only after the letters") << 0 << "z";
        QTest::newRow("ž last") << 0 << "*i";
        QTest::newRow("every row") << 0 << "*";
        QTest::newRow("English c") << 1 << "c";
        QTest::newRow("English z") << 1 << "Z";
        QTest::newRow("English e") << 1 << "*e";
    }

    void filterSortsAlphabetically()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        MakeFile(kDictionaryFile, files::FileKind::Dictionary, Words());
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, box), typed);
        const QStringList expected = Matching(box == 0 ? kSlovakOrder : kEnglishOrder, typed);
        // At least two matches are needed, or the order would go unchecked. For example, '*' in
        // the Slovak box matches all 18 non-Null words.
        QVERIFY(expected.size() > 1);
        QCOMPARE(Shown(window_, box), expected);
        // Emptied, the box shows the whole table in the same order.
        SearchBox(window_, box)->clear();
        QCOMPARE(Shown(window_, box), box == 0 ? kSlovakOrder : kEnglishOrder);
    }

    void rowsAlikeComeInTheOtherColumnsOrder_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("other");  // the other column's texts as shown
        QTest::newRow("English words of one Slovak word") << 0 << "kľúč" << QStringList{"clef", "Clef", "key"};
        QTest::newRow("Slovak words of one English word") << 1 << "pin" << QStringList{"cesta", "čap", "Čap"};
    }

    // Rows alike in the column searched come in the other column's alphabetical order.
    void rowsAlikeComeInTheOtherColumnsOrder()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, other);
        // Three rows share kľúč and three share pin, stored so that neither group is already in
        // order.
        MakeFile(kDictionaryFile, files::FileKind::Dictionary,
                 {{QStringLiteral("kľúč"), QStringLiteral("key")},
                  {QStringLiteral("Čap"), QStringLiteral("pin")},
                  {QStringLiteral("kľúč"), QStringLiteral("Clef")},
                  {QStringLiteral("čap"), QStringLiteral("pin")},
                  {QStringLiteral("kľúč"), QStringLiteral("clef")},
                  {QStringLiteral("cesta"), QStringLiteral("pin")}});
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, box), typed);
        // The other column must come out in its own alphabetical order, for example clef, Clef,
        // key for kľúč.
        QCOMPARE(Shown(window_, 1 - box), other);
        // The searched column repeats the typed word once for each row.
        QCOMPARE(Shown(window_, box), QStringList(other.size(), typed));
    }

    void fileBeforeSortKeysKeepsItsOrder_data()
    {
        QTest::addColumn<QString>("typed");
        // True where the typed text begins with a literal letter and rows come in FoldedOrder.
        // False where a leading '*' leaves them in stored order.
        QTest::addColumn<bool>("foldedOrder");
        QTest::newRow("c") << "c" << true;
        QTest::newRow("z") << "z" << true;
        QTest::newRow("every row, as stored") << "*" << false;
        QTest::newRow("no literal beginning, as stored") << "*e" << false;
    }

    void fileBeforeSortKeysKeepsItsOrder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, foldedOrder);
        MakeFile(kDictionaryFile, files::FileKind::Dictionary, Words(), Layout::BeforeSortKeys);
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        ClickHeading(window_, 0);
        // Without sort keys, a heading click gives the folded-text order, with Null first.
        QCOMPARE(Shown(window_, 0), FoldedOrder(StoredTexts(0)));
        Type(SearchBox(window_, 0), typed);
        const QStringList stored = Matching(StoredTexts(0), typed);
        QCOMPARE(Shown(window_, 0), foldedOrder ? FoldedOrder(stored) : stored);
        // Opening and searching must leave the file with as many rows as were written.
        QCOMPARE(FileRows(kDictionaryFile).size(), Words().size());
    }

    void keysOfAnotherIcuStillFindEveryRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("c") << "c";
        QTest::newRow("Ž") << "Ž";
        QTest::newRow("no literal beginning") << "*e";
    }

    void keysOfAnotherIcuStillFindEveryRow()
    {
        QFETCH(QString, typed);
        MakeFileWithKeysOfAnotherIcu(kDictionaryFile);
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, 0), typed);
        // Even though the stored keys differ from the current ones, the filter finds every
        // matching row, in Slovak order.
        QCOMPARE(Shown(window_, 0), Matching(kSlovakOrder, typed));
        ClickHeading(window_, 0);
        QCOMPARE(Shown(window_, 0), kSlovakOrder);
    }

private:
    // Owns the current test's folder. It is reset in cleanup, after the working folder has moved
    // away.
    std::unique_ptr<QTemporaryDir> folder_;
    // Becomes null once the window is deleted, so cleanup never deletes it twice.
    QPointer<lookup::LookupWindow> window_;
};

QTEST_MAIN(TestLookupOrder)
#include "test_order.moc"
