// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer/dictation/DictationWindow.h"
#include "trainer/dictation/MultimediaControl.h"

#include "files/WordFiles.h"
#include "tests/support/ModalAnswerer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <numbers>

using trainer::MediaControl;

namespace {

// The media system loads a file in the background; on a loaded machine that may take a while.
constexpr int kLoadTimeoutMs = 15000;

template <typename T>
void Append(QByteArray& data, T value)
{
    const T little = qToLittleEndian(value);
    data.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// A mono 16-bit PCM WAV file holding a 440 Hz tone.
QByteArray ToneWav(int milliseconds)
{
    constexpr quint32 kRate = 8000;
    constexpr quint16 kBytesPerSample = 2;
    const quint32 samples = kRate * static_cast<quint32>(milliseconds) / 1000;
    const quint32 dataSize = samples * kBytesPerSample;
    QByteArray wav("RIFF");
    Append<quint32>(wav, 36 + dataSize);
    wav.append("WAVEfmt ");
    Append<quint32>(wav, 16);  // size of the format chunk
    Append<quint16>(wav, 1);   // PCM
    Append<quint16>(wav, 1);   // mono
    Append<quint32>(wav, kRate);
    Append<quint32>(wav, kRate * kBytesPerSample);
    Append<quint16>(wav, kBytesPerSample);
    Append<quint16>(wav, 16);  // bits per sample
    wav.append("data");
    Append<quint32>(wav, dataSize);
    for (quint32 i = 0; i < samples; ++i)
        Append<qint16>(wav, static_cast<qint16>(8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate)));
    return wav;
}

void Write(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

}  // namespace

class TestMultimediaControl : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString startFolder_;
    QWidget* window_ = nullptr;
    trainer::MultimediaControl* control_ = nullptr;
    testsupport::ModalAnswerer* answerer_ = nullptr;

    void Run(const QString& fileName, std::initializer_list<MediaControl::Command> commands)
    {
        control_->SetFileName(fileName);
        for (const MediaControl::Command command : commands)
            control_->SetCommand(command);
    }

    QMediaPlayer* Player() { return control_->findChild<QMediaPlayer*>(); }

    // The player has nothing more to say: it has no file, has given up on it, or has played it through.
    static bool AtRest(const QMediaPlayer* player)
    {
        const QMediaPlayer::MediaStatus status = player->mediaStatus();
        return status == QMediaPlayer::NoMedia || status == QMediaPlayer::InvalidMedia
            || status == QMediaPlayer::EndOfMedia;
    }

    // Skips where this machine's Qt has no media backend to play with.
    bool RequireBackend()
    {
        QMediaPlayer probe;
        return probe.isAvailable();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        startFolder_ = QDir::currentPath();
        // Sound-file names are taken against the current folder, as the trainer runs.
        QVERIFY(QDir::setCurrent(folder_.path()));
        Write(QStringLiteral("ton.wav"), ToneWav(300));
        Write(QStringLiteral("zvuky/dlhy.wav"), ToneWav(5000));
        Write(QStringLiteral("zvuky/zly.wav"), QByteArray("this is no sound at all, just some text"));
        Write(QStringLiteral("zoznam.mp3"), QByteArray("#EXTM3U\nhttp://127.0.0.1:9/veta.mp3\n"));
    }

    void cleanupTestCase() { QDir::setCurrent(startFolder_); }

    void init()
    {
        answerer_ = new testsupport::ModalAnswerer;
        window_ = new QWidget;
        // As on a machine with a sound device, whatever this one has.
        control_ = new trainer::MultimediaControl(window_, [] { return true; });
    }

    void cleanup()
    {
        delete window_;
        delete answerer_;
    }

    void loads_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::newRow("relative") << "ton.wav" << "ton.wav";
        QTest::newRow("Windows name in another case") << "ZVUKY\\Dlhy.WAV" << "zvuky/dlhy.wav";
        QTest::newRow("absolute") << "@/ton.wav" << "ton.wav";
        // clang-format on
    }
    void loads()
    {
        QFETCH(QString, stored);
        QFETCH(QString, file);
        if (!RequireBackend())
            QSKIP("Qt Multimedia has no media backend on this machine");
        Run(stored.replace(u'@', folder_.path()),
            {MediaControl::Command::Close, MediaControl::Command::Open, MediaControl::Command::Prev});
        QMediaPlayer* player = Player();
        QVERIFY(player);
        QCOMPARE(player->source(), QUrl::fromLocalFile(folder_.filePath(file)));
        QTRY_COMPARE_WITH_TIMEOUT(player->mediaStatus(), QMediaPlayer::LoadedMedia, kLoadTimeoutMs);
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);  // opening plays nothing
        QCOMPARE(answerer_->seen.size(), 0);
    }

    void soundBesideTheDatabase_data()
    {
        QTest::addColumn<QString>("databaseFolder");  // below the test's folder, which is the current one
        QTest::addColumn<bool>("found");
        QTest::newRow("beside the database") << "kurz" << true;
        QTest::newRow("no database folder") << "" << false;
        QTest::newRow("another folder") << "ine" << false;
    }
    void soundBesideTheDatabase()
    {
        QFETCH(QString, databaseFolder);
        QFETCH(bool, found);
        // As the database tool makes a dictation: its sounds named relative to the database's folder.
        Write(QStringLiteral("kurz/zvuky/a.wav"), ToneWav(300));
        control_->SetDatabaseFolder(databaseFolder.isEmpty() ? QString() : folder_.filePath(databaseFolder));
        Run(QStringLiteral("zvuky\\a.wav"),
            {MediaControl::Command::Close, MediaControl::Command::Open, MediaControl::Command::Prev});
        if (found) {
            QVERIFY(Player());
            QCOMPARE(Player()->source(), QUrl::fromLocalFile(folder_.filePath(QStringLiteral("kurz/zvuky/a.wav"))));
            QCoreApplication::processEvents();
            QCOMPARE(answerer_->Messages(), QStringList());
        } else {
            QTRY_COMPARE(answerer_->Messages(), QStringList{"Zvukový súbor „zvuky\\a.wav“ sa nenašiel."});
        }
    }

    void playDoesNotBlock()
    {
        if (!RequireBackend())
            QSKIP("Qt Multimedia has no media backend on this machine");
        const auto sequence = {MediaControl::Command::Close, MediaControl::Command::Open, MediaControl::Command::Prev,
                               MediaControl::Command::Play};
        Run(QStringLiteral("zvuky/dlhy.wav"), sequence);
        // Play has returned while the five-second tone is still to be played.
        QMediaPlayer* player = Player();
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);

        // Close stops it and closes the file.
        control_->SetCommand(MediaControl::Command::Close);
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(player->source().isEmpty());

        // Played again, it starts anew; a player destroyed while playing goes quietly.
        Run(QStringLiteral("zvuky/dlhy.wav"), sequence);
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() != QMediaPlayer::LoadingMedia, kLoadTimeoutMs);
        QVERIFY(player->mediaStatus() != QMediaPlayer::InvalidMedia);
        QCOMPARE(answerer_->seen.size(), 0);
    }

    void reportsWhatCannotBePlayed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("missing") << "zvuky\\chyba.wav" << "Zvukový súbor „zvuky\\chyba.wav“ sa nenašiel.";
        QTest::newRow("not a sound") << "zvuky\\zly.wav" << "Zvukový súbor „zvuky\\zly.wav“ sa nedá prehrať.\n";
        QTest::newRow("a system file") << "../../../../etc/passwd" << "Zvukový súbor „../../../../etc/passwd“ sa nenašiel.";
        QTest::newRow("the process's environment") << "/proc/self/environ" << "Zvukový súbor „/proc/self/environ“ sa nenašiel.";
        QTest::newRow("a playlist named as a sound") << "zoznam.mp3" << "Zvukový súbor „zoznam.mp3“ sa nedá prehrať.\nNie je to zvukový súbor.";
        // clang-format on
    }
    void reportsWhatCannotBePlayed()
    {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        if (stored.contains(QLatin1String("zly")) && !RequireBackend())
            QSKIP("Qt Multimedia has no media backend on this machine");
        Run(stored,
            {MediaControl::Command::Close, MediaControl::Command::Open, MediaControl::Command::Prev,
             MediaControl::Command::Play});
        // The message comes after the commands have returned, once, with the program's caption.
        QCOMPARE(answerer_->seen.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(answerer_->seen.size(), 1, kLoadTimeoutMs);
        if (const QMediaPlayer* player = Player())
            QTRY_VERIFY_WITH_TIMEOUT(AtRest(player), kLoadTimeoutMs);
        QCoreApplication::processEvents();
        QCOMPARE(answerer_->seen.size(), 1);
        QCOMPARE(answerer_->seen[0].title, QStringLiteral("Lexora"));
        QVERIFY2(answerer_->seen[0].text.startsWith(message), qPrintable(answerer_->seen[0].text));

        // The next opening reports again.
        answerer_->Clear();
        Run(stored, {MediaControl::Command::Close, MediaControl::Command::Open});
        QTRY_COMPARE_WITH_TIMEOUT(answerer_->seen.size(), 1, kLoadTimeoutMs);
    }

    void playableFileAfterAFailurePlaysWithoutAWord()
    {
        if (!RequireBackend())
            QSKIP("Qt Multimedia has no media backend on this machine");
        Run(QStringLiteral("zvuky\\chyba.wav"), {MediaControl::Command::Close, MediaControl::Command::Open});
        QTRY_COMPARE_WITH_TIMEOUT(answerer_->seen.size(), 1, kLoadTimeoutMs);
        answerer_->Clear();
        Run(QStringLiteral("ton.wav"),
            {MediaControl::Command::Close, MediaControl::Command::Open, MediaControl::Command::Prev,
             MediaControl::Command::Play});
        // Played through to its end, the tone has had every chance to fail.
        QTRY_COMPARE_WITH_TIMEOUT(Player()->mediaStatus(), QMediaPlayer::EndOfMedia, kLoadTimeoutMs);
        QCoreApplication::processEvents();
        QCOMPARE(answerer_->seen.size(), 0);
    }

    void emptyNameIsQuiet()
    {
        // With no database open the window hands over an empty name: nothing to play, nothing to say.
        Run(QString(),
            {MediaControl::Command::Close, MediaControl::Command::Open, MediaControl::Command::Prev,
             MediaControl::Command::Play});
        QVERIFY(!Player());  // no player, so only a message already queued could still come
        QCoreApplication::processEvents();
        QCOMPARE(answerer_->seen.size(), 0);
    }

    void noSoundOutputIsSaidOnce()
    {
        // The dictation window over a machine whose device list is empty.
        const QString path = folder_.filePath(QStringLiteral("ticho.dat"));
        files::CreateFile(path, files::FileKind::Dictation);
        files::ImportRows(path, {{QStringLiteral("ton.wav"), QStringLiteral("The cat sleeps.")}});
        auto* player = new trainer::MultimediaControl(window_, [] { return false; });
        auto* window = new trainer::DictationWindow(window_, player);
        window->show();
        answerer_->ChooseFile(path);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
        auto* play = window->findChild<QPushButton*>(QStringLiteral("Command2"));
        QTest::mouseClick(play, Qt::LeftButton);
        const QStringList said{
            "Počítač nemá žiadne zvukové zariadenie (reproduktory ani slúchadlá), preto sa veta neprehrá."};
        QTRY_COMPARE(answerer_->Messages(), said);
        QMediaPlayer* media = player->findChild<QMediaPlayer*>();
        QVERIFY(!media || media->playbackState() == QMediaPlayer::StoppedState);

        // Pressed again, the sentence still does not play, and nothing more is said.
        QTest::mouseClick(play, Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(answerer_->Messages(), said);
        media = player->findChild<QMediaPlayer*>();
        QVERIFY(!media || media->playbackState() == QMediaPlayer::StoppedState);
    }

    void windowStaysUsable()
    {
        // The window with its real player, over a dictation whose sound file is missing.
        const QString path = folder_.filePath(QStringLiteral("diktat.dat"));
        files::CreateFile(path, files::FileKind::Dictation);
        files::ImportRows(path, {{QStringLiteral("zvuky\\chyba.wav"), QStringLiteral("The cat sleeps.")}});
        auto* window = new trainer::DictationWindow(window_);
        window->show();
        answerer_->ChooseFile(path);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answerer_->Messages(), QStringList{"Zvukový súbor „zvuky\\chyba.wav“ sa nenašiel."},
                                  kLoadTimeoutMs);
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("The cat sleeps."));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(answerer_->Messages().constLast(), QStringLiteral("koniec testu"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
        QTRY_VERIFY(!window_->findChild<trainer::DictationWindow*>());
    }
};

QTEST_MAIN(TestMultimediaControl)
#include "test_multimediacontrol.moc"
