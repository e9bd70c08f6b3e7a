// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrainerFixture.h"
#include "common/speech/Speaker.h"
#include "common/speech/tests/FakeSoundSink.h"
#include "trainer/SpeechSettings.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

using trainertest::Fixture;

namespace {

enum class Trigger { Menu, Key };

// Setups written to "setup.dll" before each start; the two differ only in their first line, and
// the rows that use kAskEnglish expect the word "house" with voice "en-gb", while those using
// kAskSlovak expect "dom" with "sk".
const QByteArray kAskEnglish = "0\r\n3\r\n\r\n";
const QByteArray kAskSlovak = "1\r\n3\r\n\r\n";

// Puts a stand-in sound output under the main window's speaker.
speech::FakeSoundSink* ListenTo(trainer::MainWindow* window)
{
    // The speaker is looked up as a direct child named "speaker"; a missing one stops the whole
    // test run through qFatal instead of failing one row. Call it after the window exists and
    // before anything is spoken, so that every sound reaches the fake sink.
    auto* sink = new speech::FakeSoundSink;
    auto* speaker = window->findChild<speech::Speaker*>(QStringLiteral("speaker"), Qt::FindDirectChildrenOnly);
    if (!speaker)
        qFatal("the main window has no speaker");
    speaker->SetSink(sink);
    return sink;
}

// Waits until `sink` has played all of `text` as `voice` says it.
void ExpectSaid(speech::FakeSoundSink* sink, const QString& text, const speech::Voice& voice)
{
    // Both waits retry until QTest's timeout, and playback must have started before the end flag
    // counts, so a sink that never starts fails at the first wait.
    QTRY_VERIFY(sink->IsPlaying());
    QTRY_VERIFY(sink->ended);
    // Only the length is checked: the played sample count must match, by SameLength, what
    // Synthesize gives for the same text and voice, and a failure prints the actual count.
    const speech::Sound expected = speech::Synthesize(text, voice);
    QVERIFY2(speech::SameLength(sink->samples.size(), expected), qPrintable(QString::number(sink->samples.size())));
}

}  // namespace

// Lets Trigger be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Trigger)

// "Program › Vysloviť slovo", its key F5 and the menu "Reč" of the trainer's main window.
class TrainerSpeechTest : public QObject {
    Q_OBJECT

private slots:
    // Each test begins and ends with no settings file at the default path, so the choice saved by
    // speechChoiceIsKept cannot leak into another test, and the "Reč" menu starts at British and
    // Normal.
    void init() { QFile::remove(trainer::SpeechSettings::DefaultPath()); }
    void cleanup() { QFile::remove(trainer::SpeechSettings::DefaultPath()); }

    // Five rows mix the two setups, the two mode buttons ("Command7" for quiz rows, "Command1" for
    // editing rows) and both triggers, without covering every combination.
    void speaksTheAskedWord_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QByteArray>("mode");  // the button that starts the mode
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("voice");
        QTest::newRow("quiz, English, menu") << kAskEnglish << QByteArray("Command7") << Trigger::Menu << "house"
                                             << "en-gb";
        QTest::newRow("quiz, English, F5") << kAskEnglish << QByteArray("Command7") << Trigger::Key << "house"
                                           << "en-gb";
        QTest::newRow("quiz, Slovak, F5") << kAskSlovak << QByteArray("Command7") << Trigger::Key << "dom"
                                          << "sk";
        QTest::newRow("editing, Slovak, menu") << kAskSlovak << QByteArray("Command1") << Trigger::Menu << "dom"
                                               << "sk";
        QTest::newRow("editing, English, F5") << kAskEnglish << QByteArray("Command1") << Trigger::Key << "house"
                                              << "en-gb";
    }

    void speaksTheAskedWord()
    {
        QFETCH(QByteArray, setup);
        QFETCH(QByteArray, mode);
        QFETCH(Trigger, trigger);
        QFETCH(QString, word);
        QFETCH(QString, voice);
        Fixture fixture;
        fixture.WriteSetup(setup);
        fixture.StartWith(QStringLiteral("lesson.ang"), trainertest::EightWords());
        speech::FakeSoundSink* sink = ListenTo(fixture.window());
        fixture.Click(mode.constData());
        // The asked word is read from "otazka" before anything is spoken, so a wrong mode or setup
        // fails here and not as a sound-length mismatch.
        QCOMPARE(fixture.Text("otazka"), word);
        QAction* vyslov = fixture.Action("vyslov");
        QVERIFY(vyslov);
        QCOMPARE(vyslov->text(), QStringLiteral("Vysloviť slovo"));
        QVERIFY(qobject_cast<QMenu*>(vyslov->parent()));
        QCOMPARE(qobject_cast<QMenu*>(vyslov->parent())->objectName(), QStringLiteral("soft"));
        if (trigger == Trigger::Menu) {
            vyslov->trigger();
        } else {
            // A key click reaches the F5 shortcut only in the active window, so the test waits for
            // activation before pressing the key.
            fixture.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
            QTest::keyClick(fixture.window(), Qt::Key_F5);
        }
        ExpectSaid(sink, word, speech::Voice{voice, speech::kNormalWordsPerMinute});
        // The next word, said while the first may still play, stops it and plays alone.
        fixture.Click(mode == "Command7" ? "Command4" : "Command2");
        fixture.answerer.Clear();
        const QString next = fixture.Text("otazka");
        QVERIFY(next != word);
        vyslov->trigger();
        // begun is still 1 right after trigger, so the second playback does not start inside
        // trigger; it must be 2 after the wait, which means exactly one more playback began.
        QCOMPARE(sink->begun, 1);
        ExpectSaid(sink, next, speech::Voice{voice, speech::kNormalWordsPerMinute});
        QCOMPARE(sink->begun, 2);
    }

    // The choice in "Reč" is kept for the next start and speaks the next word.
    void speechChoiceIsKept()
    {
        {
            // Runs in its own scope so that the first window is gone before the file is read and a
            // second fixture starts; a fresh start shows British and Normal checked.
            Fixture fixture;
            fixture.WriteSetup(kAskEnglish);
            fixture.Start();
            QVERIFY(fixture.Action("britska")->isChecked());
            QVERIFY(fixture.Action("normalne")->isChecked());
            QCOMPARE(fixture.Action("britska")->text(), QStringLiteral("Britská angličtina"));
            QCOMPARE(fixture.Action("americka")->text(), QStringLiteral("Americká angličtina"));
            QCOMPARE(fixture.Action("normalne")->text(), QStringLiteral("Normálne"));
            QCOMPARE(fixture.Action("pomaly")->text(), QStringLiteral("Pomaly"));
            auto* rec = fixture.window()->menuBar()->findChild<QMenu*>(QStringLiteral("rec"));
            QVERIFY(rec);
            QCOMPARE(rec->title(), QStringLiteral("Reč"));
            fixture.Action("americka")->trigger();
            fixture.Action("pomaly")->trigger();
            // The accent entries exclude each other: checking "americka" unchecks "britska".
            QVERIFY(!fixture.Action("britska")->isChecked());
        }
        // Reads the default path, the same file that init and cleanup remove.
        const trainer::SpeechChoice kept = trainer::SpeechSettings().Load();
        QCOMPARE(kept, (trainer::SpeechChoice{speech::Accent::American, speech::Pace::Slow}));

        Fixture fixture;
        fixture.WriteSetup(kAskEnglish);
        fixture.StartWith(QStringLiteral("lesson.ang"), trainertest::EightWords());
        // The second start restores both checks from the saved file before any word is asked.
        QVERIFY(fixture.Action("americka")->isChecked());
        QVERIFY(fixture.Action("pomaly")->isChecked());
        speech::FakeSoundSink* sink = ListenTo(fixture.window());
        fixture.Click("Command7");
        fixture.Action("vyslov")->trigger();
        // The expected voice comes from VoiceFor with language, accent and pace, not from a voice
        // name with kNormalWordsPerMinute as in speaksTheAskedWord.
        ExpectSaid(sink, QStringLiteral("house"),
                   speech::VoiceFor(speech::Language::English, speech::Accent::American, speech::Pace::Slow));
        // "setup.dll" keeps its three lines.
        QCOMPARE(fixture.ReadSetup(), kAskEnglish);
    }

    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<speech::Accent>("accent");
        QTest::addColumn<speech::Pace>("pace");
        const auto british = speech::Accent::British;
        const auto american = speech::Accent::American;
        const auto normal = speech::Pace::Normal;
        const auto slow = speech::Pace::Slow;
        // Empty content means no file is written, so "missing" reads an absent file. An unknown
        // accent ("scottish") falls back to British but keeps the valid Pace, and unreadable
        // content yields both defaults.
        QTest::newRow("missing") << QByteArray() << british << normal;
        QTest::newRow("stored") << QByteArray("[Speech]\nEnglish=american\nPace=slow\n") << american << slow;
        QTest::newRow("edited by hand") << QByteArray("[Speech]\nEnglish=scottish\nPace=slow\n") << british << slow;
        QTest::newRow("not a settings file") << QByteArray("\x01\x02 binary") << british << normal;
    }

    void settingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(speech::Accent, accent);
        QFETCH(speech::Pace, pace);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file sits in a "Lexora" subfolder that is created only when content is written, so
        // in the "missing" row Save must succeed even though that folder does not yet exist.
        const QString path = dir.filePath(QStringLiteral("Lexora/speech.conf"));
        if (!content.isEmpty()) {
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Lexora"))));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        const trainer::SpeechSettings settings(path);
        QCOMPARE(settings.Load(), (trainer::SpeechChoice{accent, pace}));
        // What is saved is read back.
        const trainer::SpeechChoice other{
            accent == speech::Accent::British ? speech::Accent::American : speech::Accent::British,
            pace == speech::Pace::Normal ? speech::Pace::Slow : speech::Pace::Normal};
        QString error;
        QVERIFY2(settings.Save(other, &error), qPrintable(error));
        QCOMPARE(settings.Load(), other);
    }

    void unwritableSettingsAreSaid()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file where the folder should be.
        QFile blocker(dir.filePath(QStringLiteral("Lexora")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const trainer::SpeechSettings settings(dir.filePath(QStringLiteral("Lexora/speech.conf")));
        QString error;
        QVERIFY(!settings.Save({speech::Accent::American, speech::Pace::Slow}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Lexora/speech.conf"))));
    }
};

QTEST_MAIN(TrainerSpeechTest)
#include "test_trainer_speech.moc"
