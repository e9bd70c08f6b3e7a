// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>

namespace speech {

// Where spoken samples go: 16-bit mono samples, played as they arrive.
class SoundSink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the machine has a sound output device to play on.
    virtual bool HasDevice() const = 0;
    // Stops whatever plays and begins a new sound at `sampleRate`.
    virtual void Begin(int sampleRate) = 0;
    // More samples of the sound begun last.
    virtual void Append(const QByteArray& samples) = 0;
    // No more samples come; the sound plays to its end and then stops by itself.
    virtual void End() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

signals:
    void PlayingChanged(bool playing);
};

}  // namespace speech
