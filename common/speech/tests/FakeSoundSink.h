// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/speech/SoundSink.h"
#include "common/speech/Synthesizer.h"

namespace speech {

// Stands in for the sound output: keeps the samples of the sound begun last and "plays" from its
// beginning until it is stopped or ended.
class FakeSoundSink : public SoundSink {
    Q_OBJECT

public:
    explicit FakeSoundSink(bool hasDevice = true) : hasDevice_(hasDevice) {}

    bool HasDevice() const override { return hasDevice_; }
    void Begin(int sampleRate) override;
    void Append(const QByteArray& samples) override;
    void End() override;
    void Stop() override;
    bool IsPlaying() const override { return playing_; }

    QByteArray samples;  // of the sound begun last
    int sampleRate = 0;
    int begun = 0;
    bool ended = false;

private:
    void SetPlaying(bool playing);

    bool hasDevice_;
    bool playing_ = false;
};

// Whether `bytes` of samples are the length of `expected`: espeak-ng's sound of the same text may
// differ by a few samples with what it spoke before.
bool SameLength(qsizetype bytes, const Sound& expected);

}  // namespace speech
