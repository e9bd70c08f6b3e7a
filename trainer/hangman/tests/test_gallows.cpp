// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TimerClock.h"

#include "trainer/hangman/Gallows.h"
#include "trainer/hangman/GallowsElement.h"
#include "trainer/hangman/MouthRelay.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace trainer::hangman;
using hangmantest::TimerClock;

namespace {

// Y1 is the height of the mouth's corners and Y2 that of its middle; Y grows downwards, so the
// resting smile has its middle 120 below the corners, and the frown ends with the middle 100 above
// them.
constexpr int kSmileCorners = 1440, kSmileMiddle = 1560;
constexpr int kFrownCorners = 1560, kFrownMiddle = 1460;

// Searches the owner recursively and returns the object names of the elements whose "visible"
// property is true, so stages can be compared as sets whatever order the elements were created in.
QSet<QString> VisibleNames(const QObject& owner)
{
    QSet<QString> names;
    for (const GallowsElement* element : owner.findChildren<GallowsElement*>()) {
        if (element->property("visible").toBool())
            names << element->objectName();
    }
    return names;
}

// Looks the timers up by name, Timer1 to Timer{kTimerCount}; a name that is not found adds a null
// pointer, which startsHiddenAndSmiling checks for.
QList<QTimer*> Timers(const QObject& owner)
{
    QList<QTimer*> timers;
    for (int n = 1; n <= MouthRelay::kTimerCount; ++n)
        timers << owner.findChild<QTimer*>(QStringLiteral("Timer%1").arg(n));
    return timers;
}

QList<int> ActiveTimers(const QObject& owner)
{
    // The numbers are 1-based to match the object names, so {1} means that only Timer1 runs.
    QList<int> active;
    const QList<QTimer*> timers = Timers(owner);
    for (int i = 0; i < timers.size(); ++i) {
        if (timers[i]->isActive())
            active << i + 1;
    }
    return active;
}

// Both halves of the mouth, read by property name as the window's test would: {Y1, Y2}.
QPair<int, int> Mouth(const QObject& owner)
{
    const QObject* left = owner.findChild<QObject*>(QStringLiteral("Line10"));
    const QObject* right = owner.findChild<QObject*>(QStringLiteral("Line11"));
    // The halves always move together; a difference would be a fault of its own.
    if (left->property("Y1") != right->property("Y1") || left->property("Y2") != right->property("Y2"))
        return {-1, -1};
    return {left->property("Y1").toInt(), left->property("Y2").toInt()};
}

// The bounding box of the pixels of `image` that differ from `background`; an empty box if any of them
// is not exactly `ink` (a blended edge).
QRect DrawnArea(const QImage& image, QRgb background, QRgb ink)
{
    // A default QRect is null, and uniting a null rectangle with a pixel's box gives that box, so
    // the first differing pixel starts the area.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background)
                continue;
            // Returning an empty box on any blended pixel makes the comparison fail if an element
            // is drawn antialiased, so each row checks the exact ink as well as the place.
            if (image.pixel(x, y) != ink)
                return {};
            area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

}  // namespace

// Tests the drawing and the mouth animation without a window: a plain QObject owns the elements
// and timers, and the relay's timers are moved on through TimerClock's Advance and RunToRest,
// whose Now() reads the elapsed milliseconds.
class TestGallows : public QObject {
    Q_OBJECT

private slots:
    void startsHiddenAndSmiling();
    void stagesAddUp_data();
    void stagesAddUp();
    void shapesDrawnInTheirBoxes_data();
    void shapesDrawnInTheirBoxes();
    void lineColourStandsOut_data();
    void lineColourStandsOut();

    void relayTimeline();
    void relayRestartsAfterARun();
    void relayRestartDuringARun_data();
    void relayRestartDuringARun();
    void relayStops();
};

void TestGallows::startsHiddenAndSmiling()
{
    QObject owner;
    Gallows gallows(&owner);
    MouthRelay relay(&owner, gallows.MouthLeft(), gallows.MouthRight());
    // 19 is the whole picture: the stage rows below add up to 2+1+1+1+2+1+6+1+2+2 = 19, and none
    // of them is visible before a stage is shown.
    QCOMPARE(owner.findChildren<GallowsElement*>().size(), 19);
    QVERIFY(VisibleNames(owner).isEmpty());
    QCOMPARE(Mouth(owner), qMakePair(kSmileCorners, kSmileMiddle));
    // The two mouth halves start at different X1 values, 1440 and 1920, while their Y values must
    // match, as Mouth checks.
    QCOMPARE(owner.findChild<QObject*>(QStringLiteral("Line10"))->property("X1").toInt(), 1440);
    QCOMPARE(owner.findChild<QObject*>(QStringLiteral("Line11"))->property("X1").toInt(), 1920);
    for (QTimer* timer : Timers(owner)) {
        QVERIFY(timer);
        // Each relay timer is set to 500 ms, the spacing of the ticks that relayTimeline checks.
        QCOMPARE(timer->interval(), 500);
        QVERIFY(!timer->isActive());
    }
}

void TestGallows::stagesAddUp_data()
{
    // Each row names only the elements that the given mistake adds, not everything that is visible
    // after it.
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<QStringList>("newlyVisible");
    QTest::newRow("1st: stand") << 1 << QStringList{"Shape1", "Shape2"};
    QTest::newRow("2nd: base") << 2 << QStringList{"Shape3"};
    QTest::newRow("3rd: post") << 3 << QStringList{"Shape4"};
    QTest::newRow("4th: top beam") << 4 << QStringList{"Shape5"};
    QTest::newRow("5th: brace") << 5 << QStringList{"Line1", "Line2"};
    QTest::newRow("6th: rope") << 6 << QStringList{"Line3"};
    QTest::newRow("7th: face") << 7 << QStringList{"Shape6", "Shape7", "Shape8", "Line9", "Line10", "Line11"};
    QTest::newRow("8th: body") << 8 << QStringList{"Line4"};
    QTest::newRow("9th: arms") << 9 << QStringList{"Line7", "Line8"};
    QTest::newRow("10th: legs") << 10 << QStringList{"Line5", "Line6"};
}

void TestGallows::stagesAddUp()
{
    QFETCH(int, mistakes);
    QFETCH(QStringList, newlyVisible);
    QObject owner;
    Gallows gallows(&owner);
    // Each mistake shows the stage named by the counter it finds: 10 for the first, 1 for the tenth.
    for (int stage = 10; stage > 11 - mistakes; --stage)
        gallows.ShowStage(stage);
    // For 3 mistakes the loop above shows stages 10 and 9, and stage 8 must then add only Shape4;
    // for 1 mistake the loop does not run at all, since 10 > 10 is false.
    const QSet<QString> before = VisibleNames(owner);
    gallows.ShowStage(11 - mistakes);
    const QSet<QString> after = VisibleNames(owner);
    // The difference must equal the row exactly, so an element shown a stage early or late fails
    // its row, and the containment check after it catches any element hidden again.
    QCOMPARE(after - before, QSet<QString>(newlyVisible.begin(), newlyVisible.end()));
    QVERIFY(after.contains(before));
    if (mistakes == 10)
        QCOMPARE(after.size(), 19);  // the whole picture
    // A stage shown again changes nothing.
    gallows.ShowStage(11 - mistakes);
    QCOMPARE(VisibleNames(owner), after);
}

void TestGallows::shapesDrawnInTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // 15 twips to a pixel; a circle in a wider box is centred in it.
    QTest::newRow("stand support") << "Shape1" << QRect(8, 232, 9, 65);
    QTest::newRow("head") << "Shape6" << QRect(88, 64, 49, 49);
    QTest::newRow("left eye, oval") << "Shape7" << QRect(99, 80, 9, 9);
    QTest::newRow("right eye, circle in a wide box") << "Shape8" << QRect(117, 80, 9, 9);
    QTest::newRow("rope") << "Line3" << QRect(112, 16, 1, 49);
    QTest::newRow("left mouth half") << "Line10" << QRect(96, 96, 17, 9);
}

void TestGallows::shapesDrawnInTheirBoxes()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QObject owner;
    Gallows gallows(&owner);
    gallows.Element(name)->SetVisible(true);
    // 200 by 330 pixels holds every box listed above, the lowest of which ends at row 296; white
    // is the background that DrawnArea skips.
    QImage image(200, 330, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    gallows.Paint(painter, Qt::black);
    painter.end();
    // The drawn pixels must be pure black and fill exactly the expected box; for the rope that is
    // a one-pixel column at x 112, from row 16 to row 64.
    QCOMPARE(DrawnArea(image, qRgb(255, 255, 255), qRgb(0, 0, 0)), pixels);
}

void TestGallows::lineColourStandsOut_data()
{
    // The rows expect the window text colour to be kept when it stands out from the background,
    // and black or white in its place when it would vanish: black text on black turns white, and
    // light text on a light background turns black.
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("expected");
    const QColor black(Qt::black), white(Qt::white);
    // clang-format off
    QTest::newRow("design light cyan") << QColor(192, 255, 255) << black << black;
    QTest::newRow("Čierna: black on black") << black << black << white;
    QTest::newRow("Biela: white") << white << black << black;
    QTest::newRow("Orgován") << QColor(255, 128, 255) << black << black;
    QTest::newRow("dark desktop: light text on dark") << QColor(40, 40, 40) << QColor(230, 230, 230) << QColor(230, 230, 230);
    QTest::newRow("dark desktop text on light theme") << QColor(192, 255, 192) << QColor(230, 230, 230) << black;
    // clang-format on
}

void TestGallows::lineColourStandsOut()
{
    QFETCH(QColor, background);
    QFETCH(QColor, windowText);
    QFETCH(QColor, expected);
    QCOMPARE(Gallows::LineColour(background, windowText), expected);
}

// Start runs only Timer1, and nothing changes before the first 500 ms; each tick after that sets
// the next mouth position, so ten ticks end at 499 + 1 + 9 × 500 = 5000 ms.
void TestGallows::relayTimeline()
{
    QObject owner;
    Gallows gallows(&owner);
    MouthRelay relay(&owner, gallows.MouthLeft(), gallows.MouthRight());
    TimerClock clock(Timers(owner));
    relay.Start();
    QCOMPARE(ActiveTimers(owner), QList<int>{1});
    clock.Advance(499);
    QCOMPARE(Mouth(owner), qMakePair(kSmileCorners, kSmileMiddle));

    // {corners Y1, middle Y2} after each tick, 500 ms apart: the middle rises, then the corners sink.
    const QList<QPair<int, int>> expected = {{1440, 1540}, {1440, 1520}, {1440, 1500}, {1440, 1480}, {1440, 1460},
                                             {1480, 1460}, {1500, 1460}, {1520, 1460}, {1540, 1460}, {1560, 1460}};
    // This 1 ms completes the first 500 ms, so the first tick has just happened when the loop
    // first reads the mouth.
    clock.Advance(1);
    for (int tick = 0; tick < expected.size(); ++tick) {
        QCOMPARE(Mouth(owner), expected[tick]);
        // At most the timer that ticked and its successor run.
        const QList<int> active = ActiveTimers(owner);
        // Allowing at most two active timers checks that each tick hands over to a single
        // successor rather than starting the rest of the chain at once.
        QVERIFY2(active.size() <= 2, qPrintable(QStringLiteral("tick %1").arg(tick + 1)));
        if (tick + 1 < expected.size())
            clock.Advance(500);
    }
    QCOMPARE(clock.Now(), 5000);
    // At the end no timer runs, IsRunning is false, and the mouth rests in the frown.
    QCOMPARE(ActiveTimers(owner), QList<int>{});
    QVERIFY(!relay.IsRunning());
    QCOMPARE(Mouth(owner), qMakePair(kFrownCorners, kFrownMiddle));
}

// Each tick writes fixed positions rather than moving from the current ones: from the frown (1560,
// 1460) the first tick sets the middle to 1540, four more ticks bring it back to 1460, and the
// sixth sets the corners to 1480.
void TestGallows::relayRestartsAfterARun()
{
    QObject owner;
    Gallows gallows(&owner);
    MouthRelay relay(&owner, gallows.MouthLeft(), gallows.MouthRight());
    TimerClock clock(Timers(owner));
    relay.Start();
    QVERIFY(clock.RunToRest(10000));
    relay.Start();
    clock.Advance(500);
    QCOMPARE(Mouth(owner), qMakePair(kFrownCorners, 1540));  // the middle jumps down
    clock.Advance(2000);
    QCOMPARE(Mouth(owner), qMakePair(kFrownCorners, kFrownMiddle));
    clock.Advance(500);
    QCOMPARE(Mouth(owner), qMakePair(1480, kFrownMiddle));  // then the corners jump up
    QVERIFY(clock.RunToRest(10000));
    QCOMPARE(Mouth(owner), qMakePair(kFrownCorners, kFrownMiddle));
}

void TestGallows::relayRestartDuringARun_data()
{
    // The restart times fall before the first tick, among the ticks of the rising middle, in the
    // corner phase, and just before the end; each is tried with both orders for timers that are
    // due at the same moment.
    QTest::addColumn<int>("restartAt");
    QTest::addColumn<bool>("olderFirst");
    for (const int at : {200, 700, 1200, 2600, 4800}) {
        QTest::addRow("at %d ms, older timer first", at) << at << true;
        QTest::addRow("at %d ms, newer timer first", at) << at << false;
    }
}

void TestGallows::relayRestartDuringARun()
{
    QFETCH(int, restartAt);
    QFETCH(bool, olderFirst);
    QObject owner;
    Gallows gallows(&owner);
    MouthRelay relay(&owner, gallows.MouthLeft(), gallows.MouthRight());
    TimerClock clock(Timers(owner), olderFirst ? TimerClock::Ties::OlderFirst : TimerClock::Ties::NewerFirst);
    relay.Start();
    clock.Advance(restartAt);
    // Whether Timer1 still runs is read before the restart, because only in that case can the tick
    // at 1000 ms be predicted.
    const bool firstStillRunning = Timers(owner).constFirst()->isActive();
    relay.Start();
    // While Timer1 still runs, enabling it again neither restarts nor delays it.
    if (firstStillRunning) {
        // Together with restartAt this reaches 1000 ms, the first start's second tick, which
        // leaves the middle at 1520.
        clock.Advance(1000 - restartAt);
        QCOMPARE(Mouth(owner), qMakePair(kSmileCorners, 1520));
    }
    // However the two runs overlap, the relay must come to rest within 20 s, in the frown and with
    // no timer left running.
    QVERIFY(clock.RunToRest(20000));
    QCOMPARE(Mouth(owner), qMakePair(kFrownCorners, kFrownMiddle));
    QCOMPARE(ActiveTimers(owner), QList<int>{});
}

void TestGallows::relayStops()
{
    // At 1700 ms three ticks have passed; after Stop, five more seconds, enough for the rest of
    // the run, must leave the mouth where it was.
    QObject owner;
    Gallows gallows(&owner);
    MouthRelay relay(&owner, gallows.MouthLeft(), gallows.MouthRight());
    TimerClock clock(Timers(owner));
    relay.Start();
    clock.Advance(1700);
    QVERIFY(relay.IsRunning());
    relay.Stop();
    QVERIFY(!relay.IsRunning());
    const QPair<int, int> stopped = Mouth(owner);
    clock.Advance(5000);
    QCOMPARE(Mouth(owner), stopped);
}

QTEST_MAIN(TestGallows)
#include "test_gallows.moc"
