// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetupFile.h"

#include "common/FileSystem.h"

#include <QFile>

namespace trainer {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
const QByteArray kLineEnd("\r\n");

// Reads one line from `position` on, leaving `position` after its end; nullopt at the end of the content.
std::optional<QByteArray> NextLine(const QByteArray& content, qsizetype& position)
{
    // At the end of the content there is no line, so a file ending in a line end yields no extra
    // empty line.
    if (position >= content.size())
        return std::nullopt;
    qsizetype end = position;
    while (end < content.size() && content[end] != kCarriageReturn && content[end] != kLineFeed)
        ++end;
    QByteArray line = content.mid(position, end - position);
    // Skips the terminator; a CR directly followed by LF counts as one end, so "1\r\n3" gives "1"
    // and then "3".
    position = end + 1;
    if (end < content.size() && content[end] == kCarriageReturn && position < content.size()
        && content[position] == kLineFeed)
        ++position;
    return line;
}

}  // namespace

SetupLines ParseSetup(const QByteArray& content)
{
    qsizetype position = 0;
    // Missing lines keep the defaults: "1\r\n" gives "1", "3" and "".
    SetupLines lines = kDefaultSetup;
    // Only the first three lines are read, and anything after them is ignored.
    for (QByteArray* line : {&lines.direction, &lines.theme, &lines.extra}) {
        if (auto read = NextLine(content, position))
            *line = std::move(*read);
    }
    return lines;
}

QByteArray SerializeSetup(const SetupLines& lines)
{
    // Always CRLF, even when the file that was read used other line ends.
    return lines.direction + kLineEnd + lines.theme + kLineEnd + lines.extra + kLineEnd;
}

std::optional<SetupLines> ReadSetupFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    // A read error gives nullopt instead of a partial parse.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ParseSetup(content);
}

bool WriteSetupFile(const QString& path, const SetupLines& lines, QString* error)
{
    return common::WriteWholeFile(path, SerializeSetup(lines), error);
}

}  // namespace trainer
