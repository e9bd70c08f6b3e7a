// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The trainer's settings file "setup.dll": three lines, each ended by a carriage return and a line feed
// when written; a file from another editor may end them by a line feed or a carriage return alone.
namespace trainer {

inline constexpr auto kSetupFileName = "setup.dll";

// The three lines, as the bytes they hold: the direction digit, the theme digit and a third value that
// is only carried over.
struct SetupLines {
    QByteArray direction;
    QByteArray theme;
    QByteArray extra;

    bool operator==(const SetupLines&) const = default;
};

// What stands for a missing line: "Zo slovenčiny", "Ružová" and an empty third value.
inline const SetupLines kDefaultSetup{"1", "3", ""};

// The first three lines of a file's content, each line that is missing taken from kDefaultSetup. A
// line ends at a carriage return followed by a line feed, at a line feed or at a carriage return.
SetupLines ParseSetup(const QByteArray& content);

// Each line followed by a carriage return and a line feed.
QByteArray SerializeSetup(const SetupLines& lines);

// Reads the file; nullopt when it is missing or unreadable.
std::optional<SetupLines> ReadSetupFile(const QString& path);

// Writes the file whole or not at all; false with the system's reason in `error` when it cannot be
// written, and the old file then stays as it was.
bool WriteSetupFile(const QString& path, const SetupLines& lines, QString* error);

}  // namespace trainer
