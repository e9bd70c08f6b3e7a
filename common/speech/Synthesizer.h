// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/DataError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace speech {

enum class Language { English, Slovak };
enum class Accent { British, American };
enum class Pace { Normal, Slow };

// The package that holds the voices; named in the message when one is missing.
inline constexpr auto kVoicePackage = "espeak-ng-data";
// Words a minute: a little under espeak-ng's own 175, so that a pupil follows; slow for dictations.
inline constexpr int kNormalWordsPerMinute = 150;
inline constexpr int kSlowWordsPerMinute = 100;
inline constexpr int kLeastWordsPerMinute = 80;
inline constexpr int kMostWordsPerMinute = 450;

// An espeak-ng voice by name ("en-gb", "en-us", "sk" ...) and its speed.
struct Voice {
    QString name;
    int wordsPerMinute = kNormalWordsPerMinute;

    bool operator==(const Voice&) const = default;
};

// The voice for a language: English as the pupil chose it, Slovak has one voice.
Voice VoiceFor(Language language, Accent accent, Pace pace);

// Mono 16-bit samples.
struct Sound {
    std::vector<qint16> samples;
    int sampleRate = 0;

    double Seconds() const;
};

// Speech that cannot be made, with a Slovak message for the user: a missing voice or missing voice data.
class SpeechError : public common::DataError {
public:
    using common::DataError::DataError;
};

// Takes each run of samples as it is made; returns false to stop the speaking.
using SampleSink = std::function<bool(const qint16* samples, int count, int sampleRate)>;

// Speaks `text` (plain text, never markup) with `voice`, handing the samples to `sink` as they come.
// Returns false when the sink stopped it. Safe from any thread: one text is spoken at a time, since
// espeak-ng keeps one state for the whole process. Throws SpeechError.
bool Synthesize(const QString& text, const Voice& voice, const SampleSink& sink);
// The whole sound of `text`.
Sound Synthesize(const QString& text, const Voice& voice);

// The sound as a WAV file's bytes (RIFF, PCM, 16 bits, mono).
QByteArray WavBytes(const Sound& sound);
// Writes the sound as a WAV file, whole or not at all; throws common::DataError.
void WriteWav(const QString& path, const Sound& sound);

}  // namespace speech
