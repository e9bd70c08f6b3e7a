// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/desktop/HelpWindow.h"
#include "lookup/LookupWindow.h"
#include "solver/MainWindow.h"
#include "tests/support/UrlRecorder.h"
#include "tests/support/WorkingFolder.h"
#include "trainer/MainWindow.h"
#include "trainer/PrintWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

// F1 opens the help page of the window that has the focus, in every window of the three programs.
class TestHelpKeys : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testsupport::WorkingFolder> folder_;
    testsupport::UrlRecorder opener_;

    // F1 pressed in `window`, made the active window first as a click would make it; the pages it opened.
    QString PressF1(QWidget* window)
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return QStringLiteral("(not shown)");
        // The headless platform leaves an owned tool window's owner active, and a window manager may
        // activate the windows it maps in its own time; a click makes the clicked window active, so the
        // test does so until the window stays active.
        const bool active = QTest::qWaitFor(
            [window] {
                window->activateWindow();
                QApplication::setActiveWindow(window);
                QTest::qWait(50);
                return QApplication::activeWindow() == window;
            },
            10000);
        if (!active)
            return QStringLiteral("(not active)");
        opener_.opened.clear();
        QTest::keyClick(window, Qt::Key_F1);
        QStringList pages;
        for (const QUrl& url : opener_.opened)
            pages << QFileInfo(url.toLocalFile()).fileName();
        return pages.join(u' ');
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener_, "Open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init() { folder_ = std::make_unique<testsupport::WorkingFolder>(); }
    void cleanup() { folder_.reset(); }

    void lexora_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::newRow("quiz") << ""
                              << ""
                              << "kviz.htm";
        QTest::newRow("hangman") << "hangman"
                                 << "Form1"
                                 << "obesenec.htm";
        QTest::newRow("dictation") << "lisning"
                                   << "Form2"
                                   << "diktat.htm";
        QTest::newRow("dictionary") << "slovnik"
                                    << "MainFrm"
                                    << "slovnik.htm";
    }
    void lexora()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        trainer::MainWindow owner;
        owner.show();
        QWidget* target = &owner;
        if (!item.isEmpty()) {
            owner.findChild<QAction*>(item)->trigger();
            target = owner.findChild<QWidget*>(window, Qt::FindDirectChildrenOnly);
            QVERIFY(target);
        }
        QTEST(PressF1(target), "page");
    }

    // The preview of a lesson made from a word list opens the page for teachers.
    void lexoraLessonPreview()
    {
        const QString list = folder_->FilePath(QStringLiteral("lekcia.csv"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("house;dom\r\n") == 11 && file.flush());
        file.close();
        trainer::MainWindow owner;
        owner.show();
        owner.OpenFile(list);
        auto* preview = owner.findChild<QWidget*>(QStringLiteral("LessonPreview"));
        QVERIFY(preview);
        QCOMPARE(PressF1(preview), QStringLiteral("ucitel.htm"));
    }

    // The print window is modal to the main window, whose own help key is then out of reach.
    void lexoraPrintWindow()
    {
        trainer::PrintWindow window(QStringLiteral("lekcia.ang"), true);
        QCOMPARE(PressF1(&window), QStringLiteral("ucitel.htm"));
    }

    void tarvik()
    {
        lookup::LookupWindow window(lookup::Configuration::Postcodes);
        QCOMPARE(PressF1(&window), QStringLiteral("tarvik.htm"));
    }

    void vortana()
    {
        solver::MainWindow window;
        QCOMPARE(PressF1(&window), QStringLiteral("vortana.htm"));
        // The puzzle maker is a window of its own; its page is Vortana's, which tells how to make puzzles.
        window.findChild<QAction*>(QStringLiteral("VytvOsm"))->trigger();
        auto* maker = window.findChild<QWidget*>(QStringLiteral("MakerWindow"));
        QVERIFY(maker);
        QCOMPARE(PressF1(maker), QStringLiteral("vortana.htm"));
    }

    // In the programs' own help window, Escape closes it; its "Obsah" is the table of contents.
    void escapeClosesTheHelpWindow()
    {
        QPointer<desktop::HelpWindow> help = new desktop::HelpWindow;
        help->ShowPage(QFileInfo(QStringLiteral(LEXORA_SOURCE_DIR "/help/kviz.htm")).absoluteFilePath());
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::mouseClick(help->findChild<QWidget*>(QStringLiteral("Contents")), Qt::LeftButton);
        QVERIFY(help->findChild<QTextBrowser*>()->source().toLocalFile().endsWith(QStringLiteral("/index.htm")));
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(!help);
    }
};

QTEST_MAIN(TestHelpKeys)
#include "test_helpkeys.moc"
