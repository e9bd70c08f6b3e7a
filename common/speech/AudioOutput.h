// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundSink.h"

#include <QAudio>
#include <QTimer>

class QAudioSink;
class QIODevice;

namespace speech {

// Plays samples on the system's default sound output through Qt Multimedia, fed as they come.
class AudioOutput : public SoundSink {
    Q_OBJECT

public:
    explicit AudioOutput(QObject* parent = nullptr);
    ~AudioOutput() override;

    bool HasDevice() const override;
    void Begin(int sampleRate) override;
    void Append(const QByteArray& samples) override;
    void End() override;
    void Stop() override;
    bool IsPlaying() const override { return playing_; }

private:
    void Feed();
    void StateChanged(QAudio::State state);
    void SetPlaying(bool playing);

    QAudioSink* sink_ = nullptr;
    QIODevice* device_ = nullptr;
    QByteArray pending_;
    bool ended_ = false;
    bool playing_ = false;
    QTimer feeder_;
};

}  // namespace speech
