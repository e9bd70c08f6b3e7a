// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/OnScreen.h"
#include "tests/support/WorkingFolder.h"
#include "trainer/Appearance.h"
#include "trainer/MainWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <memory>
#include <optional>

// The trainer's windows without a title bar stay within reach: they open clear of the trainer's menu
// bar (and of its buttons where the screen has room), a click on the trainer brings it in front of
// them, and dragging their background moves them. scripts/window-tests.sh runs this under openbox too,
// where only the click on the trainer is tried.
namespace {

constexpr int kWaitMs = 5000;

QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

bool Framed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window)
        && QTest::qWaitFor([window] { return common::KnownFrame(window).has_value(); }, kWaitMs);
}

// The trainer's menu bar and its row of buttons, on the screen.
QRect MenuAndButtons(const trainer::MainWindow& owner)
{
    QRect controls = OnScreen(owner.menuBar());
    for (const char* name : {"Command8", "Command7", "Command6", "Command5", "Command1"})
        controls |= OnScreen(owner.findChild<QPushButton*>(QLatin1String(name)));
    return controls;
}

// Whether a window of this size fits on the screen beside, above or below the rectangle.
bool RoomBeside(const QRect& area, const QRect& rect, const QSize& size)
{
    return area.bottom() - rect.bottom() >= size.height() || rect.top() - area.top() >= size.height()
        || area.right() - rect.right() >= size.width() || rect.left() - area.left() >= size.width();
}

QWidget* OpenExercise(trainer::MainWindow& owner, const QString& item, const QString& name)
{
    owner.findChild<QAction*>(item)->trigger();
    QWidget* window = owner.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    return window && Framed(window) ? window : nullptr;
}

// The X windows from the bottom of the stack to its top, as the window manager keeps them.
std::optional<QList<quint64>> Stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(kWaitMs) || xprop.exitCode() != 0)
        return std::nullopt;
    QList<quint64> windows;
    const QString output = QString::fromLatin1(xprop.readAllStandardOutput());
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(output))
        windows << match.captured().toULongLong(nullptr, 16);
    return windows;
}

}  // namespace

class TestExerciseWindows : public QObject {
    Q_OBJECT

private slots:
    void init() { folder_ = std::make_unique<testsupport::WorkingFolder>(); }
    void cleanup() { folder_.reset(); }

    void placeClearOf_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("keepClear");
        QTest::addColumn<std::optional<QPoint>>("expected");
        const QRect bar(240, 140, 560, 55);
        QTest::newRow("clear already") << QRect(240, 300, 400, 200) << bar << std::optional(QPoint(240, 300));
        QTest::newRow("below the bar") << QRect(0, 0, 640, 320) << bar << std::optional(QPoint(0, 195));
        QTest::newRow("right of the bar, nearer")
            << QRect(700, 100, 200, 500) << bar << std::optional(QPoint(800, 100));
        QTest::newRow("above the bar") << QRect(240, 250, 400, 100) << QRect(0, 300, 1024, 300)
                                       << std::optional(QPoint(240, 200));
        QTest::newRow("no room anywhere") << QRect(0, 0, 700, 500) << bar << std::optional<QPoint>();
    }

    void placeClearOf()
    {
        QFETCH(QRect, outer);
        QFETCH(QRect, keepClear);
        QFETCH(std::optional<QPoint>, expected);
        QCOMPARE(common::PlaceClearOf(outer, QRect(0, 0, 1024, 600), keepClear), expected);
    }

    void opensClearOfTheMenuBar_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::newRow("hangman") << "hangman"
                                 << "Form1";
        QTest::newRow("dictionary") << "slovnik"
                                    << "MainFrm";
        QTest::newRow("dictation") << "lisning"
                                   << "Form2";
    }

    void opensClearOfTheMenuBar()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        const QString style = QApplication::style()->name();
        const auto restoreStyle = qScopeGuard([&style] { QApplication::setStyle(style); });
        trainer::UseClassicStyle();
        trainer::MainWindow owner;
        owner.show();
        QVERIFY(Framed(&owner));
        QWidget* window = OpenExercise(owner, item, name);
        QVERIFY(window);
        const QRect menu = OnScreen(owner.menuBar());
        const QRect controls = MenuAndButtons(owner);
        const QRect area = window->screen()->availableGeometry();
        const bool room = RoomBeside(area, controls, window->frameGeometry().size());
        // The window is placed a moment after it is framed.
        QTRY_VERIFY_WITH_TIMEOUT(!window->frameGeometry().intersects(room ? controls : menu), kWaitMs);
        QVERIFY(area.contains(window->frameGeometry()));
    }

    void clickOnTheTrainerBringsItForward()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !Stacking())
            QSKIP("needs an X screen with a window manager");
        trainer::MainWindow owner;
        owner.show();
        QVERIFY(Framed(&owner));
        QList<QWidget*> exercises;
        for (const auto& [item, name] : {std::pair("hangman", "Form1"), std::pair("slovnik", "MainFrm")}) {
            QWidget* window = OpenExercise(owner, QLatin1String(item), QLatin1String(name));
            QVERIFY(window);
            exercises << window;
        }
        const auto inFront = [&owner, &exercises] {
            const QList<quint64> stack = Stacking().value_or(QList<quint64>());
            const qsizetype trainer = stack.indexOf(owner.winId());
            return trainer >= 0 && std::all_of(exercises.cbegin(), exercises.cend(), [&](const QWidget* w) {
                       return stack.indexOf(w->winId()) >= 0 && stack.indexOf(w->winId()) < trainer;
                   });
        };
        QVERIFY(!inFront());
        // A real click, through the X server, on the menu bar's empty end, which the windows leave clear.
        const QRect menu = OnScreen(owner.menuBar());
        QTRY_VERIFY_WITH_TIMEOUT(
            !exercises[0]->frameGeometry().intersects(menu) && !exercises[1]->frameGeometry().intersects(menu),
            kWaitMs);
        const QPoint end(menu.right() - 4, menu.center().y());
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(end.x()),
                                    QString::number(end.y()), QStringLiteral("click"), QStringLiteral("1")}),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(inFront(), kWaitMs);
    }

    void dragMovesTheWindow_data() { opensClearOfTheMenuBar_data(); }

    void dragMovesTheWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        trainer::MainWindow owner;
        owner.show();
        QVERIFY(Framed(&owner));
        QWidget* window = OpenExercise(owner, item, name);
        QVERIFY(window);
        // Let the window settle where the trainer puts it.
        QTRY_VERIFY_WITH_TIMEOUT(!window->frameGeometry().intersects(OnScreen(owner.menuBar())), kWaitMs);
        // A point of the background, or of a control that takes no clicks.
        std::optional<QPoint> grip;
        for (int y = 2; y < window->height() && !grip; y += 4) {
            for (int x = 2; x < window->width() && !grip; x += 4) {
                const QWidget* under = window->childAt(x, y);
                if (!under || qobject_cast<const QLabel*>(under) || qobject_cast<const QGroupBox*>(under))
                    grip = QPoint(x, y);
            }
        }
        QVERIFY(grip);
        const QPoint start = window->pos();
        const QPoint step(-30, 20);
        QWindow* handle = window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, *grip);
        QTest::mouseMove(handle, *grip + step);
        // Where the pointer stands now: the window moved under it.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, *grip);
        QTRY_COMPARE_WITH_TIMEOUT(window->pos(), start + step, kWaitMs);
    }

private:
    std::unique_ptr<testsupport::WorkingFolder> folder_;
};

QTEST_MAIN(TestExerciseWindows)
#include "test_exercise_windows.moc"
