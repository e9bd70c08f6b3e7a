// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

#include "common/DataError.h"
#include "common/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace tools {

namespace {

int RunDictation(const QStringList& arguments);

}  // namespace

extern const Command kDictationCommand{
    "dictation",
    "FILE SENTENCES [SOUND_FOLDER] [--voice VOICE] [--speed WORDS]",
    "Makes a dictation database from a text file of sentences, spoken by espeak-ng.\n"
    "\n"
    "SENTENCES is UTF-8 text with one sentence a line (\"-\" reads standard input).\n"
    "Blank lines are skipped, and spaces at either end of a line are dropped, since\n"
    "the pupil has to type each sentence exactly as it is stored.\n"
    "\n"
    "Each sentence is spoken by espeak-ng into a WAV file veta01.wav, veta02.wav ...\n"
    "in SOUND_FOLDER (made when missing; files of the same names are replaced). By\n"
    "default that is a folder named after FILE without its extension, beside FILE.\n"
    "FILE must not exist yet. It stores each sound file's path relative to the\n"
    "folder of FILE, and Lexora looks such names up in its current folder: start\n"
    "Lexora in the folder that holds FILE, or move FILE and its sound folder\n"
    "together.\n"
    "\n"
    "Options:\n"
    "  --voice VOICE  the espeak-ng voice (default en; see \"espeak-ng --voices\")\n"
    "  --speed WORDS  words a minute, 80 to 450 (default 140, slower than speech)\n"
    "\n"
    "Needs the program espeak-ng (on Debian the package espeak-ng). When a sentence\n"
    "cannot be spoken the command stops and no database is made.\n"
    "\n"
    "Examples:\n"
    "  dbtool dictation lekcia1.dat vety.txt\n"
    "  dbtool dictation lekcia1.dat vety.txt zvuky --voice en-us --speed 120",
    RunDictation,
};

namespace {

const QString kSpeaker = QStringLiteral("espeak-ng");
const QString kVoiceOption = QStringLiteral("voice");
const QString kSpeedOption = QStringLiteral("speed");
const QString kDefaultVoice = QStringLiteral("en");
constexpr int kDefaultSpeed = 140;
constexpr int kLeastSpeed = 80;
constexpr int kMostSpeed = 450;
// A sentence takes espeak-ng well under a second; this only keeps a stuck synthesizer from hanging us.
constexpr int kSpeakTimeoutMs = 60000;
constexpr int kLeastNumberWidth = 2;

// The sentences of the text, one a line, trimmed, blank lines left out.
QStringList Sentences(QByteArray text)
{
    // Windows editors often start UTF-8 text with a byte-order mark.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QStringList sentences;
    for (const QString& line : QString::fromUtf8(text).split(u'\n')) {
        const QString sentence = line.trimmed();
        if (!sentence.isEmpty())
            sentences << sentence;
    }
    return sentences;
}

// Checks what CreateFile would refuse, before any sound is made for nothing.
void CheckNewFile(const QString& path)
{
    const QFileInfo info(path);
    if (common::PathExists(path))
        throw common::DataError(QStringLiteral("%1: already exists; choose a new name").arg(path));
    if (!common::IsFolder(info.path()))
        throw common::DataError(QStringLiteral("%1: the folder %2 does not exist").arg(path, info.absolutePath()));
}

// The database names its sound files as text, which Lexora must find again by name.
void CheckTextName(const QString& path)
{
    if (common::EncodeFileName(path) != path.toUtf8()) {
        throw common::DataError(
            QStringLiteral("%1: the database names its sound files as text, so this name must be UTF-8; choose another")
                .arg(path));
    }
}

struct Voice {
    QString program;
    QString name;
    int speed = kDefaultSpeed;
};

void Speak(const Voice& voice, const QString& sentence, const QString& wavPath, int number)
{
    QProcess speaker;
    // The sentence goes in on standard input, so no text of the user's is ever read as an option.
    speaker.start(
        voice.program,
        {QStringLiteral("-v"), voice.name, QStringLiteral("-s"), QString::number(voice.speed), QStringLiteral("-b"),
         QStringLiteral("1"), QStringLiteral("-w"), wavPath, QStringLiteral("--stdin")});
    if (!speaker.waitForStarted())
        throw common::DataError(QStringLiteral("%1 cannot be started: %2").arg(kSpeaker, speaker.errorString()));
    speaker.write(sentence.toUtf8());
    speaker.closeWriteChannel();
    if (!speaker.waitForFinished(kSpeakTimeoutMs)) {
        speaker.kill();
        speaker.waitForFinished();
        throw common::DataError(QStringLiteral("%1 did not finish sentence %2").arg(kSpeaker).arg(number));
    }
    const QString complaint = QString::fromLocal8Bit(speaker.readAllStandardError()).trimmed();
    if (speaker.exitStatus() != QProcess::NormalExit || speaker.exitCode() != 0 || QFileInfo(wavPath).size() == 0) {
        throw common::DataError(QStringLiteral("%1 failed on sentence %2%3")
                                    .arg(kSpeaker)
                                    .arg(number)
                                    .arg(complaint.isEmpty() ? QString() : QStringLiteral(": ") + complaint));
    }
}

int RunDictation(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({kVoiceOption, QStringLiteral("espeak-ng voice"), QStringLiteral("VOICE"), kDefaultVoice});
    parser.addOption(
        {kSpeedOption, QStringLiteral("words a minute"), QStringLiteral("WORDS"), QString::number(kDefaultSpeed)});
    if (!ParseArguments(parser, kDictationCommand, arguments, 2, 3))
        return kExitUsage;
    const QStringList positional = parser.positionalArguments();
    const QString& path = positional.at(0);
    Voice voice;
    voice.name = parser.value(kVoiceOption);
    bool isNumber = false;
    voice.speed = parser.value(kSpeedOption).toInt(&isNumber);
    if (!isNumber || voice.speed < kLeastSpeed || voice.speed > kMostSpeed) {
        return UsageError(kDictationCommand,
                          QStringLiteral("--speed takes a number from %1 to %2").arg(kLeastSpeed).arg(kMostSpeed));
    }
    if (voice.name.isEmpty())
        return UsageError(kDictationCommand, QStringLiteral("--voice needs a voice name"));

    CheckNewFile(path);
    CheckTextName(path);
    if (positional.size() > 2)
        CheckTextName(positional.at(2));
    const QStringList sentences = Sentences(ReadInput(positional.at(1)));
    if (sentences.isEmpty())
        throw common::DataError(QStringLiteral("%1: holds no sentence").arg(positional.at(1)));
    voice.program = QStandardPaths::findExecutable(kSpeaker);
    if (voice.program.isEmpty()) {
        throw common::DataError(
            QStringLiteral("%1 is not installed, and it speaks the sentences; on Debian: apt-get install espeak-ng")
                .arg(kSpeaker));
    }

    const QFileInfo file(path);
    QDir folder(positional.size() > 2 ? positional.at(2) : file.absoluteDir().filePath(file.completeBaseName()));
    const bool folderIsNew = !folder.exists();
    if (!QDir().mkpath(folder.absolutePath()))
        throw common::DataError(QStringLiteral("%1: the folder cannot be made").arg(folder.path()));

    const int width = std::max(kLeastNumberWidth, static_cast<int>(QString::number(sentences.size()).size()));
    QList<QVariantList> rows;
    QStringList written;
    try {
        for (qsizetype i = 0; i < sentences.size(); ++i) {
            const QString wavPath = folder.absoluteFilePath(
                QStringLiteral("veta%1.wav").arg(static_cast<qlonglong>(i + 1), width, 10, QChar(u'0')));
            written << wavPath;
            Speak(voice, sentences[i], wavPath, static_cast<int>(i + 1));
            rows << QVariantList{file.absoluteDir().relativeFilePath(wavPath), sentences[i]};
        }
        files::CreateFile(path, FileKind::Dictation, rows);
    } catch (const common::DataError&) {
        // No database is made, so the sounds made for it go too.
        if (folderIsNew)
            folder.removeRecursively();
        else
            std::for_each(written.cbegin(), written.cend(), [](const QString& wav) { QFile::remove(wav); });
        throw;
    }
    PrintOut(QStringLiteral("%1: dictation file made with %2 sentences, spoken into %3")
                 .arg(path)
                 .arg(rows.size())
                 .arg(QDir::toNativeSeparators(folder.path())));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
