#include "DbTool.h"

#include <QProcess>

namespace testsupport {

namespace {

// Far more than a command takes on a busy machine; only a hung tool reaches it.
constexpr int kToolTimeoutMs = 120000;

}  // namespace

QString ToolPath()
{
    return QStringLiteral(LEXORA_TOOL);
}

ToolResult RunTool(const QStringList& arguments, const QString& folder, const QByteArray& input,
                   const QProcessEnvironment& environment)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(ToolPath(), arguments);
    if (!process.waitForStarted())
        return {};
    if (!input.isEmpty() && process.write(input) != input.size())
        return {};
    process.closeWriteChannel();
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace testsupport
