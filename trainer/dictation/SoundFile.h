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
QString FindSoundFile(const QString& stored, const QStringList& folders);

}  // namespace trainer
