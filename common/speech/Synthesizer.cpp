// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Synthesizer.h"

#include "common/LoadedLibrary.h"
#include "common/WriteFailure.h"

#include <QLibrary>
#include <QSaveFile>
#include <QtEndian>

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <mutex>

namespace speech {

namespace {

// espeak-ng is one state for the whole process: it is set up once and speaks one text at a time.
std::mutex& EngineMutex()
{
    static std::mutex mutex;
    return mutex;
}

// espeak-ng is loaded when the first text is spoken, not linked: with the sound libraries it brings along,
// loading it cost every start of the programs a millisecond or two.
struct Functions {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByProperties) setVoiceByProperties = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
};

// False when the library or one of its functions is missing.
bool Load(Functions& espeak)
{
    QLibrary library(QStringLiteral(LEXORA_ESPEAK_NG_SONAME));
    return library.load() && common::ResolveFunction(library, "espeak_Initialize", espeak.initialize)
        && common::ResolveFunction(library, "espeak_SetSynthCallback", espeak.setSynthCallback)
        && common::ResolveFunction(library, "espeak_SetVoiceByProperties", espeak.setVoiceByProperties)
        && common::ResolveFunction(library, "espeak_SetVoiceByName", espeak.setVoiceByName)
        && common::ResolveFunction(library, "espeak_SetParameter", espeak.setParameter)
        && common::ResolveFunction(library, "espeak_Synth", espeak.synth);
}

struct Engine {
    Functions espeak;
    bool ready = false;
    int sampleRate = 0;
    QString voice;  // the voice set last, so that a word does not load its voice again
    const SampleSink* sink = nullptr;
    bool stopped = false;
};

Engine& TheEngine()
{
    static Engine engine;
    return engine;
}

QString MissingVoice(const QString& name)
{
    return QStringLiteral("Hlas „%1“ na čítanie nahlas nie je nainštalovaný. Nainštalujte balík %2.")
        .arg(name, QLatin1String(kVoicePackage));
}

int TakeSamples(short* samples, int count, espeak_EVENT* /*events*/)
{
    Engine& engine = TheEngine();
    // A null buffer marks the end of the text; nothing to hand on.
    if (samples == nullptr || count <= 0 || engine.stopped)
        return engine.stopped ? 1 : 0;
    if (!(*engine.sink)(samples, count, engine.sampleRate))
        engine.stopped = true;
    return engine.stopped ? 1 : 0;
}

// A voice by its language ("en-gb" finds the voice file "gmw/en"), else by its name or file.
bool SetVoice(const Functions& espeak, const QByteArray& name)
{
    espeak_VOICE wanted{};
    wanted.languages = name.constData();
    return espeak.setVoiceByProperties(&wanted) == EE_OK || espeak.setVoiceByName(name.constData()) == EE_OK;
}

void Prepare(Engine& engine, const Voice& voice)
{
    if (!engine.ready) {
        if (!engine.espeak.synth && !Load(engine.espeak)) {
            engine.espeak = {};
            throw SpeechError(
                QStringLiteral("Knižnica na čítanie nahlas %1 nie je nainštalovaná. Nainštalujte balík %2.")
                    .arg(QStringLiteral(LEXORA_ESPEAK_NG_SONAME), QStringLiteral("libespeak-ng1")));
        }
        // Without DONT_EXIT, missing voice data would end the whole program.
        const int rate = engine.espeak.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0)
            throw SpeechError(MissingVoice(voice.name));
        engine.espeak.setSynthCallback(&TakeSamples);
        engine.sampleRate = rate;
        engine.ready = true;
    }
    if (engine.voice != voice.name) {
        engine.voice.clear();
        if (voice.name.isEmpty() || !SetVoice(engine.espeak, voice.name.toUtf8()))
            throw SpeechError(MissingVoice(voice.name));
        engine.voice = voice.name;
    }
    const int rate = std::clamp(voice.wordsPerMinute, kLeastWordsPerMinute, kMostWordsPerMinute);
    if (engine.espeak.setParameter(espeakRATE, rate, 0) != EE_OK)
        throw SpeechError(QStringLiteral("Rýchlosť reči %1 sa nedá nastaviť.").arg(rate));
}

constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;
constexpr int kHeaderBytes = 44;
constexpr int kFormatChunkBytes = 16;
constexpr quint16 kPcmFormat = 1;

void PutLittle32(QByteArray& bytes, quint32 value)
{
    char data[4];
    qToLittleEndian(value, data);
    bytes.append(data, 4);
}

void PutLittle16(QByteArray& bytes, quint16 value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, 2);
}

}  // namespace

Voice VoiceFor(Language language, Accent accent, Pace pace)
{
    Voice voice;
    if (language == Language::Slovak)
        voice.name = QStringLiteral("sk");
    else
        voice.name = accent == Accent::American ? QStringLiteral("en-us") : QStringLiteral("en-gb");
    voice.wordsPerMinute = pace == Pace::Slow ? kSlowWordsPerMinute : kNormalWordsPerMinute;
    return voice;
}

double Sound::Seconds() const
{
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

bool Synthesize(const QString& text, const Voice& voice, const SampleSink& sink)
{
    const std::lock_guard lock(EngineMutex());
    Engine& engine = TheEngine();
    Prepare(engine, voice);
    const QByteArray utf8 = text.toUtf8();
    engine.sink = &sink;
    engine.stopped = false;
    // Plain characters only: a word typed with "<" must not be read as markup.
    const espeak_ERROR result = engine.espeak.synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0,
                                                    POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    engine.sink = nullptr;
    if (result != EE_OK)
        throw SpeechError(QStringLiteral("Text sa nedá vysloviť (chyba %1).").arg(static_cast<int>(result)));
    return !engine.stopped;
}

Sound Synthesize(const QString& text, const Voice& voice)
{
    Sound sound;
    Synthesize(text, voice, [&sound](const qint16* samples, int count, int sampleRate) {
        sound.sampleRate = sampleRate;
        sound.samples.insert(sound.samples.end(), samples, samples + count);
        return true;
    });
    if (sound.sampleRate == 0) {
        const std::lock_guard lock(EngineMutex());
        sound.sampleRate = TheEngine().sampleRate;
    }
    return sound;
}

QByteArray WavBytes(const Sound& sound)
{
    const auto dataBytes = static_cast<quint32>(sound.samples.size() * kBytesPerSample);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(kHeaderBytes + dataBytes));
    bytes.append("RIFF");
    PutLittle32(bytes, kHeaderBytes - 8 + dataBytes);
    bytes.append("WAVEfmt ");
    PutLittle32(bytes, kFormatChunkBytes);
    PutLittle16(bytes, kPcmFormat);
    PutLittle16(bytes, 1);  // mono
    PutLittle32(bytes, static_cast<quint32>(sound.sampleRate));
    PutLittle32(bytes, static_cast<quint32>(sound.sampleRate * kBytesPerSample));
    PutLittle16(bytes, kBytesPerSample);
    PutLittle16(bytes, kBitsPerSample);
    bytes.append("data");
    PutLittle32(bytes, dataBytes);
    for (const qint16 sample : sound.samples)
        PutLittle16(bytes, static_cast<quint16>(sample));
    return bytes;
}

void WriteWav(const QString& path, const Sound& sound)
{
    const QByteArray bytes = WavBytes(sound);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw common::DataError(common::FileWriteFailure(path, file.errorString()));
}

}  // namespace speech
