#include "common/widgets/Colors.h"
#include "common/widgets/Geometry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestUnits : public QObject {
    Q_OBJECT

private slots:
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

    void systemColours()
    {
        QCOMPARE(common::SystemColorValue(common::SystemColor::TitleBarText), QColor(Qt::white));
        QCOMPARE(common::SystemColorValue(common::SystemColor::ButtonFace), QApplication::palette().color(QPalette::Button));
        QCOMPARE(common::SystemColorValue(common::SystemColor::WindowBackground), QApplication::palette().color(QPalette::Base));
    }

    // A control given the system's colours keeps them, in every state, when its window is coloured later.
    void systemColoursStayWhateverTheWindowIsColoured()
    {
        QWidget window;
        auto* kept = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        common::SetSystemColors(kept);
        const QList<QPalette::ColorRole> backgrounds{QPalette::Window, QPalette::Base, QPalette::Button};
        const QList<QPalette::ColorRole> texts{QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
        QPalette dark = window.palette();
        for (const QPalette::ColorRole role : backgrounds)
            dark.setColor(role, Qt::black);
        for (const QPalette::ColorRole role : texts)
            dark.setColor(role, Qt::white);
        window.setPalette(dark);

        QCOMPARE(other->palette().color(QPalette::Base), QColor(Qt::black));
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
        const QColor buttonFace = button->palette().color(QPalette::Button);
        const QColor boxInside = box->palette().color(QPalette::Base);
        common::SetBackground(&window, common::FromBgr(0x00000000));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(button->palette().color(QPalette::Button), buttonFace);
        QCOMPARE(box->palette().color(QPalette::Base), boxInside);

        common::SetBackground(box, common::FromBgr(0x00C0FFFF));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
    }
};

QTEST_MAIN(TestUnits)
#include "test_units.moc"
