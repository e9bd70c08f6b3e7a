// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/FrameBox.h"
#include "lookup/LookupWindow.h"
#include "tests/support/WorkingFolder.h"
#include "trainer/Appearance.h"
#include "trainer/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QtTest>

#include <functional>
#include <memory>

// The frames of every window that has them, in the trainer's classic style and in the desktop's: each
// caption is drawn over the frame's top line, no control inside the frame covers the caption, and no
// label's text runs into the control beside it.
namespace {

constexpr int kRoomAfterLabel = 2;

QString NameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

void VerifyFrame(common::FrameBox* frame)
{
    const QRect caption = frame->CaptionRect();
    const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (control->isHidden())
            continue;
        QVERIFY2(!control->geometry().intersects(caption),
                 qPrintable(NameOf(control) + QStringLiteral(" covers the caption of ") + NameOf(frame)));
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // The text with the room a reader needs to tell it from the next control: touching is running into.
            const QRect text(label->pos(), QSize(label->sizeHint().width() + kRoomAfterLabel, label->height()));
            for (const QWidget* other : controls) {
                if (other != label && !other->isHidden() && !qobject_cast<const QLabel*>(other))
                    QVERIFY2(!text.intersects(other->geometry()),
                             qPrintable(NameOf(label) + QStringLiteral(" runs into ") + NameOf(other)));
            }
        }
    }
    if (caption.isEmpty())
        return;
    // The top line runs through the caption's middle: beside the caption it is drawn at the caption's
    // height, above and below it is the frame's background.
    QVERIFY(caption.top() < frame->TopLine() && frame->TopLine() < caption.bottom());
    const QImage shot = frame->grab().toImage();
    const int x = frame->width() - 4;
    const QColor background = shot.pixelColor(x, frame->TopLine() + 3);
    QVERIFY2(shot.pixelColor(x, frame->TopLine()) != background, qPrintable(NameOf(frame)));
    QCOMPARE(shot.pixelColor(x, 0), background);
    QCOMPARE(shot.pixelColor(caption.right() + 2, frame->TopLine()), shot.pixelColor(x, frame->TopLine()));
}

void VerifyFrames(QWidget* window, int expected)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The trainer holds its exercise windows, hidden, as children: their frames are theirs.
    QList<common::FrameBox*> frames = window->findChildren<common::FrameBox*>();
    frames.removeIf([window](const common::FrameBox* frame) { return frame->window() != window; });
    QCOMPARE(frames.size(), expected);
    for (common::FrameBox* frame : frames) {
        VerifyFrame(frame);
        if (QTest::currentTestFailed())
            return;
    }
}

}  // namespace

class TestFrameLayout : public QObject {
    Q_OBJECT

private slots:
    void init() { folder_ = std::make_unique<testsupport::WorkingFolder>(); }
    void cleanup() { folder_.reset(); }

    void frames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("classic");  // in the trainer's classic style, else in the desktop's
        for (const bool classic : {true, false}) {
            const char* style = classic ? "classic" : "desktop";
            for (const char* window : {"trainer", "dictionary", "tarvik"})
                QTest::addRow("%s, %s style", window, style) << QString::fromLatin1(window) << classic;
        }
    }

    void frames()
    {
        QFETCH(QString, window);
        QFETCH(bool, classic);
        const QString style = QApplication::style()->name();
        const auto restoreStyle = qScopeGuard([&style] { QApplication::setStyle(style); });
        if (classic)
            trainer::UseClassicStyle();
        if (window == QLatin1String("trainer")) {
            trainer::MainWindow trainerWindow;
            // The settings panel shows its frames.
            trainerWindow.findChild<QAction*>(QStringLiteral("nastav"))->trigger();
            // Frame1 (the clock), Frame2 (statistics), the settings panel with Frame5 and Frame6.
            VerifyFrames(&trainerWindow, 5);
        } else {
            lookup::LookupWindow lookupWindow(window == QLatin1String("tarvik") ? lookup::Configuration::Postcodes
                                                                                : lookup::Configuration::Dictionary);
            VerifyFrames(&lookupWindow, 1);
        }
    }

private:
    std::unique_ptr<testsupport::WorkingFolder> folder_;
};

QTEST_MAIN(TestFrameLayout)
#include "test_frame_layout.moc"
