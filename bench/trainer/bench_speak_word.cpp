// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time from F5 in Lexora's quiz to the first samples of the asked word reaching the sound output,
// the first time (espeak-ng starting and loading its voice) and then again and again:
// bench_speak_word [REPETITIONS]  (default 21). Runs headless.
#include "common/speech/Speaker.h"
#include "common/speech/tests/FakeSoundSink.h"
#include "trainer/tests/TrainerFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWaitMs = 10000;

// Milliseconds from F5 to the speaker's first samples, or a negative number when none came.
double OnePress(QWidget* window, speech::Speaker* speaker)
{
    QSignalSpy started(speaker, &speech::Speaker::Started);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(window, Qt::Key_F5);
    if (started.isEmpty() && !started.wait(kWaitMs))
        return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 21;

    trainertest::Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("lesson.ang"), trainertest::EightWords());
    fixture.Click("Command7");
    auto* speaker =
        fixture.window()->findChild<speech::Speaker*>(QStringLiteral("speaker"), Qt::FindDirectChildrenOnly);
    if (!speaker) {
        std::fprintf(stderr, "the main window has no speaker\n");
        return 1;
    }
    speaker->SetSink(new speech::FakeSoundSink);
    fixture.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(fixture.window())) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }

    const double first = OnePress(fixture.window(), speaker);
    std::vector<double> runs;
    for (int i = 0; i < repetitions && first >= 0; ++i) {
        const double run = OnePress(fixture.window(), speaker);
        if (run < 0)
            break;
        runs.push_back(run);
    }
    if (first < 0 || static_cast<int>(runs.size()) != repetitions) {
        std::fprintf(stderr, "the word was not spoken\n");
        return 1;
    }
    std::sort(runs.begin(), runs.end());
    std::printf(
        "F5 to the first samples of \"%s\": first %.1f ms; then %d runs: min %.1f ms, median %.1f ms, max %.1f "
        "ms\n",
        qPrintable(fixture.Text("otazka")), first, repetitions, runs.front(), runs[runs.size() / 2], runs.back());
    return 0;
}
