// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"
#include "WindowDriver.h"

#include "solver/FileChooser.h"
#include "solver/MainWindow.h"
#include "tests/support/ModalAnswerer.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <memory>

using driver::Find;
using solver::MainWindow;

// Each test gets a new main window and a new answerer through init and cleanup. The files are
// written only once, in initTestCase, into a temporary folder that is made the current folder.
class TestChooser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsTextFiles();
    void keepsPlaceBetweenUses();
    void doubleClickActsAsOk();
    void unavailableDrive();
    void drivesAreReadAtEachOpening();

private:
    QWidget* OpenChooser(const char* menuItem);
    QStringList Files(QWidget* chooser) const;
    QString DirPath(QWidget* chooser) const;

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<testsupport::ModalAnswerer> answerer_;
};

void TestChooser::initTestCase()
{
    // In test mode, standard locations point to test folders instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    const QByteArray puzzle = fixtures::PuzzleBytes({"AB", "CD"});
    // Two text files that differ only in the case of their extension, one file of another type and
    // one hidden file. Together they let listsTextFiles check the chooser's filter.
    for (const char* name : {"a.txt", "B.TXT", "c.dat", ".hidden.txt"})
        QVERIFY(!fixtures::WriteFile(dir_.path(), name, puzzle).isEmpty());
    // sub holds d.txt and a folder of its own, so there is one level of subfolders below the start
    // folder.
    QVERIFY(QDir(dir_.path()).mkpath("sub/deeper"));
    QVERIFY(!fixtures::WriteFile(dir_.filePath("sub"), "d.txt", "AB\r\n").isEmpty());
    // The chooser starts in the current folder.
    QVERIFY(QDir::setCurrent(dir_.path()));
}

void TestChooser::init()
{
    // A fresh answerer per test keeps its record of message boxes limited to that test.
    answerer_ = std::make_unique<testsupport::ModalAnswerer>();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestChooser::cleanup()
{
    // The window goes first, so the answerer outlives anything the window shows while it closes.
    window_.reset();
    answerer_.reset();
}

QWidget* TestChooser::OpenChooser(const char* menuItem)
{
    // The chooser is found by name under the window. Its visibility is left for the test to check.
    Find<QAction>(window_.get(), menuItem)->trigger();
    return driver::Chooser(*window_);
}

QStringList TestChooser::Files(QWidget* chooser) const
{
    QStringList names;
    auto* list = Find<QListWidget>(chooser, "File1");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

QString TestChooser::DirPath(QWidget* chooser) const
{
    // The item's text shows only a name; the full path of the folder is kept in Qt::UserRole.
    return Find<QTreeWidget>(chooser, "Dir1")->currentItem()->data(0, Qt::UserRole).toString();
}

void TestChooser::listsTextFiles()
{
    QWidget* chooser = OpenChooser("OtvOsm");
    QCOMPARE(chooser->objectName(), QStringLiteral("NovForm"));
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Otovriť súbor"));
    QCOMPARE(DirPath(chooser), dir_.path());
    // Hidden files stay out; the pattern takes either case, as on the system the files come from.
    QCOMPARE(Files(chooser), (QStringList{"a.txt", "B.TXT"}));
    auto* dirs = Find<QTreeWidget>(chooser, "Dir1");
    // Only subfolders directly inside the folder appear under it: "sub" and not "deeper".
    QCOMPARE(dirs->currentItem()->childCount(), 1);
    QCOMPARE(dirs->currentItem()->child(0)->text(0), QStringLiteral("sub"));
    const QString drive = Find<QComboBox>(chooser, "Drive1")->currentData().toString();
    // The chosen drive is a root that contains the start folder and is the top item of the folder
    // tree.
    QVERIFY(dir_.path().startsWith(drive));
    QCOMPARE(dirs->topLevelItem(0)->data(0, Qt::UserRole).toString(), drive);
}

void TestChooser::keepsPlaceBetweenUses()
{
    // The puzzle and word-list menus open the same chooser, so the second use starts where the
    // first one left off.
    QVERIFY(driver::Choose(*window_, "OtvOsm", "a.txt"));
    QWidget* chooser = OpenChooser("OtvSlv");
    QVERIFY(chooser->isVisible());
    auto* dirs = Find<QTreeWidget>(chooser, "Dir1");
    const QList<QTreeWidgetItem*> sub = dirs->findItems("sub", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(sub.size(), 1);
    const QPoint center = dirs->visualItemRect(sub.front()).center();
    // A single click selects the folder, and the double-click opens it.
    QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, center);
    QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, center);
    QCOMPARE(DirPath(chooser), dir_.filePath("sub"));
    QCOMPARE(Files(chooser), QStringList{"d.txt"});
    QVERIFY(driver::ClickFile(chooser, "d.txt"));
    // Cancel leaves the word list unset, but the chooser still keeps its folder and its selection.
    QTest::mouseClick(Find<QPushButton>(chooser, "Zrusit"), Qt::LeftButton);
    QVERIFY(window_->State().WordListPath.isEmpty());

    chooser = OpenChooser("OtvSlv");
    QCOMPARE(DirPath(chooser), dir_.filePath("sub"));
    QCOMPARE(Find<QListWidget>(chooser, "File1")->selectedItems().size(), 1);
    QTest::mouseClick(Find<QPushButton>(chooser, "OK"), Qt::LeftButton);
    QCOMPARE(window_->State().WordListPath, dir_.filePath("sub/d.txt"));
}

void TestChooser::doubleClickActsAsOk()
{
    QWidget* chooser = OpenChooser("OtvOsm");
    QVERIFY(driver::ClickFile(chooser, "B.TXT", true));
    QVERIFY(!chooser->isVisible());
    QVERIFY(window_->isEnabled());
    // The grid "AB", "CD" is shown one row per line, each letter followed by a space.
    QCOMPARE(Find<QTextEdit>(window_.get(), "RichTextBox1")->toPlainText(), QStringLiteral("A B \nC D \n"));
    QVERIFY(Find<QLineEdit>(window_.get(), "Text2")->isEnabled());
    // Loading a valid puzzle shows no message box.
    QVERIFY(answerer_->seen.isEmpty());
}

void TestChooser::unavailableDrive()
{
    QWidget* chooser = OpenChooser("OtvOsm");
    auto* drives = Find<QComboBox>(chooser, "Drive1");
    const QString gone = dir_.filePath("unplugged");
    // A drive whose path does not exist. Selecting it must show the system's text for a missing
    // file in a box titled with the program's name, then fall back to the root.
    drives->addItem(gone, gone);
    drives->setCurrentIndex(drives->count() - 1);

    QCOMPARE(answerer_->Messages(), QStringList{qt_error_string(ENOENT)});
    QCOMPARE(answerer_->seen.front().title, QStringLiteral("Vortana"));
    QCOMPARE(answerer_->seen.front().format, Qt::PlainText);  // the system's text is shown as it comes
    QCOMPARE(drives->currentData().toString(), QStringLiteral("/"));
    QCOMPARE(DirPath(chooser), QStringLiteral("/"));
    QCOMPARE(Find<QTreeWidget>(chooser, "Dir1")->topLevelItem(0)->text(0), QStringLiteral("/"));
}

void TestChooser::drivesAreReadAtEachOpening()
{
    // A volume mounted while the program runs, as a USB stick: a folder of its own stands for it.
    QTemporaryDir stick;
    QVERIFY(stick.isValid());
    QVERIFY(!fixtures::WriteFile(stick.path(), "z.txt", fixtures::PuzzleBytes({"AB"})).isEmpty());
    QList<solver::Drive> mounted;
    // The lambda holds mounted by reference, so each Open sees the list as it is at that moment.
    solver::FileChooser chooser(window_.get(), [&mounted] { return mounted; });
    auto* drives = Find<QComboBox>(&chooser, "Drive1");

    chooser.Open();
    // With nothing mounted, only the default drive is listed.
    QCOMPARE(drives->count(), 1);
    const QString drive = drives->currentData().toString();
    chooser.hide();

    mounted.append({stick.path(), QStringLiteral("STICK")});
    chooser.Open();
    QCOMPARE(drives->count(), 2);
    // The drive's item shows its path followed by its label in brackets.
    QCOMPARE(drives->itemText(1), stick.path() + QStringLiteral(" [STICK]"));
    QCOMPARE(drives->currentData().toString(), drive);  // the chooser stays where it was
    QCOMPARE(Files(&chooser), (QStringList{"a.txt", "B.TXT"}));
    drives->setCurrentIndex(1);
    QCOMPARE(DirPath(&chooser), stick.path());
    QCOMPARE(Files(&chooser), QStringList{"z.txt"});
    chooser.hide();

    // Unplugged: gone from the list, and the chooser goes back to the default drive.
    mounted.clear();
    // The folder is removed so that it is really gone, not just missing from the list.
    QVERIFY(stick.remove());
    chooser.Open();
    QCOMPARE(drives->count(), 1);
    QCOMPARE(drives->currentData().toString(), QStringLiteral("/"));
    QCOMPARE(DirPath(&chooser), QStringLiteral("/"));
}

// QTEST_MAIN creates the application and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestChooser)
#include "test_chooser.moc"
