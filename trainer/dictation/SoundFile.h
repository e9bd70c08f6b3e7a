// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace trainer {

// The file that a sound-file name stored in a dictation database names, as an absolute path, or empty
// text when there is none. A relative name is taken against each of `folders` in turn, the first that
// has the file winning. Databases made on Windows store names such as "zvuky\veta1.WAV", so where the
// name as stored finds no file in a folder, "\" is also taken as the folder separator, and then each
// part of the path is matched without regard to letter case.
// A name a database may hold is no licence to open anything: only a regular file whose name ends in a
// sound file's extension (.wav, .mp3, .ogg, .flac) and that lies inside the folder it was found in,
// after every symbolic link and "..", is found; "/proc/self/environ" or "../../etc/passwd" is not.
QString FindSoundFile(const QString& stored, const QStringList& folders);

// Whether the file begins as the sound format its extension names does (RIFF WAVE, MPEG audio, Ogg,
// FLAC), so that the player is never handed a playlist or anything else that would make it fetch or
// read something the dictation does not name.
bool HoldsSound(const QString& path);

}  // namespace trainer
