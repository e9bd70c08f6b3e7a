// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/speech/Synthesizer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace files {

// The sentences of a text, one a line, trimmed, blank lines left out: the pupil has to type each
// sentence exactly as it is stored.
QStringList DictationSentences(QByteArray text);

// Where the recordings of a new dictation go by default: a folder named after the file without its
// extension, beside it.
QString DefaultSoundFolder(const QString& path);

// Told after each recording how many of how many are made; returns false to stop.
using DictationProgress = std::function<bool(int made, int total)>;

// Makes the dictation database `path` (which must not exist) whose records pair each sentence with its
// recording veta01.wav, veta02.wav ... spoken into `soundFolder` (made when missing; files of the same
// names are replaced). The database names each recording relative to its own folder. Returns false
// when `progress` stopped it. Stopped or failed, nothing of it stays: no database, and no recording it
// made. Throws common::DataError (speech::SpeechError for a missing voice).
bool MakeDictation(const QString& path, const QString& soundFolder, const QStringList& sentences,
                   const speech::Voice& voice, const DictationProgress& progress = {});

}  // namespace files
