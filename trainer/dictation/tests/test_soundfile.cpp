// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer/dictation/SoundFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSoundFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        const QDir root(folder_.path());
        for (const char* dir : {"zvuky", "Zvuky2/Sub", "case", "folder.wav"})
            QVERIFY(root.mkpath(QString::fromUtf8(dir)));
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
        QTest::newRow("exact spelling wins over another case") << "case/veta.wav" << "case/veta.wav";
        QTest::newRow("exact spelling wins, other name") << "case\\Veta.wav" << "case/Veta.wav";
        QTest::newRow("several in another case: first by name") << "case/VETA.WAV" << "case/Veta.wav";
        QTest::newRow("absolute") << "@/veta1.wav" << "veta1.wav";
        QTest::newRow("absolute in another case") << "@/ZVUKY/Veta2.wav" << "zvuky/veta2.WAV";
        QTest::newRow("missing") << "veta9.wav" << "";
        QTest::newRow("missing folder") << "ine\\veta1.wav" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("a folder is no sound") << "folder.wav" << "";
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
        for (const char* file : {"Zvuky2/druha.wav", "Zvuky2/VETA1.wav", "Zvuky2/zvuky/veta2.WAV"}) {
            QVERIFY(root.mkpath(QFileInfo(root.filePath(QString::fromUtf8(file))).path()));
            QFile sound(root.filePath(QString::fromUtf8(file)));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
        const QString expected = found.isEmpty() ? QString() : root.absoluteFilePath(found);
        QCOMPARE(trainer::FindSoundFile(stored, {folder_.path(), second}), expected);
    }

private:
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(TestSoundFile)
#include "test_soundfile.moc"
