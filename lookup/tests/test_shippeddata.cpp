#include "LookupFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace lookupfixture;

namespace {

const QString kFreedict = QStringLiteral("/usr/share/dictd/freedict-slk-eng");

// A number as dictd writes offsets and lengths into its index.
QByteArray DictdNumber(qint64 number)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray text;
    do {
        text.prepend(digits[number % 64]);
        number /= 64;
    } while (number > 0);
    return text;
}

void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Runs the database tool; returns its exit code and fails the test on a crash.
int RunTool(const QStringList& arguments, const QString& folder)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral(LEXORA_TOOL), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

}  // namespace

// The data the run folder gets: the dictionary from FreeDict and the postal codes of the district towns.
class TestShippedData : public QObject {
    Q_OBJECT

private slots:
    void freedictEntriesBecomeRows()
    {
        QByteArray dict = "\n00-database-info\nA test dictionary.\n";
        QByteArray index = "00databaseinfo\tA\t" + DictdNumber(dict.size()) + "\n";
        const QList<QByteArray> entries{
            "hruŠka /hrˈu ʃkˈa/\npear\n",
            "kantína /kˈantʲiːna/\n1. flask\n2. canteen, water‐bottle\n",
            "Štyri /ʃtˈiri/\nfour\n",
            "ako sa mate? /ˌako/\nhow are you?, how do you do?, how are you?\n",
        };
        for (const QByteArray& entry : entries) {
            index += "x\t" + DictdNumber(dict.size()) + "\t" + DictdNumber(entry.size()) + "\n";
            dict += entry;
        }
        QTemporaryDir folder;
        Write(folder.filePath(QStringLiteral("test.index")), index);
        Write(folder.filePath(QStringLiteral("test.dict")), dict);
        QCOMPARE(RunTool({"freedict", "Slovnik.slo", "test.index", "test.dict"}, folder.path()), 0);

        const QList<QStringList> rows = FileRows(folder.filePath(QStringLiteral("Slovnik.slo")));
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
        QCOMPARE(tools::Inspect(folder.filePath(QStringLiteral("Slovnik.slo"))).kind, tools::FileKind::Dictionary);

        // An index that points past the dictionary makes no file.
        Write(folder.filePath(QStringLiteral("bad.index")), "x\tA\t" + DictdNumber(dict.size() + 1) + "\n");
        QCOMPARE(RunTool({"freedict", "bad.slo", "bad.index", "test.dict"}, folder.path()), 1);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("bad.slo"))));
    }

    void debianDictionary()
    {
        if (!QFile::exists(kFreedict + QStringLiteral(".index")) || !QFile::exists(kFreedict + QStringLiteral(".dict.dz")))
            QSKIP("Debian's dict-freedict-slk-eng is not installed");
        QTemporaryDir run;
        QCOMPARE(RunScript(QStringLiteral("30-dictionary.sh"), run.path()), 0);
        const QList<QStringList> rows = FileRows(run.filePath(QStringLiteral("data/Slovnik.slo")));
        QVERIFY(rows.size() > 1000);
        QVERIFY(rows.contains(QStringList{"hruška", "pear"}));
        QVERIFY(rows.contains(QStringList{"štyri", "four"}));
        QVERIFY(rows.contains(QStringList{"bohatý", "well-off"}));
        for (const QStringList& row : rows) {
            QVERIFY2(!row[0].contains(QChar(0x0160)) && !row[0].contains(u'/'), qPrintable(row[0]));
            QVERIFY2(!row[1].isEmpty() && !row[1].startsWith(u' ') && !row[1].contains(u','), qPrintable(row[1]));
        }
    }

    void districtTowns()
    {
        QTemporaryDir run;
        QCOMPARE(RunScript(QStringLiteral("31-postcodes.sh"), run.path()), 0);
        const QString path = run.filePath(QStringLiteral("rsp.dat"));
        const QList<QStringList> rows = FileRows(path);
        QCOMPARE(rows.size(), 71);
        QSet<QString> towns;
        static const QRegularExpression code(QStringLiteral("^\\d{3} \\d{2}$"));
        for (const QStringList& row : rows) {
            towns.insert(row[0]);
            QVERIFY2(code.match(row[1]).hasMatch(), qPrintable(row.join(u';')));
        }
        QCOMPARE(towns.size(), 71);
        for (const QStringList& town : QList<QStringList>{{"Bratislava", "811 01"}, {"Košice", "040 01"}, {"Nové Zámky", "940 02"},
                                                          {"Tvrdošín", "027 44"}, {"Žarnovica", "966 81"}, {"Rožňava", "048 01"}})
            QVERIFY2(rows.contains(town), qPrintable(town.join(u' ')));

        // The script keeps a file that is there, with the edits made in it.
        tools::ImportRows(path, {{QStringLiteral("999 99"), QStringLiteral("Moje mesto")}});
        QCOMPARE(RunScript(QStringLiteral("31-postcodes.sh"), run.path()), 0);
        QCOMPARE(FileRows(path).size(), 72);
    }

private:
    static int RunScript(const QString& script, const QString& run)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBTOOL"), QStringLiteral(LEXORA_TOOL));
        environment.insert(QStringLiteral("DATA"), QStringLiteral(LEXORA_SOURCE_DIR "/data"));
        environment.insert(QStringLiteral("RUN"), run);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("bash"), {QStringLiteral(LEXORA_SOURCE_DIR "/scripts/data/") + script});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }
};

QTEST_GUILESS_MAIN(TestShippedData)
#include "test_shippeddata.moc"
