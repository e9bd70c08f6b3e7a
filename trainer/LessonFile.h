// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/Lesson.h"

#include <QList>
#include <QString>

// The lesson file Lexora makes from a teacher's word list.
namespace trainer {

// Where the lesson of a word list goes by default: NAME.ang beside the list NAME.csv (or .ods …).
QString LessonFileFor(const QString& wordListPath);

// Writes a vocabulary file at `path` holding `pairs` and, unless it is empty, the lesson's own
// `password`, whole or not at all: it is made under a work name beside `path` and given its name only
// when everything is in it, so that a failure leaves no file behind and an old file as it was. An
// existing file is replaced only when `replace` is true. Throws common::DataError with a message for
// the user.
void WriteLessonFile(const QString& path, const QList<files::LessonPair>& pairs, const QString& password, bool replace);

}  // namespace trainer
