// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dictation.h"
#include "FileText.h"

#include "WordFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace files {

namespace {

// Recordings are numbered with at least two digits, padded with zeros.
constexpr int kLeastNumberWidth = 2;

}  // namespace

QStringList DictationSentences(QByteArray text)
{
    // Windows editors often start UTF-8 text with a byte-order mark.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QStringList sentences;
    // Lines are split at LF; trimmed also drops the CR that CRLF text leaves before it, and spaces
    // around the sentence.
    for (const QString& line : QString::fromUtf8(text).split(u'\n')) {
        const QString sentence = line.trimmed();
        if (!sentence.isEmpty())
            sentences << sentence;
    }
    return sentences;
}

QString DefaultSoundFolder(const QString& path)
{
    const QFileInfo file(path);
    // completeBaseName drops only the last extension: /x/lesson.db gives /x/lesson.
    return file.absoluteDir().filePath(file.completeBaseName());
}

bool MakeDictation(const QString& path, const QString& soundFolder, const QStringList& sentences,
                   const speech::Voice& voice, const DictationProgress& progress)
{
    if (QFileInfo::exists(path))
        throw common::DataError(FileText::tr("%1: already exists; choose a new name").arg(path));
    const QFileInfo file(path);
    QDir folder(soundFolder);
    // Known before mkpath creates the folder, so a failure removes a folder this call made whole,
    // but removes only its own files from a folder that was already there.
    const bool folderIsNew = !folder.exists();
    if (!QDir().mkpath(folder.absolutePath()))
        throw common::DataError(FileText::tr("%1: the folder cannot be made").arg(folder.path()));

    // The width grows with the count: 9 sentences give veta01 to veta09, and 120 give veta001 to
    // veta120.
    const int width = std::max(kLeastNumberWidth, static_cast<int>(QString::number(sentences.size()).size()));
    const auto total = static_cast<int>(sentences.size());
    QList<QVariantList> rows;
    QStringList written;
    const auto removeAll = [&] {
        if (folderIsNew)
            folder.removeRecursively();
        else
            std::for_each(written.cbegin(), written.cend(), [](const QString& wav) { QFile::remove(wav); });
    };
    try {
        for (int i = 0; i < total; ++i) {
            const QString wavPath =
                folder.absoluteFilePath(QStringLiteral("veta%1.wav").arg(i + 1, width, 10, QChar(u'0')));
            // Listed before writing, so a recording left half written by a failure is removed too.
            written << wavPath;
            speech::WriteWav(wavPath, speech::Synthesize(sentences[i], voice));
            // Each row holds the recording's path relative to the database's folder, then the
            // sentence.
            rows << QVariantList{file.absoluteDir().relativeFilePath(wavPath), sentences[i]};
            // Stopping removes the recordings and returns before CreateFile, so no database is
            // made.
            if (progress && !progress(i + 1, total)) {
                removeAll();
                return false;
            }
        }
        CreateFile(path, FileKind::Dictation, rows);
    } catch (const common::DataError&) {
        // No database is made, so the recordings made for it go too.
        removeAll();
        throw;
    }
    return true;
}

}  // namespace files
