// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/Colors.h"
#include "common/widgets/Geometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

// A palette in which every role has a colour of its own, so that a colour read from the wrong role shows.
QPalette DistinctPalette()
{
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        // Integer division gives each role its own hue, in equal steps below 359 degrees, as long
        // as there are no more than 359 roles; toRgb stores each colour as RGB, the form in which
        // QImage reports a pixel, so the two compare like with like.
        const int hue = role * 359 / QPalette::NColorRoles;
        if (role != QPalette::NoRole)
            palette.setColor(QPalette::ColorRole(role), QColor::fromHsv(hue, 255, 160).toRgb());
    }
    return palette;
}

// Compares every pixel for exact equality, so only a colour painted solidly is found, not one
// blended with the background at a glyph's edge; an empty image gives false.
bool Contains(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

}  // namespace

class TestUnits : public QObject {
    Q_OBJECT

private slots:
    // The rows fit 15 twips to a pixel, rounded to the nearest pixel: 8295 / 15 = 553 exactly,
    // 1700 / 15 = 113.3 gives 113, 1540 / 15 = 102.7 gives 103, and -30 / 15 = -2.
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("main window width") << 8295 << 553;
        QTest::newRow("rounds down below a half") << 1700 << 113;
        QTest::newRow("rounds up above a half") << 1540 << 103;
        QTest::newRow("negative") << -30 << -2;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(common::TwipsToPixels(twips), pixels);
    }

    // Each .5 row goes to its even neighbour, whichever way that lies: 12.5 to 12, 37.5 to 38, and
    // -2.5 to -2 rather than -3; 200 / 3 = 66.67 is no tie and goes to 67.
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("12.5") << 12.5 << 12;
        QTest::newRow("37.5") << 37.5 << 38;
        QTest::newRow("62.5") << 62.5 << 62;
        QTest::newRow("66.67") << 200.0 / 3 << 67;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("22.5") << 22.5 << 22;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(common::RoundHalfEven(value), rounded);
    }

    // Each edge is half the difference of screen and window in twips: (12045 - 12000) / 2 = 22.5
    // gives the even 22, and a window wider than the screen gives a negative edge, -2.5 becoming
    // -2. In the two rows with 78, the differences 22.5 and 23.5 halve to 11.25 and 11.75,
    // expected as 11 and 12. The 15360-twip screen and a 7875-twip window give 7485 / 2 = 3742.5,
    // so 3742.
    void centring_data()
    {
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("window");
        QTest::addColumn<int>("edge");
        QTest::newRow("a difference of 45 twips") << 12045.0 << 12000.0 << 22;
        QTest::newRow("5 twips wider than the screen") << 12000.0 << 12005.0 << -2;
        QTest::newRow("45 twips wider than the screen") << 12000.0 << 12045.0 << -22;
        QTest::newRow("half rounds down to even") << 100.5 << 78.0 << 11;
        QTest::newRow("half rounds up to even") << 101.5 << 78.0 << 12;
        QTest::newRow("1024 pixels wide, the dictionary") << 15360.0 << 7875.0 << 3742;
        QTest::newRow("768 pixels high, Tarvik") << 11520.0 << 6000.0 << 2760;
        QTest::newRow("equal") << 9000.0 << 9000.0 << 0;
    }

    void centring()
    {
        QFETCH(double, screen);
        QFETCH(double, window);
        QFETCH(int, edge);
        QCOMPARE(common::CentredEdge(screen, window), edge);
    }

    // The number holds red in its lowest byte, then green, then blue: 0x00C0C0FF has red 0xFF and
    // green and blue 0xC0, light pink, while 0x00FF0000 is pure blue.
    void bgrColours_data()
    {
        QTest::addColumn<uint>("bgr");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light pink") << 0x00C0C0FFu << QColor(255, 192, 192);
        QTest::newRow("light cyan") << 0x00FFFFC0u << QColor(192, 255, 255);
        QTest::newRow("black") << 0x00000000u << QColor(0, 0, 0);
        QTest::newRow("blue only") << 0x00FF0000u << QColor(0, 0, 255);
    }
    void bgrColours()
    {
        QFETCH(uint, bgr);
        QFETCH(QColor, colour);
        QCOMPARE(common::FromBgr(bgr), colour);
    }

    // Each system colour is the one that the control it is named after paints with on the screen.
    void systemColours()
    {
        using common::SystemColor;
        // The application palette is saved, and the guard puts it back on leaving. It does so also
        // when a failed QCOMPARE returns early, so the distinct palette never reaches the tests
        // run after this one.
        const QPalette system = QApplication::palette();
        const auto restore = qScopeGuard([&system] { QApplication::setPalette(system); });
        // With this palette in place, each comparison below can only pass for the role that the
        // system colour names.
        QApplication::setPalette(DistinctPalette());

        const QLineEdit box;
        QCOMPARE(common::SystemColorValue(SystemColor::WindowBackground), box.palette().color(box.backgroundRole()));
        const QLabel label;
        QCOMPARE(common::SystemColorValue(SystemColor::WindowText), label.palette().color(label.foregroundRole()));
        const QPushButton button;
        QCOMPARE(common::SystemColorValue(SystemColor::ButtonFace), button.palette().color(button.backgroundRole()));
        QCOMPARE(common::SystemColorValue(SystemColor::ButtonText), button.palette().color(button.foregroundRole()));

        // The text of a selected item, as drawn.
        QListWidget list;
        // A large bold font makes the glyph strokes wide enough to hold pixels of the exact text
        // colour, which Contains needs, since it takes no blended edge.
        QFont large = list.font();
        large.setPixelSize(40);
        large.setBold(true);
        list.setFont(large);
        list.addItem(QStringLiteral("MW"));
        // Making row 0 current selects it, so its text is painted in the highlighted text colour.
        list.setCurrentRow(0);
        list.resize(200, 100);
        // grab renders the widget off screen, so the test needs no shown window.
        QVERIFY(Contains(list.grab().toImage(), common::SystemColorValue(SystemColor::HighlightedText)));

        // The title bar has no role in a palette; its text is white, as in the standard Windows colours.
        QCOMPARE(common::SystemColorValue(SystemColor::TitleBarText), QColor(Qt::white));
    }

    // A control given the system's colours keeps them, in every state, when its window is coloured later.
    void systemColoursStayWhateverTheWindowIsColoured()
    {
        QWidget window;
        auto* kept = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        // Only kept gets the system colours; other is a witness to what the window's palette does
        // to a plain child.
        common::SetSystemColors(kept);
        const QList<QPalette::ColorRole> backgrounds{QPalette::Window, QPalette::Base, QPalette::Button};
        const QList<QPalette::ColorRole> texts{QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
        QPalette dark = window.palette();
        for (const QPalette::ColorRole role : backgrounds)
            dark.setColor(role, Qt::black);
        for (const QPalette::ColorRole role : texts)
            dark.setColor(role, Qt::white);
        window.setPalette(dark);

        // The dark palette does reach a child that was not given the system colours, so the checks
        // on kept below test something.
        QCOMPARE(other->palette().color(QPalette::Base), QColor(Qt::black));
        // QApplication::palette(kept) is the application palette for kept's class, which kept must
        // still show in each of the three groups for every role listed.
        const QPalette system = QApplication::palette(kept);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole role : backgrounds + texts)
                QCOMPARE(kept->palette().color(group, role), system.color(group, role));
        }
    }

    void windowBackgroundLeavesItsControlsAlone()
    {
        QWidget window;
        auto* button = new QPushButton(&window);
        auto* box = new QLineEdit(&window);
        // The colours are read before the window is changed, so the comparisons below show that
        // SetBackground on the window left its children's button and base roles as they were.
        const QColor buttonFace = button->palette().color(QPalette::Button);
        const QColor boxInside = box->palette().color(QPalette::Base);
        common::SetBackground(&window, common::FromBgr(0x00000000));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(button->palette().color(QPalette::Button), buttonFace);
        QCOMPARE(box->palette().color(QPalette::Base), boxInside);

        // On a line edit the background goes into its Base role: 0x00C0FFFF, with red and green
        // 0xFF and blue 0xC0, is (255, 255, 192).
        common::SetBackground(box, common::FromBgr(0x00C0FFFF));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
    }
};

// QTEST_MAIN makes a QApplication, which the widgets and the QApplication::palette calls above
// need.
QTEST_MAIN(TestUnits)
#include "test_units.moc"
