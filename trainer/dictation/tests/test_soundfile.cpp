// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer/dictation/SoundFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>

class TestSoundFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tree is built once and lives for the whole test case. foldersInTurn and
        // refusesWhatIsNoSoundOfTheFolder add files, links and a pipe into the same tree.
        QVERIFY(folder_.isValid());
        const QDir root(folder_.path());
        // "folder.wav" is a folder that bears a sound's extension; the "a folder is no sound" row
        // expects it to be refused.
        for (const char* dir : {"zvuky", "Zvuky2/Sub", "case", "folder.wav"})
            QVERIFY(root.mkpath(QString::fromUtf8(dir)));
        // Every file stays empty, yet find expects each to be found, so the lookup goes by name
        // and kind of entry, not by content.
        for (const char* file :
             {"veta1.wav", "zvuky/veta2.WAV", "Zvuky2/Sub/Veta3.wav", "case/Veta.wav", "case/veta.wav"}) {
            QFile sound(root.filePath(QString::fromUtf8(file)));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
    }

    void find_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("found");  // relative to the folder; empty for none
        // clang-format off
        QTest::newRow("as stored") << "veta1.wav" << "veta1.wav";
        QTest::newRow("with a dot folder") << "./veta1.wav" << "veta1.wav";
        QTest::newRow("in a folder") << "zvuky/veta2.WAV" << "zvuky/veta2.WAV";
        QTest::newRow("Windows separator") << "zvuky\\veta2.WAV" << "zvuky/veta2.WAV";
        QTest::newRow("name in another case") << "zvuky\\VETA2.wav" << "zvuky/veta2.WAV";
        QTest::newRow("folder in another case") << "ZVUKY\\veta2.WAV" << "zvuky/veta2.WAV";
        QTest::newRow("every part in another case") << "zvuky2\\sub\\VETA3.WAV" << "Zvuky2/Sub/Veta3.wav";
        // Exact spelling is tried first. Among files matching only without regard to case, the
        // first by name wins: "Veta.wav" sorts before "veta.wav" because 'V' < 'v'.
        QTest::newRow("exact spelling wins over another case") << "case/veta.wav" << "case/veta.wav";
        QTest::newRow("exact spelling wins, other name") << "case\\Veta.wav" << "case/Veta.wav";
        QTest::newRow("several in another case: first by name") << "case/VETA.WAV" << "case/Veta.wav";
        QTest::newRow("absolute") << "@/veta1.wav" << "veta1.wav";
        QTest::newRow("absolute in another case") << "@/ZVUKY/Veta2.wav" << "zvuky/veta2.WAV";
        QTest::newRow("missing") << "veta9.wav" << "";
        QTest::newRow("missing folder") << "ine\\veta1.wav" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("a folder is no sound") << "folder.wav" << "";
        // A name ending in a separator names a folder, not a file, so nothing is found.
        QTest::newRow("a folder name only") << "zvuky\\" << "";
        QTest::newRow("a Windows drive") << "C:\\zvuky\\veta2.wav" << "";
        // clang-format on
    }
    void find()
    {
        QFETCH(QString, stored);
        QFETCH(QString, found);
        // "@" stands for the folder itself, to test absolute names.
        stored.replace(u'@', folder_.path());
        // An empty `found` maps to a null QString, which QCOMPARE takes as equal to the empty
        // result for "not found".
        const QString expected = found.isEmpty() ? QString() : QDir(folder_.path()).absoluteFilePath(found);
        QCOMPARE(trainer::FindSoundFile(stored, {folder_.path()}), expected);
    }

    void foldersInTurn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("found");  // relative to the folder; empty for none
        // clang-format off
        QTest::newRow("first folder wins") << "veta1.wav" << "veta1.wav";
        QTest::newRow("first folder wins, Windows name") << "zvuky\\veta2.WAV" << "zvuky/veta2.WAV";
        QTest::newRow("first folder wins in another case") << "VETA1.wav" << "veta1.wav";
        QTest::newRow("only in the second") << "druha.wav" << "Zvuky2/druha.wav";
        QTest::newRow("second, another case") << "DRUHA.WAV" << "Zvuky2/druha.wav";
        QTest::newRow("in neither") << "veta9.wav" << "";
        // clang-format on
    }
    void foldersInTurn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, found);
        const QDir root(folder_.path());
        const QString second = root.filePath(QStringLiteral("Zvuky2"));
        // The files are written again for each row. Opening for writing only truncates files that
        // already exist, so the repeat does no harm.
        for (const char* file : {"Zvuky2/druha.wav", "Zvuky2/VETA1.wav", "Zvuky2/zvuky/veta2.WAV"}) {
            QVERIFY(root.mkpath(QFileInfo(root.filePath(QString::fromUtf8(file))).path()));
            QFile sound(root.filePath(QString::fromUtf8(file)));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
        const QString expected = found.isEmpty() ? QString() : root.absoluteFilePath(found);
        QCOMPARE(trainer::FindSoundFile(stored, {folder_.path(), second}), expected);
    }

    // The names are taken in the folder "zvuky"; "@" stands for the temporary folder around it.
    void refusesWhatIsNoSoundOfTheFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("found");
        // clang-format off
        QTest::newRow("a sound of the folder") << "veta2.WAV" << true;
        QTest::newRow("through a link inside the folder") << "vnutri.wav" << true;
        QTest::newRow("up out of the folder") << "../veta1.wav" << false;
        // Leaving the folder and entering it again is accepted: what counts is where the resolved
        // path lies, not the ".." in the name.
        QTest::newRow("up and down again") << "../zvuky/veta2.WAV" << true;
        QTest::newRow("up out, Windows separator") << "..\\veta1.wav" << false;
        QTest::newRow("absolute, outside the folder") << "@/veta1.wav" << false;
        QTest::newRow("system file, relative") << "../../../../../../../../etc/passwd" << false;
        QTest::newRow("system file, absolute") << "/etc/passwd" << false;
        QTest::newRow("the process's environment") << "/proc/self/environ" << false;
        QTest::newRow("a link out of the folder") << "von.wav" << false;
        QTest::newRow("not a sound's extension") << "poznamky.txt" << false;
        QTest::newRow("no extension") << "veta" << false;
        QTest::newRow("a pipe named as a sound") << "rura.wav" << false;
        // clang-format on
    }
    void refusesWhatIsNoSoundOfTheFolder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, found);
        const QDir root(folder_.path());
        const QString folder = root.filePath(QStringLiteral("zvuky"));
        for (const char* file : {"zvuky/poznamky.txt", "zvuky/veta"}) {
            QFile plain(root.filePath(QString::fromUtf8(file)));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        // "von.wav" links to a file in the parent folder and must be refused. "vnutri.wav" links
        // to a file inside and must be accepted.
        QFile::link(root.filePath(QStringLiteral("veta1.wav")), root.filePath(QStringLiteral("zvuky/von.wav")));
        QFile::link(root.filePath(QStringLiteral("zvuky/veta2.WAV")),
                    root.filePath(QStringLiteral("zvuky/vnutri.wav")));
        const QByteArray pipe = QFile::encodeName(root.filePath(QStringLiteral("zvuky/rura.wav")));
        // EEXIST is accepted because this method runs once for each data row over the same folder.
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0 || errno == EEXIST);
        stored.replace(u'@', folder_.path());

        const QString result = trainer::FindSoundFile(stored, {folder});
        QCOMPARE(!result.isEmpty(), found);
        // Testing against the folder name plus '/' keeps a sibling such as "zvuky2" from passing
        // the prefix test.
        if (found)
            QVERIFY(result.startsWith(folder + u'/'));
    }

    void tellsASoundByItsFirstBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("sound");
        // The RIFF tag, four size bytes and the "WAVE" and "fmt " tags make the header that every
        // WAVE row uses.
        const QByteArray wave = QByteArray("RIFF") + QByteArray(4, '\x24') + "WAVEfmt ";
        // clang-format off
        QTest::newRow("WAVE") << "a.wav" << wave << true;
        QTest::newRow("WAVE, upper-case extension") << "a.WAV" << wave << true;
        // A RIFF file whose form is not WAVE is refused, so the RIFF tag alone is not enough.
        QTest::newRow("RIFF of another kind") << "a.wav" << QByteArray("RIFF\x24\0\0\0AVI LIST") << false;
        QTest::newRow("MP3 with tags") << "a.mp3" << QByteArray("ID3\x04\0\0\0\0\0\0") << true;
        QTest::newRow("MP3 frame") << "a.mp3" << QByteArray("\xff\xfb\x90\x64") << true;
        QTest::newRow("Ogg") << "a.ogg" << QByteArray("OggS\0\x02") << true;
        QTest::newRow("FLAC") << "a.flac" << QByteArray("fLaC\0\0\0\x22") << true;
        QTest::newRow("a playlist named as MP3") << "a.mp3" << QByteArray("#EXTM3U\nhttp://example.invalid/a.mp3\n") << false;
        QTest::newRow("a playlist named as WAVE") << "a.wav" << QByteArray("[playlist]\nFile1=http://x/\n") << false;
        // The extension and the first bytes must agree: Ogg bytes named .wav, and WAVE bytes named
        // .txt, are both refused.
        QTest::newRow("Ogg named as WAVE") << "a.wav" << QByteArray("OggS\0\x02") << false;
        QTest::newRow("empty") << "a.wav" << QByteArray() << false;
        QTest::newRow("WAVE named as text") << "a.txt" << wave << false;
        // clang-format on
    }
    void tellsASoundByItsFirstBytes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(bool, sound);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 64 zero bytes follow every head, so a check that reads a fixed-size header never meets
        // the end of the file. The "empty" row is therefore 64 zeros, not a zero-length file.
        QCOMPARE(file.write(head + QByteArray(64, '\0')), head.size() + 64);
        file.close();
        QCOMPARE(trainer::HoldsSound(file.fileName()), sound);
    }

private:
    QTemporaryDir folder_;
};

// GUI-less main, because only files and folders are used.
QTEST_GUILESS_MAIN(TestSoundFile)
#include "test_soundfile.moc"
