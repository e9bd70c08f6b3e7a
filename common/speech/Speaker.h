// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Synthesizer.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace speech {

class SoundSink;

// The note shown once when there is nothing to play on.
inline const QString kNoSoundDevice =
    QStringLiteral("Počítač nemá žiadne zvukové zariadenie (reproduktory ani slúchadlá), preto sa slovo nevysloví.");

// Speaks a text aloud: made off the caller's thread, played as the samples come. A new text stops the
// one still speaking, both its making and its playing.
class Speaker : public QObject {
    Q_OBJECT

public:
    // Plays on the system's sound output.
    explicit Speaker(QObject* parent = nullptr);
    ~Speaker() override;

    // Plays into `sink` from now on (tests, benchmarks); the speaker takes it over.
    void SetSink(SoundSink* sink);
    SoundSink* Sink() const { return sink_; }

    void Say(const QString& text, const Voice& voice);
    void Stop();

signals:
    // Something the user should read: a missing voice, or once the note that there is no sound device.
    void Problem(const QString& message);
    // The first samples of the text said last have reached the sink.
    void Started();

private:
    void Deliver(quint64 request, int sampleRate, const QByteArray& samples);
    void Finish(quint64 request);
    void Fail(quint64 request, const QString& message);

    SoundSink* sink_ = nullptr;
    QThreadPool worker_;
    quint64 request_ = 0;  // the text said last; samples of an older one are dropped
    bool begun_ = false;
    bool noDeviceSaid_ = false;
    std::shared_ptr<std::atomic<bool>> cancel_;
};

}  // namespace speech
