// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeSoundSink.h"
#include "common/speech/Speaker.h"
#include "common/speech/Synthesizer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using speech::Accent;
using speech::Language;
using speech::Pace;

namespace {

// Nine words, which the length bounds in voices rest on.
const QString kSentence = QStringLiteral("The quick brown fox jumps over the lazy dog.");
const QString kSlovakSentence = QStringLiteral("Rýchla hnedá líška skáče cez lenivého psa.");

// Reads a little-endian header field at byte offset `at`; the caller keeps at + 4 within the
// bytes.
quint32 Little32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 Little16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void voices_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Accent>("accent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The Slovak row's accent is only filler: its expected name is "sk" whatever accent is
        // passed.
        QTest::newRow("British") << Language::English << Accent::British << "en-gb" << kSentence;
        QTest::newRow("American") << Language::English << Accent::American << "en-us" << kSentence;
        QTest::newRow("Slovak") << Language::Slovak << Accent::British << "sk" << kSlovakSentence;
    }

    // Each voice speaks into a WAV file of a length fit for the text, and slow takes longer than normal.
    void voices()
    {
        QFETCH(Language, language);
        QFETCH(Accent, accent);
        QFETCH(QString, name);
        QFETCH(QString, text);
        const speech::Voice normal = speech::VoiceFor(language, accent, Pace::Normal);
        const speech::Voice slow = speech::VoiceFor(language, accent, Pace::Slow);
        // Normal and slow pace share the voice name; only the speed may differ.
        QCOMPARE(normal.name, name);
        QCOMPARE(slow.name, name);

        const speech::Sound sound = speech::Synthesize(text, normal);
        QVERIFY(sound.sampleRate >= 8000);
        // Nine words at 150 a minute: about four seconds, give or take the voice's own pace.
        QVERIFY2(sound.Seconds() > 1.5 && sound.Seconds() < 8.0, qPrintable(QString::number(sound.Seconds())));
        const speech::Sound slowSound = speech::Synthesize(text, slow);
        // Slow must run at least a fifth longer: a normal sound of 4.0 s needs a slow one over 4.8
        // s.
        QVERIFY2(slowSound.Seconds() > sound.Seconds() * 1.2,
                 qPrintable(QStringLiteral("%1 against %2").arg(slowSound.Seconds()).arg(sound.Seconds())));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("veta.wav"));
        speech::WriteWav(path, sound);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        // The RIFF size counts every byte after the first eight, the tag and the size field
        // themselves.
        QCOMPARE(Little32(bytes, 4), static_cast<quint32>(bytes.size() - 8));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        // The offsets follow the fixed 44-byte header: format tag at 20, channels at 22, sample
        // rate at 24, bits per sample at 34, data chunk tag at 36 and its byte count at 40.
        QCOMPARE(Little16(bytes, 20), quint16(1));  // PCM
        QCOMPARE(Little16(bytes, 22), quint16(1));  // mono
        QCOMPARE(Little32(bytes, 24), static_cast<quint32>(sound.sampleRate));
        QCOMPARE(Little16(bytes, 34), quint16(16));
        QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
        const quint32 dataBytes = Little32(bytes, 40);
        // Two bytes for each 16-bit mono sample.
        QCOMPARE(dataBytes, static_cast<quint32>(sound.samples.size() * 2));
        // The data is the whole rest of the file: nothing follows it.
        QCOMPARE(bytes.size(), 44 + static_cast<qsizetype>(dataBytes));
        // Not silence.
        QVERIFY(std::any_of(sound.samples.begin(), sound.samples.end(), [](qint16 s) { return std::abs(s) > 1000; }));
    }

    void missingVoiceNamesThePackage()
    {
        try {
            // The call must throw; its message names both the package and the voice, so the user
            // knows what to install.
            speech::Synthesize(QStringLiteral("hello"), speech::Voice{QStringLiteral("zz-nonexistent"), 150});
            QFAIL("a voice that is not there spoke");
        } catch (const speech::SpeechError& error) {
            QVERIFY2(error.message().contains(QLatin1String("espeak-ng-data")), qPrintable(error.message()));
            QVERIFY(error.message().contains(QLatin1String("zz-nonexistent")));
        }
        // The engine still works afterwards.
        QVERIFY(!speech::Synthesize(QStringLiteral("hello"),
                                    speech::VoiceFor(Language::English, Accent::British, Pace::Normal))
                     .samples.empty());
    }

    void sinkStopsTheSpeaking()
    {
        const speech::Voice voice = speech::VoiceFor(Language::English, Accent::British, Pace::Normal);
        int runs = 0;
        // The sink returns false on the first run that carries samples; only a run with no samples
        // would let speaking go on, so runs == 1 together with !whole shows the first run had
        // samples and the stop took effect at once.
        const bool whole = speech::Synthesize(kSentence, voice, [&runs](const qint16*, int count, int) {
            ++runs;
            return count <= 0;
        });
        QVERIFY(!whole);
        QCOMPARE(runs, 1);
    }

    void writeFailureLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The folder "missing" does not exist, so the write must fail, and no file may be left at
        // the path.
        const QString path = dir.filePath(QStringLiteral("missing/veta.wav"));
        speech::Sound sound;
        sound.sampleRate = 22050;
        // A hundred silent samples at 22050 Hz: the content doesn't matter, only that the write
        // fails.
        sound.samples.assign(100, 0);
        QVERIFY_THROWS_EXCEPTION(common::DataError, speech::WriteWav(path, sound));
        QVERIFY(!QFile::exists(path));
    }

    // The word reaches the sound output off the caller's thread, and plays.
    void speakerPlays()
    {
        speech::Speaker speaker;
        auto* sink = new speech::FakeSoundSink;
        speaker.SetSink(sink);
        QSignalSpy started(&speaker, &speech::Speaker::Started);
        QSignalSpy problems(&speaker, &speech::Speaker::Problem);
        const speech::Voice voice = speech::VoiceFor(Language::English, Accent::American, Pace::Normal);
        speaker.Say(QStringLiteral("apple"), voice);
        // Waited for with QTRY, since the speaking happens off the test's thread.
        QTRY_VERIFY(sink->IsPlaying());
        QTRY_VERIFY(sink->ended);
        QCOMPARE(started.size(), 1);
        QVERIFY(problems.isEmpty());
        const speech::Sound expected = speech::Synthesize(QStringLiteral("apple"), voice);
        QCOMPARE(sink->sampleRate, expected.sampleRate);
        // Compared loosely through SameLength, since the same text may come out a few samples
        // longer or shorter.
        QVERIFY2(speech::SameLength(sink->samples.size(), expected), qPrintable(QString::number(sink->samples.size())));
    }

    // A new word stops the one still being said: the output then holds the new word alone.
    void newWordStopsTheOld()
    {
        speech::Speaker speaker;
        auto* sink = new speech::FakeSoundSink;
        speaker.SetSink(sink);
        const speech::Voice voice = speech::VoiceFor(Language::English, Accent::British, Pace::Slow);
        QString longText;
        // Twenty slow sentences, so that the first Say is still playing when the second one comes.
        for (int i = 0; i < 20; ++i)
            longText += kSentence + u' ';
        speaker.Say(longText, voice);
        QTRY_VERIFY(sink->IsPlaying());
        speaker.Say(QStringLiteral("pear"), voice);
        // Checked at once, not with QTRY: the second Say must stop the output before it returns.
        QVERIFY(!sink->IsPlaying());
        QTRY_VERIFY(sink->ended);
        // Still playing after End, since FakeSoundSink keeps playing until stopped.
        QVERIFY(sink->IsPlaying());
        const speech::Sound expected = speech::Synthesize(QStringLiteral("pear"), voice);
        QVERIFY2(speech::SameLength(sink->samples.size(), expected), qPrintable(QString::number(sink->samples.size())));
        speaker.Stop();
        // Speaker::Stop reaches the sink and stops it before returning.
        QVERIFY(!sink->IsPlaying());
    }

    void problemsAreSaid_data()
    {
        QTest::addColumn<bool>("hasDevice");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("times");  // after saying two words
        // Without a device the problem is said once over two words; a missing voice is said for
        // each word. Either way begun stays 0.
        QTest::newRow("no sound device, said once") << false << "en-gb" << speech::kNoSoundDevice << 1;
        QTest::newRow("missing voice, each time") << true << "zz-nonexistent"
                                                  << "espeak-ng-data" << 2;
    }

    void problemsAreSaid()
    {
        QFETCH(bool, hasDevice);
        QFETCH(QString, voice);
        QFETCH(QString, expected);
        QFETCH(int, times);
        speech::Speaker speaker;
        auto* sink = new speech::FakeSoundSink(hasDevice);
        speaker.SetSink(sink);
        QSignalSpy problems(&speaker, &speech::Speaker::Problem);
        speaker.Say(QStringLiteral("one"), speech::Voice{voice, 150});
        // The first problem is awaited before the second Say, so the two counts are told apart.
        QTRY_COMPARE(problems.size(), 1);
        speaker.Say(QStringLiteral("two"), speech::Voice{voice, 150});
        QTRY_COMPARE(problems.size(), times);
        for (const QList<QVariant>& problem : problems)
            QVERIFY2(problem.at(0).toString().contains(expected), qPrintable(problem.at(0).toString()));
        // No sound reached the output in either case.
        QCOMPARE(sink->begun, 0);
    }
};

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
