// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QTimer;

namespace trainer::hangman {

class GallowsLine;

// The mouth animation: a relay along ten timers, each tick moving the mouth to an absolute position
// and handing over to the next timer, until the smile has become a frown and every timer is stopped.
class MouthRelay : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimerCount = 10;
    static constexpr int kIntervalMs = 500;

    // Makes the timers Timer1 to Timer10 as named children of `owner`, all stopped.
    MouthRelay(QObject* owner, GallowsLine* mouthLeft, GallowsLine* mouthRight);

    // Enables Timer1; a run under way goes on, and a second pass follows it.
    void Start();
    // Stops every timer.
    void Stop();
    bool IsRunning() const;
    // Timer `number`, 1 to 10.
    QTimer* Timer(int number) const { return timers_[number - 1]; }

private:
    void Tick(int number);
    // Enabling a running timer changes nothing: its next tick stays due when it was.
    void Enable(int number);
    void Disable(int number);

    QList<QTimer*> timers_;  // owned by the owner
    GallowsLine* mouthLeft_;
    GallowsLine* mouthRight_;
};

}  // namespace trainer::hangman
