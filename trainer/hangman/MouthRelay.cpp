// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MouthRelay.h"

#include "GallowsElement.h"

#include <QTimer>

namespace trainer::hangman {

namespace {

// What each timer's tick sets on both halves of the mouth: first the middle rises, then the corners sink.
struct Step {
    bool corners;  // Y1 (the corners) rather than Y2 (the middle)
    int y;         // twips, absolute
};

constexpr Step kSteps[MouthRelay::kTimerCount] = {
    {false, 1540}, {false, 1520}, {false, 1500}, {false, 1480}, {false, 1460},
    {true, 1480},  {true, 1500},  {true, 1520},  {true, 1540},  {true, 1560},
};

}  // namespace

MouthRelay::MouthRelay(QObject* owner, GallowsLine* mouthLeft, GallowsLine* mouthRight)
    : QObject(owner), mouthLeft_(mouthLeft), mouthRight_(mouthRight)
{
    for (int number = 1; number <= kTimerCount; ++number) {
        auto* timer = new QTimer(owner);
        timer->setObjectName(QStringLiteral("Timer%1").arg(number));
        timer->setInterval(kIntervalMs);
        connect(timer, &QTimer::timeout, this, [this, number] { Tick(number); });
        timers_ << timer;
    }
}

void MouthRelay::Start()
{
    Enable(1);
}

void MouthRelay::Stop()
{
    for (QTimer* timer : timers_)
        timer->stop();
}

bool MouthRelay::IsRunning() const
{
    for (const QTimer* timer : timers_) {
        if (timer->isActive())
            return true;
    }
    return false;
}

void MouthRelay::Tick(int number)
{
    if (number > 1)
        Disable(number - 1);
    const Step& step = kSteps[number - 1];
    for (GallowsLine* line : {mouthRight_, mouthLeft_}) {
        if (step.corners)
            line->SetY1(step.y);
        else
            line->SetY2(step.y);
    }
    if (number < kTimerCount)
        Enable(number + 1);
    else
        Disable(number);
}

void MouthRelay::Enable(int number)
{
    if (!Timer(number)->isActive())
        Timer(number)->start();
}

void MouthRelay::Disable(int number)
{
    Timer(number)->stop();
}

}  // namespace trainer::hangman
