// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The programs' command lines speak Slovak, whatever the system's language: their help, their own
// options and a mistake.

#include <QProcess>
#include <QTest>

// Starts each of the three programs under three locales and checks the help text of --help and the
// error message of an unknown option.
class ProgramHelpTest : public QObject {
    Q_OBJECT

private slots:
    void helpIsSlovak_data();
    void helpIsSlovak();
};

namespace {

// exitCode stays -1 when the program did not finish normally, so comparing it with the expected
// code fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run Start(const QString& program, const QStringList& arguments, const QString& language)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables override LANG, so they are removed and LANG alone chooses the locale.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), language);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program still running after 120 seconds, or one that crashed, gives the default Run with
    // no output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Words of Qt's English texts that a Slovak help must not show.
const QStringList kEnglish{"Usage", "Options", "Arguments", "Displays", "Unknown", "help on", "[options]"};

}  // namespace

void ProgramHelpTest::helpIsSlovak_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    for (const char* language : {"C.UTF-8", "en_US.UTF-8", "sk_SK.UTF-8"}) {
        // The macros are paths to the programs, given when the test is built.
        QTest::addRow("Lexora %s", language) << QStringLiteral(LEXORA_PROGRAM) << language;
        QTest::addRow("Vortana %s", language) << QStringLiteral(VORTANA_PROGRAM) << language;
        QTest::addRow("Tarvik %s", language) << QStringLiteral(TARVIK_PROGRAM) << language;
    }
}

void ProgramHelpTest::helpIsSlovak()
{
    QFETCH(QString, program);
    QFETCH(QString, language);

    const Run help = Start(program, {QStringLiteral("--help")}, language);
    QCOMPARE(help.exitCode, 0);
    // Both the Slovak headings and Qt's standard help and version options must appear, translated.
    for (const QString& heading : QStringList{"Použitie:", "Voľby:", "-h, --help", "Zobraziť túto pomoc.",
                                              "-v, --version", "Zobraziť verziu programu.", "--user-folder"})
        QVERIFY2(help.out.contains(heading), qPrintable(heading + u'\n' + help.out));
    for (const QString& word : kEnglish)
        QVERIFY2(!help.out.contains(word), qPrintable(word + u'\n' + help.out));

    const Run mistake = Start(program, {QStringLiteral("--farba")}, language);
    // An unknown option gives exit code 2, and the message names the option without its dashes.
    QCOMPARE(mistake.exitCode, 2);
    QVERIFY2(mistake.err.startsWith(QStringLiteral("Neznáma voľba „farba“.")), qPrintable(mistake.err));
    for (const QString& word : kEnglish)
        QVERIFY2(!mistake.err.contains(word), qPrintable(word + u'\n' + mistake.err));
}

QTEST_GUILESS_MAIN(ProgramHelpTest)
#include "test_program_help.moc"
