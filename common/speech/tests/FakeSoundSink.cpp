// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeSoundSink.h"

#include <cmath>

namespace speech {

// Begin stops first, so a sound begun while another plays sends PlayingChanged(false) and then
// PlayingChanged(true), as a new word cutting off the old one would on a real output.
void FakeSoundSink::Begin(int rate)
{
    Stop();
    samples.clear();
    sampleRate = rate;
    ended = false;
    ++begun;
    SetPlaying(true);
}

void FakeSoundSink::Append(const QByteArray& more)
{
    samples += more;
}

void FakeSoundSink::End()
{
    // Stays "playing" as a real output would while its buffer empties.
    ended = true;
}

void FakeSoundSink::Stop()
{
    SetPlaying(false);
}

void FakeSoundSink::SetPlaying(bool playing)
{
    // Emits only on a real change, so Stop on a sink that is already stopped sends no signal.
    if (playing_ == playing)
        return;
    playing_ = playing;
    emit PlayingChanged(playing);
}

bool SameLength(qsizetype bytes, const Sound& expected)
{
    // For 1000 expected samples, 1900 to 2100 bytes pass (950 to 1050 samples); an empty expected
    // sound accepts only zero bytes.
    constexpr double kTolerance = 0.05;
    const double samples = static_cast<double>(bytes) / sizeof(qint16);
    const auto wanted = static_cast<double>(expected.samples.size());
    return std::abs(samples - wanted) <= kTolerance * wanted;
}

}  // namespace speech
