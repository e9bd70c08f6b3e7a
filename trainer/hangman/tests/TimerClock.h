// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QPropertyNotifier>
#include <QTimer>

#include <vector>

namespace hangmantest {

// A controllable clock over real QTimers: it follows every start and stop of the timers (a restart of a
// running timer included), notes when each is due and fires the earliest through its timeout signal, so
// a test plays out seconds of ticks without waiting.
class TimerClock {
public:
    // When two timers are due at the same moment, the one running longer ticks first, or the other.
    enum class Ties { OlderFirst, NewerFirst };

    explicit TimerClock(const QList<QTimer*>& timers, Ties ties = Ties::OlderFirst) : timers_(timers), ties_(ties)
    {
        for (QTimer* timer : timers_) {
            if (timer->isActive())
                due_.insert(timer, Due{now_ + timer->interval(), ++starts_});
            notifiers_.push_back(timer->bindableActive().addNotifier([this, timer] { Follow(timer); }));
        }
    }

    int Now() const { return now_; }
    // Fires, in time order, every tick due within the next `ms` milliseconds.
    void Advance(int ms)
    {
        const int until = now_ + ms;
        for (;;) {
            QTimer* next = nullptr;
            for (auto it = due_.cbegin(); it != due_.cend(); ++it) {
                if (it.value().at <= until && (!next || Before(it.value(), due_[next])))
                    next = it.key();
            }
            if (!next)
                break;
            now_ = due_[next].at;
            due_[next].at += next->interval();
            QMetaObject::invokeMethod(next, "timeout");
        }
        now_ = until;
    }

    // Advances until no timer runs; false if they still run after `limitMs`.
    bool RunToRest(int limitMs)
    {
        constexpr int kStep = 100;
        for (int spent = 0; spent < limitMs && !due_.isEmpty(); spent += kStep)
            Advance(kStep);
        return due_.isEmpty();
    }

private:
    struct Due {
        int at = 0;
        int started = 0;  // order in which the timers were started
    };

    bool Before(const Due& a, const Due& b) const
    {
        if (a.at != b.at)
            return a.at < b.at;
        return ties_ == Ties::OlderFirst ? a.started < b.started : a.started > b.started;
    }

    // QTimer::start() on a running timer stops it first, so a restart shows as a stop and a start.
    void Follow(QTimer* timer)
    {
        if (timer->isActive())
            due_.insert(timer, Due{now_ + timer->interval(), ++starts_});
        else
            due_.remove(timer);
    }

    QList<QTimer*> timers_;
    Ties ties_;
    QHash<QTimer*, Due> due_;
    std::vector<QPropertyNotifier> notifiers_;
    int now_ = 0;
    int starts_ = 0;
};

}  // namespace hangmantest
