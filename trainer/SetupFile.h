#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The trainer's settings file "setup.dll": three lines, each ended by a carriage return and a line feed.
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

// The first three lines of a file's content; nullopt when it has fewer. A line ends at a carriage
// return, which is dropped with a line feed right after it; a lone line feed belongs to the line.
std::optional<SetupLines> ParseSetup(const QByteArray& content);

// Each line followed by a carriage return and a line feed.
QByteArray SerializeSetup(const SetupLines& lines);

// Reads the file; nullopt when it is missing, unreadable or has fewer than three lines.
std::optional<SetupLines> ReadSetupFile(const QString& path);

// Writes the file whole or not at all; false with the system's reason in `error` when it cannot be
// written, and the old file then stays as it was.
bool WriteSetupFile(const QString& path, const SetupLines& lines, QString* error);

}  // namespace trainer
