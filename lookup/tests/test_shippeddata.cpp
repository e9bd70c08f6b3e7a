// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"

#include "tests/support/DbTool.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace lookupfixture;

namespace {

// Path prefix of the installed dictionary; debianDictionary appends ".index" and ".dict.dz" to it
// and skips the test when either file is missing.
const QString kFreedict = QStringLiteral("/usr/share/dictd/freedict-slk-eng");

// A number as dictd writes offsets and lengths into its index.
QByteArray DictdNumber(qint64 number)
{
    // The number is written in base 64, most significant digit first. For 65, 65 % 64 = 1 gives
    // 'B', then 65 / 64 = 1 gives another 'B', so the result is "BB". For 0 the result is "A",
    // because the do-while writes one digit before it tests the number.
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray text;
    do {
        // Digits come out lowest first, so each one is put in front of those already written.
        text.prepend(digits[number % 64]);
        number /= 64;
    } while (number > 0);
    return text;
}

// Truncates the file and writes the whole content at once; the file is closed when `file` goes out
// of scope.
void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

}  // namespace

// The data the run folder gets: the dictionary from FreeDict, the postal codes of the whole country and
// the lessons from KDE's word lists.
class TestShippedData : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test-only folders, so nothing the window stores there
    // reaches the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void freedictEntriesBecomeRows()
    {
        // The header entry sits at offset 0, and the index line for it gives offset "A" (0) and
        // the header's full length. None of the expected rows come from it.
        QByteArray dict = "\n00-database-info\nA test dictionary.\n";
        QByteArray index = "00databaseinfo\tA\t" + DictdNumber(dict.size()) + "\n";
        // Each sample tests one rule: a capital letter inside a word, a pronunciation between
        // slashes, numbered senses, a comma list with a non-ASCII hyphen, and a translation that
        // is repeated.
        const QList<QByteArray> entries{
            "hruŠka /hrˈu ʃkˈa/\npear\n",
            "kantína /kˈantʲiːna/\n1. flask\n2. canteen, water‐bottle\n",
            "Štyri /ʃtˈiri/\nfour\n",
            "ako sa mate? /ˌako/\nhow are you?, how do you do?, how are you?\n",
        };
        for (const QByteArray& entry : entries) {
            // Each entry is indexed at the current end of `dict` before it is appended, so the
            // offsets follow one another with no gaps. Every index headword is "x", and the
            // expected rows show that the words are taken from the entry's own first line.
            index += "x\t" + DictdNumber(dict.size()) + "\t" + DictdNumber(entry.size()) + "\n";
            dict += entry;
        }
        QTemporaryDir folder;
        Write(folder.filePath(QStringLiteral("test.index")), index);
        Write(folder.filePath(QStringLiteral("test.dict")), dict);
        // The tool runs inside the temporary folder, so all four file names are relative to it.
        QCOMPARE(testsupport::RunTool({"freedict", "Slovnik.slo", "test.index", "test.dict"}, folder.path()).exitCode,
                 0);

        const QList<QStringList> rows = FileRows(folder.filePath(QStringLiteral("Slovnik.slo")));
        // Worked through: "hruŠka /hrˈu ʃkˈa/" becomes "hruška", lowercased with the pronunciation
        // dropped. "1. flask\n2. canteen, water‐bottle" becomes three rows: the numbers go, the
        // comma splits, and the hyphen becomes an ASCII '-'. The repeated "how are you?" appears
        // once.
        const QList<QStringList> expected{
            {"hruška", "pear"},
            {"kantína", "flask"},
            {"kantína", "canteen"},
            {"kantína", "water-bottle"},
            {"štyri", "four"},
            {"ako sa mate?", "how are you?"},
            {"ako sa mate?", "how do you do?"},
        };
        QCOMPARE(rows, expected);
        // The output must also be recognised as a dictionary file, not merely be readable as rows.
        QCOMPARE(files::Inspect(folder.filePath(QStringLiteral("Slovnik.slo"))).kind, files::FileKind::Dictionary);

        // An index that points past the dictionary makes no file.
        Write(folder.filePath(QStringLiteral("bad.index")), "x\tA\t" + DictdNumber(dict.size() + 1) + "\n");
        QCOMPARE(testsupport::RunTool({"freedict", "bad.slo", "bad.index", "test.dict"}, folder.path()).exitCode, 1);
        // A refused conversion must leave no partial output file behind.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("bad.slo"))));
    }

    void debianDictionary()
    {
        if (!QFile::exists(kFreedict + QStringLiteral(".index"))
            || !QFile::exists(kFreedict + QStringLiteral(".dict.dz")))
            QSKIP("Debian's dict-freedict-slk-eng is not installed");
        QTemporaryDir run;
        // The lessons come first, as in the run folder: their pairs go into the dictionary too.
        QCOMPARE(RunScript(QStringLiteral("20-lesson.sh"), run.path()), 0);
        QCOMPARE(RunScript(QStringLiteral("21-kde-lessons.sh"), run.path()), 0);
        QCOMPARE(RunScript(QStringLiteral("30-dictionary.sh"), run.path()), 0);
        const QList<QStringList> rows = FileRows(run.filePath(QStringLiteral("data/Slovnik.slo")));
        // More than 1000 rows shows the installed dictionary was read, not only the lesson pairs.
        QVERIFY(rows.size() > 1000);
        QVERIFY(rows.contains(QStringList{"hruška", "pear"}));
        QVERIFY(rows.contains(QStringList{"štyri", "four"}));
        QVERIFY(rows.contains(QStringList{"bohatý", "well-off"}));
        for (const QStringList& row : rows) {
            // No headword keeps that capital letter or a slash from a pronunciation. QVERIFY2
            // prints the offending headword.
            QVERIFY2(!row[0].contains(QChar(0x0160)) && !row[0].contains(u'/'), qPrintable(row[0]));
            // Every English side is non-empty, has no leading space, and contains no comma,
            // because comma lists are split into separate rows.
            QVERIFY2(!row[1].isEmpty() && !row[1].startsWith(u' ') && !row[1].contains(u','), qPrintable(row[1]));
        }
        // A set built from the rows has the same size as the list only when no row appears twice.
        QCOMPARE(QSet<QStringList>(rows.cbegin(), rows.cend()).size(), rows.size());
        // Hidden files are counted too, so a leftover temporary file fails this check; only
        // Slovnik.slo may remain.
        QCOMPARE(QDir(run.filePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // Every pair of every shipped lesson can be looked up, in both directions.
        QSet<QStringList> lessonPairs;
        // The lesson files stay in the run folder's root, outside data/.
        for (const QString& lesson : QDir(run.path()).entryList({QStringLiteral("lekcia*.ang")}, QDir::Files)) {
            for (const QStringList& pair : FileRows(run.filePath(lesson)))
                lessonPairs.insert(pair);
        }
        QCOMPARE(lessonPairs.size(), 146 - 8);  // "apple", "water" and six more pairs stand in two lessons
        for (const QStringList& pair : lessonPairs)
            QVERIFY2(rows.contains(pair), qPrintable(pair.join(u'/')));
        // The window opens its file relative to the current folder, so the test moves into the run
        // folder before creating it.
        QVERIFY(QDir::setCurrent(run.path()));
        auto* window = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        SearchBox(window, 0)->setText(QStringLiteral("dom"));
        // QTRY_VERIFY keeps the event loop running and re-checks until the English column shows
        // the word or the wait times out.
        QTRY_VERIFY(ColumnTexts(window, 1).contains(QStringLiteral("house")));
        // The same pair is looked up from the English side.
        SearchBox(window, 1)->setText(QStringLiteral("house"));
        QTRY_VERIFY(ColumnTexts(window, 0).contains(QStringLiteral("dom")));
        delete window;
        // Leaves the run folder before `run` removes it at the end of the scope.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    void postcodesOfTheWholeCountry()
    {
        QTemporaryDir run;
        QCOMPARE(RunScript(QStringLiteral("31-postcodes.sh"), run.path()), 0);
        const QString path = run.filePath(QStringLiteral("rsp.dat"));
        const QList<QStringList> rows = FileRows(path);
        // A code is three digits, a space and two digits, for example "949 01".
        static const QRegularExpression code(QStringLiteral("^\\d{3} \\d{2}$"));
        QSet<QStringList> distinct;
        for (const QStringList& row : rows) {
            QVERIFY2(code.match(row[1]).hasMatch(), qPrintable(row.join(u';')));
            distinct.insert(row);
        }
        // There are no duplicate rows.
        QCOMPARE(distinct.size(), rows.size());
        // Every row of both lists is there: GeoNames' 4,231 and the district towns it lacks.
        const QList<QStringList> geonames = SourceRows(QStringLiteral("sk-postcodes.csv"));
        const QList<QStringList> districts = SourceRows(QStringLiteral("district-towns.csv"));
        // SourceRows returns an empty list when it cannot read a list, so these counts also catch
        // a missing source file.
        QCOMPARE(geonames.size(), 4231);
        QCOMPARE(districts.size(), 71);
        for (const QList<QStringList>& source : {geonames, districts}) {
            for (const QStringList& row : source)
                QVERIFY2(distinct.contains(row), qPrintable(row.join(u';')));
        }
        // The file holds exactly the union of the two lists, with no row from anywhere else.
        QCOMPARE(distinct,
                 QSet<QStringList>(geonames.cbegin(), geonames.cend())
                     + QSet<QStringList>(districts.cbegin(), districts.cend()));

        // Tarvik finds a district town GeoNames lacks, a village with an accented capital, and a village.
        QVERIFY(QDir::setCurrent(run.path()));
        auto* window = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        for (const auto& [town, postcode] :
             {std::pair("Nitra", "949 01"), std::pair("Ábelová", "985 13"), std::pair("Abovce", "980 44")}) {
            SearchBox(window, 0)->setText(QString::fromUtf8(town));
            // Each town must show both itself and its own code.
            QVERIFY2(ColumnTexts(window, 0).contains(QString::fromUtf8(town)), town);
            QVERIFY2(ColumnTexts(window, 1).contains(QString::fromUtf8(postcode)), postcode);
        }
        delete window;
        QVERIFY(QDir::setCurrent(QDir::tempPath()));

        // The script keeps a file that is there, with the edits made in it.
        files::ImportRows(path, {{QStringLiteral("999 99"), QStringLiteral("Moje mesto")}});
        QCOMPARE(RunScript(QStringLiteral("31-postcodes.sh"), run.path()), 0);
        // One more row than before shows that the script kept the existing file and its edit
        // instead of building it again.
        QCOMPARE(FileRows(path).size(), rows.size() + 1);
    }

    void kdeLessons()
    {
        // All six lists must exist; if any one is missing, the whole test is skipped.
        for (const char* list : {"easy", "medium", "hard"}) {
            for (const char* language : {"en", "sk"}) {
                if (!QFile::exists(QStringLiteral("/usr/share/apps/kvtml/%1/%2.kvtml").arg(language, list)))
                    QSKIP("Debian's kdeedu-kvtml-data is not installed");
            }
        }
        QTemporaryDir run;
        QCOMPARE(RunScript(QStringLiteral("21-kde-lessons.sh"), run.path()), 0);
        const QList<QStringList> easy = FileRows(run.filePath(QStringLiteral("lekcia-lahka.ang")));
        const QList<QStringList> medium = FileRows(run.filePath(QStringLiteral("lekcia-stredna.ang")));
        const QList<QStringList> hard = FileRows(run.filePath(QStringLiteral("lekcia-tazka.ang")));
        QCOMPARE(easy.size() + medium.size() + hard.size(), 114);
        // Rows are Slovak, English: pairs by id, and pairs that the Slovak list's slip needed put right.
        QVERIFY(easy.contains(QStringList{"jablko", "apple"}));
        QVERIFY(medium.contains(QStringList{"stroj", "machine"}));
        QVERIFY(medium.contains(QStringList{"dáždnik", "umbrella"}));
        QVERIFY(medium.contains(QStringList{"jahoda", "strawberry"}));
        QVERIFY(hard.contains(QStringList{"xylofón", "xylophone"}));
        QVERIFY(hard.contains(QStringList{"psychiater", "psychiatrist"}));
        // These wrong pairs must be absent, because they are the ones the corrections replace.
        QVERIFY(!medium.contains(QStringList{"osvetlenie", "umbrella"}));
        QVERIFY(!medium.contains(QStringList{"jahoda", "innuendo"}));
        QVERIFY(!hard.contains(QStringList{"členok", "knuckle"}));
        QVERIFY(!hard.contains(QStringList{"xenofóbia", "wheelbarrow"}));
        QCOMPARE(QDir(run.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // nothing half-made left

        // The translations a teacher corrected, as the list of changes in data/lessons/ gives them.
        QFile changes(QStringLiteral(LEXORA_SOURCE_DIR "/data/lessons/translation-corrections.tsv"));
        QVERIFY(changes.open(QIODevice::ReadOnly));
        // mid(1) drops the header line; empty lines are skipped.
        const QStringList lines = QString::fromUtf8(changes.readAll()).split(u'\n', Qt::SkipEmptyParts).mid(1);
        QVERIFY(!lines.isEmpty());
        const QHash<QString, QList<QStringList>> lessons{{"easy", easy}, {"medium", medium}, {"hard", hard}};
        for (const QString& line : lines) {
            const QStringList change = line.split(u'\t');  // list, English, was, now, why
            QCOMPARE(change.size(), 5);
            // An unknown list name gives an empty lesson, so the check below fails for that line.
            const QList<QStringList>& lesson = lessons.value(change[0]);
            // Rows are Slovak then English, so the corrected pair is {now, English}.
            QVERIFY2(lesson.contains(QStringList{change[3], change[1]}), qPrintable(line));
            // The old translation must no longer be paired with that English word.
            QVERIFY2(!lesson.contains(QStringList{change[2], change[1]}), qPrintable(line));
        }

        // The script keeps a lesson that is there, with the pupil's edits in it.
        files::ImportRows(run.filePath(QStringLiteral("lekcia-lahka.ang")),
                          {{QStringLiteral("kite"), QStringLiteral("šarkan")}});
        QCOMPARE(RunScript(QStringLiteral("21-kde-lessons.sh"), run.path()), 0);
        // One more row shows that the script kept the pupil's edited lesson.
        QCOMPARE(FileRows(run.filePath(QStringLiteral("lekcia-lahka.ang"))).size(), easy.size() + 1);
    }

private:
    // The rows of a source list of postal codes: town, code.
    static QList<QStringList> SourceRows(const QString& name)
    {
        // The source lists are read from the source tree, not from the run folder.
        QFile file(QStringLiteral(LEXORA_SOURCE_DIR "/data/postcodes/") + name);
        // An unreadable list gives no rows at all.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QStringList> rows;
        // The header line is skipped, and each line is split on ';' into town and code with no
        // trimming.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts).mid(1))
            rows << line.split(u';');
        return rows;
    }

    static int RunScript(const QString& script, const QString& run)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The script reads the tool, the source data folder and the target run folder from these
        // three variables.
        environment.insert(QStringLiteral("DBTOOL"), testsupport::ToolPath());
        environment.insert(QStringLiteral("DATA"), QStringLiteral(LEXORA_SOURCE_DIR "/data"));
        environment.insert(QStringLiteral("RUN"), run);
        process.setProcessEnvironment(environment);
        // The script is started through bash, so it does not need its execute bit set.
        process.start(QStringLiteral("bash"), {QStringLiteral(LEXORA_SOURCE_DIR "/scripts/data/") + script});
        // The script gets two minutes. A timeout, a crash or a failed start returns -1, which can
        // never be mistaken for a script's exit code.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }
};

QTEST_MAIN(TestShippedData)
#include "test_shippeddata.moc"
