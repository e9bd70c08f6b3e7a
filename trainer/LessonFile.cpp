// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LessonFile.h"

#include "common/DataError.h"
#include "common/FileSystem.h"
#include "files/LessonPassword.h"
#include "files/WordFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantList>

#include <cerrno>

#include <unistd.h>

namespace trainer {

namespace {
const QString kLessonSuffix = QStringLiteral(".ang");
const QString kJournalTail = QStringLiteral("-journal");
const QString kCannotWrite = QStringLiteral("Lekciu „%1“ sa nepodarilo uložiť: %2");
const QString kExists = QStringLiteral("Súbor „%1“ už existuje.");
}  // namespace

QString LessonFileFor(const QString& wordListPath)
{
    const QFileInfo list(wordListPath);
    return list.dir().filePath(list.completeBaseName() + kLessonSuffix);
}

void WriteLessonFile(const QString& path, const QList<files::LessonPair>& pairs, const QString& password, bool replace)
{
    const QString name = QFileInfo(path).fileName();
    const auto fail = [&name](const QString& reason) { throw common::DataError(kCannotWrite.arg(name, reason)); };
    if (!replace && common::PathExists(path))
        fail(kExists.arg(name));

    QList<QVariantList> rows;
    rows.reserve(pairs.size());
    for (const files::LessonPair& pair : pairs)
        rows.append({pair.english, pair.slovak});

    common::FileBeside work(path);
    QString reason;
    if (!work.Create(&reason))
        fail(reason);
    // The work name is ours; the file is made anew under it, as the maker makes only new files. Names
    // go to the system as its own bytes, which need not be UTF-8.
    if (::unlink(common::EncodeFileName(work.Name()).constData()) != 0)
        fail(qt_error_string(errno));
    try {
        files::CreateFile(work.Name(), files::FileKind::Vocabulary, rows);
        if (!password.isEmpty())
            files::SetLessonPassword(work.Name(), password);
    } catch (const common::DataError& error) {
        ::unlink(common::EncodeFileName(work.Name() + kJournalTail).constData());
        // The message names the work file, which the teacher never sees.
        fail(QString(error.message()).replace(work.Name(), path));
    }
    if (!(replace ? work.ReplaceTarget(&reason) : work.MoveToTarget(&reason)))
        fail(reason);
}

}  // namespace trainer
