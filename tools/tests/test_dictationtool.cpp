// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer/dictation/SoundFile.h"

#include "files/WordFiles.h"
#include "tests/support/DbTool.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The database tool's "dictation" command, run as a teacher runs it.
class TestDictationTool : public QObject {
    Q_OBJECT

private:
    using Result = testsupport::ToolResult;

    // A fresh temporary folder for each test function, made in init(); relative arguments such as
    // "kurz/lekcia.dat" resolve against it, since the tool is run there.
    std::unique_ptr<QTemporaryDir> folder_;

    // The environment defaults to this test's own; refuses() passes a changed copy so that
    // espeak-ng finds no voices.
    Result Tool(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        // The empty third argument gives the tool no standard input.
        return testsupport::RunTool(arguments, folder_->path(), {}, environment);
    }

    QString Path(const QString& name) const { return folder_->filePath(name); }

    // Parent folders are made first, so a name like "kurz/x" works. A failing QVERIFY here marks
    // the test failed but returns only from this helper.
    void Write(const QString& name, const QByteArray& text)
    {
        QVERIFY(QDir(folder_->path()).mkpath(QFileInfo(name).path()));
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Reads at most size bytes. A file that cannot be opened gives an empty array, so a missing
    // file compares equal to "" in refuses().
    static QByteArray Head(const QString& path, int size)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
    }

private slots:
    // Keeps QStandardPaths lookups made in this test process on test folders rather than the
    // user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before every row of every test, so each row starts in an empty folder.
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void makes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("soundFolder");  // where the sounds go, from the database's folder
        // clang-format off
        QTest::newRow("sounds beside the file") << QStringList{"kurz/lekcia.dat", "vety.txt"} << "lekcia";
        // Given a sound folder, the stored names start with its name relative to the database's
        // folder, "zvuky". Without one, the first row expects the database's base name, "lekcia".
        QTest::newRow("sounds in a folder named")
            << QStringList{"kurz/lekcia.dat", "vety.txt", "kurz/zvuky", "--voice", "en-us", "--speed", "120"} << "zvuky";
        // clang-format on
    }
    void makes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, soundFolder);
        // A byte-order mark, Windows line ends, blank lines and spaces around a sentence.
        Write(QStringLiteral("vety.txt"),
              "\xEF\xBB\xBFThe cat sleeps.  \r\n\r\n   \n  I like tea.\r\nDobrý deň, Ľuboš!");
        // Only the database's folder exists beforehand; the sound folder is left for the tool.
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("kurz")));

        const Result result = Tool(QStringList{QStringLiteral("dictation")} + arguments);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        // Blank and space-only lines are not sentences: the five lines of text hold three.
        QVERIFY(result.out.contains(QLatin1String("3 sentences")));

        const QString database = Path(QStringLiteral("kurz/lekcia.dat"));
        const QList<QVariantList> expected = {
            {soundFolder + QStringLiteral("/veta01.wav"), QStringLiteral("The cat sleeps.")},
            {soundFolder + QStringLiteral("/veta02.wav"), QStringLiteral("I like tea.")},
            {soundFolder + QStringLiteral("/veta03.wav"), QStringLiteral("Dobrý deň, Ľuboš!")},
        };
        // Names are numbered with two digits from 01. Each sentence is stored without the
        // byte-order mark and outer spaces, and keeps its non-ASCII letters.
        QCOMPARE(files::ReadRows(database), expected);
        // Each stored name finds its recording from the database's folder, where Lexora is to be started.
        for (const QVariantList& row : expected) {
            const QString sound = trainer::FindSoundFile(row[0].toString(), {Path(QStringLiteral("kurz"))});
            QVERIFY2(!sound.isEmpty(), qPrintable(row[0].toString()));
            // A WAV file opens with "RIFF", a four-byte size and "WAVE", 12 bytes in all.
            const QByteArray head = Head(sound, 12);
            QVERIFY(head.startsWith("RIFF") && head.endsWith("WAVE"));
            // More than 1000 bytes, so the file holds sound and not a bare header.
            QVERIFY(QFileInfo(sound).size() > 1000);
        }
    }

    // Exit code 2 marks a command that was given wrongly (a bad speed, too few arguments); 1 marks
    // one that failed while doing its work.
    void refuses_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no voice data") << "no voices" << 1 << "espeak-ng-data";
        QTest::newRow("file exists") << "exists" << 1 << "already exists";
        QTest::newRow("no sentences") << "blank" << 1 << "holds no sentence";
        QTest::newRow("unknown voice") << "voice" << 1 << "cannot speak with the voice nosuchvoice";
        QTest::newRow("speed out of range") << "speed" << 2 << "--speed takes a number";
        QTest::newRow("too few arguments") << "few" << 2 << "too few arguments";
        QTest::newRow("sounds outside the file's folder") << "elsewhere" << 1 << "the sound folder must be inside";
    }
    void refuses()
    {
        QFETCH(QString, situation);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The "blank" text has only whitespace lines; every other situation has one sentence.
        Write(QStringLiteral("vety.txt"), situation == QLatin1String("blank") ? "\n  \r\n" : "The cat sleeps.\n");
        if (situation == QLatin1String("exists"))
            Write(QStringLiteral("lekcia.dat"), "keep me");

        QStringList arguments{"dictation", "lekcia.dat", "vety.txt"};
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // espeak-ng looks for its voices where this names, and finds an empty folder.
        if (situation == QLatin1String("no voices")) {
            QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("nothing-here/espeak-ng-data")));
            environment.insert(QStringLiteral("ESPEAK_DATA_PATH"), Path(QStringLiteral("nothing-here")));
        }
        if (situation == QLatin1String("voice"))
            arguments << QStringLiteral("--voice") << QStringLiteral("nosuchvoice");
        if (situation == QLatin1String("speed"))
            arguments << QStringLiteral("--speed") << QStringLiteral("20");
        // Drops "vety.txt", leaving only the database name.
        if (situation == QLatin1String("few"))
            arguments.removeLast();
        // "../ine" lies beside the temporary folder, outside the database's folder.
        if (situation == QLatin1String("elsewhere"))
            arguments << QStringLiteral("../ine");

        const Result result = Tool(arguments, environment);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // Nothing is left behind: no database, no sound folder; an existing file stays as it was.
        QCOMPARE(Head(Path(QStringLiteral("lekcia.dat")), 100), situation == QLatin1String("exists") ? "keep me" : "");
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("lekcia"))));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("../ine"))));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestDictationTool)
#include "test_dictationtool.moc"
