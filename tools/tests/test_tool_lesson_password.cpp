// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "dbtool lesson-password": a lesson's own password, set, changed and removed by the one who knows it.

#include "tools/Commands.h"

#include "files/LessonPassword.h"
#include "files/WordFiles.h"
#include "tests/support/DbTool.h"
#include "tests/support/SqlFixtures.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

using common::schema::FileKind;

namespace {

// LC_ALL and LC_MESSAGES override LANG for messages, so both are removed. That way C.UTF-8 decides
// the language whatever locale the test runner has.
QProcessEnvironment English()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return environment;
}

// Returns an empty array when the file cannot be opened. Callers compare bytes of files that exist
// before and after a run.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tool at a terminal of its own: what it shows there while `answers` are typed, each after the
// prompt before it has appeared.
class AtTerminal {
public:
    // argv is built before forkpty, so the child only changes folder, sets the locale and calls
    // execv. The child's standard streams are the new terminal, and the parent keeps its master
    // end in master_. A child that cannot change folder or exec ends with 127. If forkpty fails,
    // pid_ stays -1 and Started() is false.
    AtTerminal(const QStringList& arguments, const QString& folder)
    {
        QList<QByteArray> argv{QFile::encodeName(testsupport::ToolPath())};
        for (const QString& argument : arguments)
            argv << argument.toUtf8();
        pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            if (chdir(QFile::encodeName(folder).constData()) != 0)
                _exit(127);
            // The same language settings as English(), so the prompts awaited below are English.
            setenv("LANG", "C.UTF-8", 1);
            unsetenv("LC_ALL");
            unsetenv("LC_MESSAGES");
            // The pointers point into argv's arrays, which live until execv replaces the process.
            // The list ends with nullptr, as execv requires.
            std::vector<char*> pointers;
            for (QByteArray& argument : argv)
                pointers.push_back(argument.data());
            pointers.push_back(nullptr);
            execv(pointers.front(), pointers.data());
            _exit(127);
        }
    }
    // The master is closed before the wait. If Finish already reaped the child, ended_ skips a
    // second waitpid.
    ~AtTerminal()
    {
        if (master_ >= 0)
            close(master_);
        if (pid_ > 0 && !ended_)
            waitpid(pid_, nullptr, 0);
    }
    AtTerminal(const AtTerminal&) = delete;
    AtTerminal& operator=(const AtTerminal&) = delete;

    bool Started() const { return pid_ > 0 && master_ >= 0; }
    // Reads what the terminal shows until `text` is among it; false when the tool ends first.
    bool WaitFor(const QByteArray& text)
    {
        // One 60-second deadline covers the whole wait, not each read. poll gets the milliseconds
        // still left, and a timeout or poll error returns false.
        const QDeadlineTimer deadline(60000);
        while (!shown_.contains(text)) {
            pollfd watched{master_, POLLIN, 0};
            if (poll(&watched, 1, static_cast<int>(deadline.remainingTime())) <= 0)
                return false;
            char buffer[256];
            const ssize_t got = read(master_, buffer, sizeof buffer);
            // Zero or an error means the terminal gives nothing more, as when the tool has ended.
            if (got <= 0)
                return false;
            // Everything shown is kept, including anything echoed, so Shown() and later waits see
            // the whole session.
            shown_.append(buffer, got);
        }
        return true;
    }
    // True only when the whole line goes out in one write. The newline is what ends the answer.
    bool Type(const QByteArray& line) { return write(master_, line.constData(), line.size()) == line.size(); }
    // The exit status, after reading the rest of what is shown.
    int Finish()
    {
        // Waits for text the tool never prints, so reading goes on until the terminal gives
        // nothing more or the deadline passes. Only then is the child reaped.
        WaitFor(QByteArray("\x01never shown", 12));
        int status = 0;
        ended_ = waitpid(pid_, &status, 0) == pid_;
        // Gives -1 when waitpid failed or the tool did not end by exiting, for example when a
        // signal ended it.
        return ended_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const QByteArray& Shown() const { return shown_; }

private:
    int master_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    QByteArray shown_;
};

}  // namespace

// init gives each test function and each data row a fresh folder with a one-row lesson and no
// password. Every run goes through Tool with English messages and the given bytes as input.
class ToolLessonPasswordTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void setsChangesAndRemoves();
    void wrongCurrentPasswordChangesNothing_data();
    void wrongCurrentPasswordChangesNothing();
    void damagedPasswordIsReplaced();
    void typedUnseenAtATerminal();

private:
    testsupport::ToolResult Tool(const QStringList& arguments, const QByteArray& input)
    {
        return testsupport::RunTool(arguments, dir_->path(), input, English());
    }
    QString Path(const QString& name) const { return dir_->filePath(name); }

    // Held by pointer so init can replace it. The previous folder and its files are deleted when a
    // new one takes its place.
    std::unique_ptr<QTemporaryDir> dir_;
    QString lesson_;
};

void ToolLessonPasswordTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    lesson_ = Path(QStringLiteral("lesson.ang"));
    files::CreateFile(lesson_, FileKind::Vocabulary, {{"house", "dom"}});
}

void ToolLessonPasswordTest::setsChangesAndRemoves()
{
    // With no password set and input not a terminal, one line is read as the new password. At a
    // terminal it is asked twice, as typedUnseenAtATerminal shows.
    testsupport::ToolResult result = Tool({"lesson-password", "lesson.ang"}, "prvé heslo\n");
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QVERIFY2(result.out.contains(QStringLiteral("password is set")), qPrintable(result.out));
    QVERIFY(files::LessonPasswordMatches(lesson_, QStringLiteral("prvé heslo")));

    // The current one first, then the new one.
    result = Tool({"lesson-password", "lesson.ang"}, "prvé heslo\ndruhé\n");
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QVERIFY(files::LessonPasswordMatches(lesson_, QStringLiteral("druhé")));
    QVERIFY(!files::LessonPasswordMatches(lesson_, QStringLiteral("prvé heslo")));

    // Removal reads only the current password. The word rows stay as they were.
    result = Tool({"lesson-password", "lesson.ang", "--remove"}, "druhé\n");
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QVERIFY(!files::HasLessonPassword(lesson_));
    QCOMPARE(files::ReadRows(lesson_), (QList<QVariantList>{{"house", "dom"}}));

    // Removing from a lesson without a password succeeds with no input at all.
    result = Tool({"lesson-password", "lesson.ang", "--remove"}, {});
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QCOMPARE(result.out, QStringLiteral("The lesson has no password.\n"));
}

void ToolLessonPasswordTest::wrongCurrentPasswordChangesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    // "Heslo" differs from the set "heslo" only in its first letter's case, so the match must be
    // case sensitive.
    QTest::newRow("wrong current") << QStringList{"lesson-password", "lesson.ang"} << QByteArray("Heslo\nnové\n")
                                   << "the password is wrong";
    QTest::newRow("remove, wrong current")
        << QStringList{"lesson-password", "lesson.ang", "--remove"} << QByteArray("hesl\n") << "the password is wrong";
    QTest::newRow("no current given") << QStringList{"lesson-password", "lesson.ang"} << QByteArray()
                                      << "the password is wrong";
    // The current password is right, but the new one is an empty line.
    QTest::newRow("empty new") << QStringList{"lesson-password", "lesson.ang"} << QByteArray("heslo\n\n")
                               << "must not be empty";
    QTest::newRow("hangman file") << QStringList{"lesson-password", "game.man"} << QByteArray("heslo\n")
                                  << "game.man: is no lesson";
    QTest::newRow("missing file") << QStringList{"lesson-password", "missing.ang"} << QByteArray("heslo\n")
                                  << "missing.ang";
}

void ToolLessonPasswordTest::wrongCurrentPasswordChangesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    // Every row starts from the same state: lesson password "heslo" and a hangman file. Bytes are
    // taken before the run, so any write to either file fails the comparisons below.
    files::SetLessonPassword(lesson_, QStringLiteral("heslo"));
    files::CreateFile(Path(QStringLiteral("game.man")), FileKind::Hangman, {{"pes", "zviera"}});
    const QByteArray lesson = Bytes(lesson_);
    const QByteArray game = Bytes(Path(QStringLiteral("game.man")));

    const testsupport::ToolResult result = Tool(arguments, input);
    QCOMPARE(result.exitCode, tools::kExitFailure);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QCOMPARE(Bytes(lesson_), lesson);
    QCOMPARE(Bytes(Path(QStringLiteral("game.man"))), game);
    // A failed run on a missing name must not create it.
    QVERIFY(!QFile::exists(Path(QStringLiteral("missing.ang"))));
}

void ToolLessonPasswordTest::damagedPasswordIsReplaced()
{
    files::SetLessonPassword(lesson_, QStringLiteral("heslo"));
    // Replaces the stored hash with a single byte. The tool then reports the password as damaged
    // and takes one input line as the new password, without asking for the current one.
    testsupport::ExecSql(lesson_, {QStringLiteral("UPDATE LessonPassword SET Hash = x'00'")});
    const testsupport::ToolResult result = Tool({"lesson-password", "lesson.ang"}, "nové\n");
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QVERIFY2(result.err.contains(QStringLiteral("damaged")), qPrintable(result.err));
    QVERIFY(files::LessonPasswordMatches(lesson_, QStringLiteral("nové")));
}

void ToolLessonPasswordTest::typedUnseenAtATerminal()
{
    files::SetLessonPassword(lesson_, QStringLiteral("staré"));
    // Input goes through a real terminal. Each answer is typed only once its prompt has appeared.
    AtTerminal tool({"lesson-password", "lesson.ang"}, dir_->path());
    QVERIFY(tool.Started());
    QVERIFY2(tool.WaitFor("Current lesson password: "), tool.Shown().constData());
    QVERIFY(tool.Type("staré\n"));
    QVERIFY2(tool.WaitFor("New lesson password: "), tool.Shown().constData());
    QVERIFY(tool.Type("tajomstvo\n"));
    QVERIFY2(tool.WaitFor("Again: "), tool.Shown().constData());
    QVERIFY(tool.Type("tajomstvo\n"));
    QCOMPARE(tool.Finish(), tools::kExitSuccess);
    // A terminal echoes typed input unless the program turns that off. Neither password appearing
    // in the session means the tool read them unseen.
    QVERIFY2(!tool.Shown().contains("staré") && !tool.Shown().contains("tajomstvo"), tool.Shown().constData());
    QVERIFY(files::LessonPasswordMatches(lesson_, QStringLiteral("tajomstvo")));

    // Two different answers change nothing.
    AtTerminal differing({"lesson-password", "lesson.ang"}, dir_->path());
    // The second run has "tajomstvo" as the current password. Its two new answers differ, so it
    // fails and the password stays as it was.
    QVERIFY(differing.WaitFor("Current lesson password: ") && differing.Type("tajomstvo\n"));
    QVERIFY(differing.WaitFor("New lesson password: ") && differing.Type("jedno\n"));
    QVERIFY(differing.WaitFor("Again: ") && differing.Type("druhé\n"));
    QCOMPARE(differing.Finish(), tools::kExitFailure);
    QVERIFY(differing.Shown().contains("differ"));
    QVERIFY(files::LessonPasswordMatches(lesson_, QStringLiteral("tajomstvo")));
}

QTEST_GUILESS_MAIN(ToolLessonPasswordTest)
#include "test_tool_lesson_password.moc"
