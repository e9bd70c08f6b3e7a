// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/Geometry.h"
#include "common/widgets/OnScreen.h"
#include "lookup/LookupWindow.h"
#include "solver/AboutWindow.h"
#include "solver/MainWindow.h"
#include "tests/support/WorkingFolder.h"
#include "trainer/Appearance.h"
#include "trainer/MainWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <cstdlib>
#include <memory>

// Where every window of the three programs opens, on the offscreen screen and under a real window
// manager (scripts/test.sh runs these tests once more on a virtual X screen with openbox). A window
// stands at its designed client place and size where that fits on the screen, and inside the screen
// where it does not.
namespace {

QRect Available(const QWidget* window)
{
    return window->screen()->availableGeometry();
}

// The client area's rectangle on the screen.
QRect OnScreen(const QWidget* client)
{
    return QRect(client->mapToGlobal(QPoint(0, 0)), client->size());
}

// Waits until the window manager has framed a shown window.
bool Framed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window)
        && QTest::qWaitFor([window] { return common::KnownFrame(window).has_value(); }, 5000);
}

// The designed place where the window fits on the screen; otherwise wholly inside, or at least its
// top-left corner and title bar.
void VerifyPlace(const QWidget* window, const QWidget* client, const QRect& designedClient)
{
    const QRect area = Available(window);
    const QRect outer = window->frameGeometry();
    const QMargins frame = *common::KnownFrame(window);
    const QRect designedOuter =
        designedClient.marginsAdded(frame + QMargins(0, client->mapTo(window, QPoint(0, 0)).y(), 0, 0));
    QCOMPARE(client->size(), designedClient.size());
    if (area.contains(designedOuter)) {
        QCOMPARE(OnScreen(client), designedClient);
    } else if (outer.width() <= area.width() && outer.height() <= area.height()) {
        QVERIFY2(
            area.contains(outer),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())));
    } else {
        QVERIFY(area.contains(outer.topLeft()));
    }
}

void SaveScreen(const QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("LEXORA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QPixmap shot = window->screen()->grabWindow(0);
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

}  // namespace

class TestWindowPlaces : public QObject {
    Q_OBJECT

private slots:
    void init() { folder_ = std::make_unique<testsupport::WorkingFolder>(); }
    void cleanup() { folder_.reset(); }

    void placeInside_data();
    void placeInside();
    void lexora();
    void exerciseWindows_data();
    void exerciseWindows();
    void tarvik();
    void vortanaEveryStart();
    void vortanaAbout();
    void vortanaChooser();
    void vortanaMaker();
    void lessonPreview();

private:
    std::unique_ptr<testsupport::WorkingFolder> folder_;
};

void TestWindowPlaces::placeInside_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QPoint>("expected");
    const QRect area(0, 0, 1024, 600);
    QTest::newRow("fits") << QRect(240, 100, 400, 300) << QPoint(240, 100);
    QTest::newRow("below the edge") << QRect(240, 300, 560, 480) << QPoint(240, 120);
    QTest::newRow("right of the edge") << QRect(900, 10, 200, 100) << QPoint(824, 10);
    QTest::newRow("above and left") << QRect(-5, -20, 200, 100) << QPoint(0, 0);
    QTest::newRow("taller than the screen") << QRect(100, 50, 300, 700) << QPoint(100, 0);
    QTest::newRow("wider than the screen") << QRect(100, 50, 1100, 100) << QPoint(0, 50);
    QTest::newRow("exactly the screen") << area << QPoint(0, 0);
}

void TestWindowPlaces::placeInside()
{
    QFETCH(QRect, outer);
    QFETCH(QPoint, expected);
    QCOMPARE(common::PlaceInside(outer, QRect(0, 0, 1024, 600)), expected);
    QCOMPARE(common::PlaceInside(outer.translated(30, 40), QRect(30, 40, 1024, 600)), expected + QPoint(30, 40));
}

void TestWindowPlaces::lexora()
{
    // The trainer's own style, whose menu bar is measured differently before it is shown.
    const QString style = QApplication::style()->name();
    const auto restoreStyle = qScopeGuard([&style] { QApplication::setStyle(style); });
    trainer::UseClassicStyle();
    trainer::MainWindow window;
    window.show();
    QVERIFY(Framed(&window));
    VerifyPlace(&window, window.centralWidget(), common::TwipsRect(3600, 4815, 8295, 6555));
    QCOMPARE(window.centralWidget()->mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->geometry().bottom() + 1);
    SaveScreen(&window, QStringLiteral("lexora"));
}

void TestWindowPlaces::exerciseWindows_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("designedSize");
    QTest::newRow("dictation") << "lisning"
                               << "Form2" << common::TwipsRect(0, 0, 5295, 3030).size();
    QTest::newRow("hangman") << "hangman"
                             << "Form1" << common::TwipsRect(0, 0, 9630, 4830).size();
    QTest::newRow("dictionary") << "slovnik"
                                << "MainFrm" << common::TwipsRect(0, 0, 7875, 5685).size();
}

// The exercise windows have no frame: they open at their design client size, wholly on the screen.
void TestWindowPlaces::exerciseWindows()
{
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QSize, designedSize);
    trainer::MainWindow owner;
    owner.show();
    QVERIFY(Framed(&owner));
    QAction* action = owner.findChild<QAction*>(item);
    QVERIFY(action);
    action->trigger();
    QWidget* window = owner.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QVERIFY(Framed(window));
    // The client area lies below the window's own menu bar, where it has one.
    const auto* menu = window->findChild<QMenuBar*>();
    QCOMPARE(window->size() - QSize(0, menu ? menu->height() : 0), designedSize);
    QCOMPARE(window->frameGeometry(), window->geometry());
    QVERIFY(Available(window).contains(window->frameGeometry()));
}

void TestWindowPlaces::tarvik()
{
    lookup::LookupWindow window(lookup::Configuration::Postcodes);
    window.show();
    QVERIFY(Framed(&window));
    const QWidget* client = window.findChild<QGroupBox*>(QStringLiteral("Frame1"))->parentWidget();
    QCOMPARE(client->size(), common::TwipsRect(0, 0, 7725, 5670).size());
    // The whole client area is in the window: the grid's last row and scroll bar are not cut off.
    QCOMPARE(window.rect().intersected(QRect(client->mapTo(&window, QPoint(0, 0)), client->size())).size(),
             client->size());
    // Centred with its frame, to the pixel that halving the twips allows.
    const QRect outer = window.frameGeometry();
    QVERIFY(Available(&window).contains(outer));
    const QPoint offCentre = outer.center() - window.screen()->geometry().center();
    QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    SaveScreen(&window, QStringLiteral("tarvik"));
}

// The fault came and went with the moment the window manager reported the frame: every start must
// give the same outer size, the designed place and the title bar on the screen.
void TestWindowPlaces::vortanaEveryStart()
{
    const int starts = qEnvironmentVariableIntValue("LEXORA_WINDOW_STARTS") > 0
        ? qEnvironmentVariableIntValue("LEXORA_WINDOW_STARTS")
        : 2;
    QRect first;
    for (int start = 0; start < starts; ++start) {
        solver::MainWindow window;
        window.show();
        QVERIFY(Framed(&window));
        QTRY_COMPARE(window.frameGeometry().size(), QSize(6645 / 15, 4605 / 15));
        const QRect client = OnScreen(window.centralWidget());
        if (start == 0)
            first = client;
        QCOMPARE(client, first);
        QVERIFY(Available(&window).contains(window.frameGeometry()));
        // Nothing is pushed right: the grid box and the title picture stand at their design places.
        QCOMPARE(window.findChild<QWidget*>(QStringLiteral("RichTextBox1"))->geometry(),
                 common::TwipsRect(240, 240, 3495, 3735));
        QCOMPARE(window.findChild<QWidget*>(QStringLiteral("Image1"))->pos(),
                 common::TwipsRect(120, 800, 0, 0).topLeft());
        if (Available(&window).contains(common::TwipsRect(1755, 1695, 6645, 4605)))
            QCOMPARE(window.geometry().topLeft(), common::TwipsRect(1755, 1695, 0, 0).topLeft());
        if (start == 0)
            SaveScreen(&window, QStringLiteral("vortana"));
    }
}

void TestWindowPlaces::vortanaAbout()
{
    solver::MainWindow owner;
    solver::AboutWindow window(&owner);
    window.show();
    QVERIFY(Framed(&window));
    VerifyPlace(&window, &window, common::TwipsRect(3270, 2775, 4200, 1320));
}

// The chooser is placed by the window system: it opens at its design size, wholly on the screen.
void TestWindowPlaces::vortanaChooser()
{
    solver::MainWindow owner;
    owner.show();
    QVERIFY(Framed(&owner));
    owner.findChild<QAction*>(QStringLiteral("OtvOsm"))->trigger();
    auto* chooser = owner.findChild<QWidget*>(QStringLiteral("NovForm"));
    QVERIFY(chooser);
    QVERIFY(Framed(chooser));
    QCOMPARE(chooser->size(), common::TwipsRect(0, 0, 4680, 3195).size());
    QVERIFY(Available(chooser).contains(chooser->frameGeometry()));
}

// The puzzle maker has no design size: it opens wholly on the screen, each control wholly inside it
// and at least as large as it needs to show its text.
void TestWindowPlaces::vortanaMaker()
{
    solver::MainWindow owner;
    owner.show();
    QVERIFY(Framed(&owner));
    owner.findChild<QAction*>(QStringLiteral("VytvOsm"))->trigger();
    auto* maker = owner.findChild<QWidget*>(QStringLiteral("MakerWindow"));
    QVERIFY(maker);
    QVERIFY(Framed(maker));
    QVERIFY(Available(maker).contains(maker->frameGeometry()));
    int controls = 0;
    for (const QWidget* control : maker->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->parentWidget() != maker)
            continue;
        ++controls;
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QVERIFY2(maker->rect().contains(QRect(control->pos(), control->size())), qPrintable(control->objectName()));
        const QSize needed = control->minimumSizeHint();
        QVERIFY2(control->width() >= needed.width() && control->height() >= needed.height(),
                 qPrintable(control->objectName()));
    }
    QCOMPARE(controls, 23);
    SaveScreen(maker, QStringLiteral("vortana-maker"));
}

// The preview of a lesson made from a word list has no design size either: it opens wholly on the
// screen, over the trainer, with each control inside it and as large as it needs.
void TestWindowPlaces::lessonPreview()
{
    const QString list = folder_->FilePath(QStringLiteral("lekcia.csv"));
    QFile file(list);
    const QByteArray content = QStringLiteral("Angličtina;Slovenčina\r\nhouse;dom\r\nwindow;okno\r\n").toUtf8();
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush());
    file.close();
    const QString style = QApplication::style()->name();
    const auto restoreStyle = qScopeGuard([&style] { QApplication::setStyle(style); });
    trainer::UseClassicStyle();
    trainer::MainWindow window;
    window.show();
    QVERIFY(Framed(&window));
    window.OpenFile(list);
    auto* preview = window.findChild<QWidget*>(QStringLiteral("LessonPreview"));
    QVERIFY(preview);
    QVERIFY(Framed(preview));
    const QRect outer = preview->frameGeometry();
    QVERIFY2(Available(preview).contains(outer),
             qPrintable(QStringLiteral("%1,%2 %3x%4 min %5x%6")
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(outer.width())
                            .arg(outer.height())
                            .arg(preview->minimumSizeHint().width())
                            .arg(preview->minimumSizeHint().height())));
    int controls = 0;
    for (const QWidget* control : preview->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->parentWidget() != preview || !control->isVisible())
            continue;
        ++controls;
        QVERIFY2(preview->rect().contains(QRect(control->pos(), control->size())), qPrintable(control->objectName()));
        const QSize needed = control->minimumSizeHint();
        QVERIFY2(control->width() >= needed.width() && control->height() >= needed.height(),
                 qPrintable(control->objectName()));
    }
    QCOMPARE(controls, 20);  // every control but the hint that two passwords differ
    SaveScreen(preview, QStringLiteral("lexora-lesson-preview"));
}

QTEST_MAIN(TestWindowPlaces)
#include "test_window_places.moc"
