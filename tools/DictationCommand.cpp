// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "ToolText.h"

#include "common/DataError.h"
#include "common/FileSystem.h"
#include "files/Dictation.h"

#include <QDir>
#include <QFileInfo>

namespace tools {

namespace {

// Implements "dbtool dictation". RunDictation reads the options, checks the new file's path and
// names, reads sentences from a file or standard input, and settles and checks the sound folder.
// It then hands everything to files::MakeDictation. Every check runs before MakeDictation, so a
// bad path, name or empty input stops the command before any sound is made. A speech::SpeechError
// from MakeDictation is turned into a DataError that names the voice.
int RunDictation(const QStringList& arguments);

}  // namespace

extern const Command kDictationCommand{
    "dictation",
    "FILE SENTENCES [SOUND_FOLDER] [--voice VOICE] [--speed WORDS]",
    QT_TRANSLATE_NOOP("dbtool",
                      "Makes a dictation database from a text file of sentences, spoken by espeak-ng\n"
                      "(the same as \"Nový diktát…\" in Lexora's dictation window).\n"
                      "\n"
                      "SENTENCES is UTF-8 text with one sentence a line (\"-\" reads standard input).\n"
                      "Blank lines are skipped, and spaces at either end of a line are dropped, since\n"
                      "the pupil has to type each sentence exactly as it is stored.\n"
                      "\n"
                      "Each sentence is spoken by espeak-ng into a WAV file veta01.wav, veta02.wav ...\n"
                      "in SOUND_FOLDER (made when missing; files of the same names are replaced). By\n"
                      "default that is a folder named after FILE without its extension, beside FILE;\n"
                      "it must be inside the folder of FILE, since Lexora plays no sound from elsewhere.\n"
                      "FILE must not exist yet. It stores each sound file's path relative to the\n"
                      "folder of FILE, and Lexora looks such names up in its current folder: start\n"
                      "Lexora in the folder that holds FILE, or move FILE and its sound folder\n"
                      "together.\n"
                      "\n"
                      "Options:\n"
                      "  --voice VOICE  the espeak-ng voice (default en; see \"espeak-ng --voices\")\n"
                      "  --speed WORDS  words a minute, 80 to 450 (default 140, slower than speech)\n"
                      "\n"
                      "Speaks through the espeak-ng library; its voices come with the Debian package\n"
                      "espeak-ng-data. When a sentence cannot be spoken the command stops and no\n"
                      "database is made.\n"
                      "\n"
                      "Examples:\n"
                      "  dbtool dictation lekcia1.dat vety.txt\n"
                      "  dbtool dictation lekcia1.dat vety.txt zvuky --voice en-us --speed 120"),
    RunDictation,
};

namespace {

const QString kVoiceOption = QStringLiteral("voice");
const QString kSpeedOption = QStringLiteral("speed");
const QString kDefaultVoice = QStringLiteral("en");
// Passed to the parser as the default of --speed, so an absent option reads as 140.
constexpr int kDefaultSpeed = 140;

// Checks what CreateFile would refuse, before any sound is made for nothing.
void CheckNewFile(const QString& path)
{
    // The path is checked as given: an existing entry of any type is refused, and its folder part
    // (".", for a bare name) must be an existing folder.
    const QFileInfo info(path);
    if (common::PathExists(path))
        throw common::DataError(Text::tr("%1: already exists; choose a new name").arg(path));
    if (!common::IsFolder(info.path()))
        throw common::DataError(Text::tr("%1: the folder %2 does not exist").arg(path, info.absolutePath()));
}

// The database names its sound files as text, which Lexora must find again by name.
void CheckTextName(const QString& path)
{
    // A name whose EncodeFileName bytes differ from its UTF-8 bytes is refused, while a name that
    // is valid UTF-8 passes.
    if (common::EncodeFileName(path) != path.toUtf8()) {
        throw common::DataError(
            Text::tr("%1: the database names its sound files as text, so this name must be UTF-8; choose another")
                .arg(path));
    }
}

int RunDictation(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({kVoiceOption, Text::tr("espeak-ng voice"), QStringLiteral("VOICE"), kDefaultVoice});
    parser.addOption(
        {kSpeedOption, Text::tr("words a minute"), QStringLiteral("WORDS"), QString::number(kDefaultSpeed)});
    if (!ParseArguments(parser, kDictationCommand, arguments, 2, 3))
        return kExitUsage;
    const QStringList positional = parser.positionalArguments();
    const QString& path = positional.at(0);
    speech::Voice voice;
    voice.name = parser.value(kVoiceOption);
    bool isNumber = false;
    // toInt fails on text such as "fast" or "140wpm", which leaves isNumber false and is treated
    // like a value out of range.
    voice.wordsPerMinute = parser.value(kSpeedOption).toInt(&isNumber);
    // Both bounds are inclusive: kLeastWordsPerMinute and kMostWordsPerMinute themselves are
    // accepted.
    if (!isNumber || voice.wordsPerMinute < speech::kLeastWordsPerMinute
        || voice.wordsPerMinute > speech::kMostWordsPerMinute) {
        return UsageError(kDictationCommand,
                          Text::tr("--speed takes a number from %1 to %2")
                              .arg(speech::kLeastWordsPerMinute)
                              .arg(speech::kMostWordsPerMinute));
    }
    // An empty value such as --voice "" gets past the parser, so it is refused here.
    if (voice.name.isEmpty())
        return UsageError(kDictationCommand, Text::tr("--voice needs a voice name"));

    // The order is fixed: FILE must be new, FILE's name must be UTF-8, and so must an explicit
    // sound folder; a default folder is not checked by name.
    CheckNewFile(path);
    CheckTextName(path);
    if (positional.size() > 2)
        CheckTextName(positional.at(2));
    // Sentences are read only after the path checks, so standard input is not consumed when the
    // path is refused.
    const QStringList sentences = files::DictationSentences(ReadInput(positional.at(1)));
    if (sentences.isEmpty())
        throw common::DataError(Text::tr("%1: holds no sentence").arg(positional.at(1)));

    // Both sides are made absolute and cleaned, and a slash is added to FILE's folder. For FILE
    // /home/u/l.dat, /home/u/zvuky passes, while /home/u itself and /home/user2 fail.
    const QString folder = positional.size() > 2 ? positional.at(2) : files::DefaultSoundFolder(path);
    // Lexora plays only sounds inside the folder it looks in; sounds elsewhere would never be heard.
    if (!QDir::cleanPath(QFileInfo(folder).absoluteFilePath())
             .startsWith(QDir::cleanPath(QFileInfo(path).absolutePath()) + u'/')) {
        throw common::DataError(Text::tr("%1: the sound folder must be inside the folder of %2, where Lexora "
                                         "looks for the sounds")
                                    .arg(folder, path));
    }
    try {
        files::MakeDictation(path, folder, sentences, voice);
    } catch (const speech::SpeechError&) {
        throw common::DataError(Text::tr("espeak-ng cannot speak with the voice %1; its voices come with the "
                                         "package espeak-ng-data (see \"espeak-ng --voices\")")
                                    .arg(voice.name));
    }
    // The count is that of the sentences DictationSentences returned, and the folder is shown with
    // the platform's separators.
    PrintOut(Text::tr("%1: dictation file made with %2 sentences, spoken into %3")
                 .arg(path)
                 .arg(sentences.size())
                 .arg(QDir::toNativeSeparators(folder)));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
