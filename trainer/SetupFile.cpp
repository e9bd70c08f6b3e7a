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
    if (position >= content.size())
        return std::nullopt;
    qsizetype end = content.indexOf(kCarriageReturn, position);
    if (end < 0)
        end = content.size();
    QByteArray line = content.mid(position, end - position);
    position = end + 1;
    if (position < content.size() && content[position] == kLineFeed)
        ++position;
    return line;
}

}  // namespace

std::optional<SetupLines> ParseSetup(const QByteArray& content)
{
    qsizetype position = 0;
    const auto direction = NextLine(content, position);
    const auto theme = NextLine(content, position);
    const auto extra = NextLine(content, position);
    if (!direction || !theme || !extra)
        return std::nullopt;
    return SetupLines{*direction, *theme, *extra};
}

QByteArray SerializeSetup(const SetupLines& lines)
{
    return lines.direction + kLineEnd + lines.theme + kLineEnd + lines.extra + kLineEnd;
}

std::optional<SetupLines> ReadSetupFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ParseSetup(content);
}

bool WriteSetupFile(const QString& path, const SetupLines& lines, QString* error)
{
    return common::WriteWholeFile(path, SerializeSetup(lines), error);
}

}  // namespace trainer
