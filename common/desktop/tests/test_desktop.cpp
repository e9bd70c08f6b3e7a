// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/FileSystem.h"
#include "common/desktop/CommandLine.h"
#include "common/desktop/HelpPage.h"
#include "common/desktop/HelpWindow.h"
#include "common/desktop/Installed.h"
#include "common/desktop/Translation.h"
#include "common/desktop/UserFolder.h"
#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// Each check fails the running test and returns from this helper only, so the calling test goes on
// and its later checks on the same file fail as well.
void Write(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    QVERIFY(file.flush());
}

// A file that cannot be opened reads as a marker text rather than as an empty array, so a failed
// comparison shows in its message that the file was missing.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Only visible help windows count, so a hidden one does not appear here until something shows it
// again.
QList<desktop::HelpWindow*> HelpWindows()
{
    QList<desktop::HelpWindow*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<desktop::HelpWindow*>(window); help && help->isVisible())
            windows << help;
    }
    return windows;
}

}  // namespace

// The test functions share one temporary folder and may change the current folder. After each test
// function, cleanup restores the current folder and deletes every top-level window.
class TestDesktop : public QObject {
    Q_OBJECT

private:
    // Lives for the whole run: files written by one test function, such as index.htm, are still
    // there for the next ones unless overwritten.
    QTemporaryDir folder_;
    // The current folder at the start of the run, restored after each test function because most
    // of them change it.
    QString startFolder_;

private slots:
    void initTestCase()
    {
        // Test mode points the writable standard locations at test folders, so UserFolder() and
        // the checks here never touch the real user's data folder.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        startFolder_ = QDir::currentPath();
    }

    void cleanup()
    {
        // Restored first, because some tests leave the current folder inside a temporary folder
        // that is already deleted.
        QVERIFY(QDir::setCurrent(startFolder_));
        // Deleting every top-level window means a help window from one test function cannot be
        // found or brought back by the next one.
        for (QWidget* window : QApplication::topLevelWidgets())
            delete window;
    }

    // In the expected file, "@" stands for the absolute current folder and is replaced before
    // comparing; an empty text means no file was given.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("userFolder");
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::newRow("nothing") << QStringList{} << false << QString();
        QTest::newRow("from the menu") << QStringList{"--user-folder"} << true << QString();
        QTest::newRow("relative file") << QStringList{"lekcia1.ang"} << false << "@/lekcia1.ang";
        QTest::newRow("menu and absolute file") << QStringList{"--user-folder", "/tmp/a b.ang"} << true << "/tmp/a b.ang";
        // For example, "slova/../slova.man" read in the folder /tmp/x is expected as
        // /tmp/x/slova.man once the result is cleaned.
        QTest::newRow("file in a folder") << QStringList{"slova/../slova.man"} << false << "@/slova.man";
        // clang-format on
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, userFolder);
        QFETCH(QString, file);
        // A known current folder, so relative arguments resolve to a predictable absolute path.
        QVERIFY(QDir::setCurrent(folder_.path()));
        // The program's name is put in front, as argv[0] of a real start would be.
        const desktop::CommandLine read =
            desktop::ReadCommandLine(QStringList{"lexora"} + arguments, QStringLiteral("súbor Lexora"));
        QCOMPARE(read.userFolder, userFolder);
        // cleanPath drops the ".." of a relative argument. replace edits the fetched copy of the
        // expected text, not the table.
        QCOMPARE(QDir::cleanPath(read.file), file.replace(u'@', QDir::current().absolutePath()));
    }

    void plainStartsNeedNoParser_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("userFolder");
        QTest::newRow("from a terminal") << QByteArrayList{"lexora"} << false;
        QTest::newRow("from the menu") << QByteArrayList{"lexora", "--user-folder"} << true;
    }
    // Each argument points into its own byte array, which must outlive the vector. The list ends
    // in a null pointer, as a real argv does.
    void plainStartsNeedNoParser()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, userFolder);
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Kept so the checks below can show that the call neither created nor replaced the
        // application object.
        const QCoreApplication* application = QCoreApplication::instance();
        const desktop::CommandLine read = desktop::ReadCommandLine(static_cast<int>(arguments.size()), argv.data(),
                                                                   QStringLiteral("Lexora"), QStringLiteral("súbor"));
        QCOMPARE(read.userFolder, userFolder);
        QVERIFY(read.file.isEmpty());
        // Read without an application object of its own, which a program's start would pay for.
        QCOMPARE(QCoreApplication::instance(), application);
        // The name still comes from the test program, so the call did not rename the application
        // either.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("test_desktop"));
    }

    // The first call creates the user folder from the samples even though a stale working folder
    // is in the way. The second call finds the folder existing and copies nothing over the user's
    // changes.
    void userFolderIsFilledOnlyWhenMade()
    {
        const QString samples = folder_.filePath(QStringLiteral("samples"));
        Write(samples + QStringLiteral("/lekcia1.ang"), "lesson");
        Write(samples + QStringLiteral("/data/Slovnik.slo"), "dictionary");
        Write(samples + QStringLiteral("/diktat/veta01.wav"), "sound");
        // The sample is made read-only, so the later write to its copy succeeds only because
        // copying gives the owner write permission.
        QVERIFY(QFile::setPermissions(samples + QStringLiteral("/lekcia1.ang"), QFile::ReadOwner | QFile::ReadOther));
        // A start cut short earlier left a half-filled folder under its working name.
        Write(folder_.filePath(QStringLiteral("share/.Lexora.partial/lekcia1.ang")), "half");

        const QString user = folder_.filePath(QStringLiteral("share/Lexora"));
        QCOMPARE(desktop::EnterUserFolder(user, samples), QString());
        QCOMPARE(QDir::currentPath(), user);
        QCOMPARE(Read(QStringLiteral("lekcia1.ang")), QByteArray("lesson"));
        QCOMPARE(Read(QStringLiteral("data/Slovnik.slo")), QByteArray("dictionary"));
        QCOMPARE(Read(QStringLiteral("diktat/veta01.wav")), QByteArray("sound"));
        // The stale working folder was emptied, refilled and renamed to the user folder, so
        // nothing of it is left.
        QVERIFY(!QFileInfo::exists(folder_.filePath(QStringLiteral("share/.Lexora.partial"))));
        // The pupil edits the copy of a read-only sample and deletes another.
        Write(QStringLiteral("lekcia1.ang"), "edited");
        QVERIFY(QFile::remove(QStringLiteral("data/Slovnik.slo")));

        // Leaving the user folder first proves that the second call changes the current folder
        // again.
        QVERIFY(QDir::setCurrent(folder_.path()));
        QCOMPARE(desktop::EnterUserFolder(user, samples), QString());
        QCOMPARE(QDir::currentPath(), user);
        QCOMPARE(Read(QStringLiteral("lekcia1.ang")), QByteArray("edited"));
        // A deleted sample is not restored, because an existing folder is never refilled.
        QVERIFY(!QFileInfo::exists(QStringLiteral("data/Slovnik.slo")));
    }

    // The parent of the wanted folder is a plain file, so creating it fails at once. The message
    // must name the path, and the current folder must not move.
    void userFolderThatCannotBeMade()
    {
        Write(folder_.filePath(QStringLiteral("plain-file")), "in the way");
        QVERIFY(QDir::setCurrent(folder_.path()));
        const QString problem =
            desktop::EnterUserFolder(folder_.filePath(QStringLiteral("plain-file/Lexora")), folder_.path());
        QVERIFY(!problem.isEmpty());
        QVERIFY2(problem.contains(QStringLiteral("plain-file")), qPrintable(problem));
        QCOMPARE(QDir::currentPath(), folder_.path());
    }

    void userFolderIsInTheDataFolder()
    {
        QCOMPARE(desktop::UserFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Lexora"));
    }

    // Fails where the Slovak Qt translation is not installed on the machine.
    void qtSpeaksSlovak()
    {
        QVERIFY(desktop::LoadQtTranslation(*QCoreApplication::instance()));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušiť"));
        // The "&" marks the button's keyboard accelerator in Qt button texts.
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("Án&o"));
        // The file dialog's own texts come from the same translation as the message box.
        QCOMPARE(QFileDialog::tr("Look in:"), QStringLiteral("Hľadať v:"));
    }

    void helpPageInTheCurrentFolderFirst()
    {
        // The build puts the installed pages where the program finds them.
        const QString installed = desktop::InstalledFolder(QStringLiteral("help")) + QStringLiteral("/index.htm");
        QVERIFY2(QFileInfo(installed).isFile(), qPrintable(installed));
        // The temporary folder is deleted at the end of this function while still current; cleanup
        // moves back out of it.
        QTemporaryDir empty;
        QVERIFY(QDir::setCurrent(empty.path()));
        QCOMPARE(desktop::FindHelpPage(), installed);
        // A page missing from both places gives an empty result; the installed index.htm does not
        // stand in for it, only the current folder's index does.
        QCOMPARE(desktop::FindHelpPage(QStringLiteral("nijaka.htm")), QString());
        Write(QStringLiteral("index.htm"), "<html><title>Naša škola</title></html>");
        QCOMPARE(desktop::FindHelpPage(), empty.filePath(QStringLiteral("index.htm")));
        // The school's contents stand for a page of ours it lacks; a page of its own comes first.
        QCOMPARE(desktop::FindHelpPage(QStringLiteral("kviz.htm")), empty.filePath(QStringLiteral("index.htm")));
        Write(QStringLiteral("kviz.htm"), "<html><title>Kvíz našej školy</title></html>");
        QCOMPARE(desktop::FindHelpPage(QStringLiteral("kviz.htm")), empty.filePath(QStringLiteral("kviz.htm")));
    }

    void helpPageGoesToTheDesktopsHandler()
    {
        QVERIFY(QDir::setCurrent(folder_.path()));
        Write(QStringLiteral("index.htm"), "<html><title>Pomocník</title></html>");
        testsupport::UrlRecorder opener;
        // The recorder's slot "Open" receives every file URL that QDesktopServices is asked to
        // open.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "Open");
        desktop::ShowHelpPage();
        // Removed right away, because a later test relies on there being no handler at all.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(folder_.filePath(QStringLiteral("index.htm")))});
        // A handler that took the page means no help window of the program's own is opened.
        QVERIFY(HelpWindows().isEmpty());
    }

    void helpPageInAFolderNamedNotInUtf8()
    {
        // A school's folder unpacked from an old Windows archive keeps its Windows-1250 name.
        const QByteArray folder = QFile::encodeName(folder_.path()) + "/\x9akola";
        // Made through the C library with raw bytes, so the folder's name has bytes that are not
        // valid UTF-8 and are not converted by QString.
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(::chdir(folder.constData()) == 0);
        Write(QStringLiteral("index.htm"), "<html><title>Naša škola</title></html>");
        const QString page = desktop::FindHelpPage();
        // Encoding the found path must give back exactly the bytes the folder was made with.
        QCOMPARE(common::EncodeFileName(page), folder + "/index.htm");

        testsupport::UrlRecorder opener;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "Open");
        desktop::ShowHelpPage();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opener.opened.size(), 1);
        // The odd byte must reach the URL percent-encoded as %9A, while "/" stays unencoded.
        QCOMPARE(opener.opened.constFirst().toEncoded(),
                 "file://" + QUrl::toPercentEncoding(QFile::decodeName(QFile::encodeName(folder_.path())), "/")
                     + "/%9Akola/index.htm");
        QVERIFY(QDir::setCurrent(folder_.path()));
    }

    void helpWindowWithoutAHandler()
    {
        // The headless platform, like a desktop without a handler for HTML, opens no page itself.
        QVERIFY(QDir::setCurrent(folder_.path()));
        Write(QStringLiteral("index.htm"),
              "<html><head><title>Lexora – pomoc</title></head><body><a href=\"kviz.htm\">Kvíz</a></body></html>");
        Write(QStringLiteral("kviz.htm"), "<html><head><title>Kvíz</title></head><body>Otázky</body></html>");
        desktop::ShowHelpPage();
        // With no handler taking the page, the program shows it in exactly one window of its own.
        QCOMPARE(HelpWindows().size(), 1);
        desktop::HelpWindow* window = HelpWindows().constFirst();
        // Looked up by object name; the buttons below are found the same way, as "Back" and
        // "Contents", so renaming these objects breaks the test.
        auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("Browser"));
        QVERIFY(browser);
        // The window's title follows the <title> of the page shown.
        QCOMPARE(window->windowTitle(), QStringLiteral("Lexora – pomoc"));

        // A link of the page opens the next page in the same window; "Späť" and "Obsah" lead back.
        browser->setSource(QUrl(QStringLiteral("kviz.htm")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Kvíz"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Otázky")));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Back")), Qt::LeftButton);
        QCOMPARE(window->windowTitle(), QStringLiteral("Lexora – pomoc"));
        browser->setSource(QUrl(QStringLiteral("kviz.htm")));
        // From the second page, Contents goes straight to the first page.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Contents")), Qt::LeftButton);
        QCOMPARE(window->windowTitle(), QStringLiteral("Lexora – pomoc"));

        // Asked again, the program brings the same window back rather than a second one.
        window->hide();
        desktop::ShowHelpPage();
        // The hidden window is shown again, and it is the same object as before.
        QCOMPARE(HelpWindows(), QList<desktop::HelpWindow*>{window});

        // Closing the program's own window ends it, help still open or not.
        QWidget program;
        program.show();
        // Closed by a zero timer, so the closing happens only once the event loop below is
        // running.
        QTimer::singleShot(0, &program, &QWidget::close);
        QTimer guard;  // a program that does not end fails rather than hangs
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        // exec returns 0 only when closing the program's window ends the loop while the help
        // window is still open; otherwise the guard ends it with 1 after 5 seconds.
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

// Builds the widgets application object that the windows and dialogs in these tests need.
QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
