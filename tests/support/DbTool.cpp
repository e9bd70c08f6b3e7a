// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DbTool.h"

#include <QProcess>

namespace testsupport {

namespace {

// Far more than a command takes on a busy machine; only a hung tool reaches it.
constexpr int kToolTimeoutMs = 120000;

// Feeds the started tool its input and waits for it to end.
ToolBytes Finish(QProcess& process, const QByteArray& input)
{
    if (!process.waitForStarted())
        return {};
    if (!input.isEmpty() && process.write(input) != input.size())
        return {};
    process.closeWriteChannel();
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QProcessEnvironment WithLocale(const QString& locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}

}  // namespace

QProcessEnvironment EnglishEnvironment()
{
    return WithLocale(QStringLiteral("C.UTF-8"));
}

QProcessEnvironment SlovakEnvironment()
{
    return WithLocale(QStringLiteral("sk_SK.UTF-8"));
}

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
    const ToolBytes result = Finish(process, input);
    return {result.exitCode, QString::fromUtf8(result.out), QString::fromUtf8(result.err)};
}

ToolBytes RunToolOnBytes(const QList<QByteArray>& arguments, const QString& folder, const QByteArray& input,
                         const std::function<void(QProcess&)>& prepare)
{
    // QProcess takes arguments as text; the shell's printf hands on any bytes, each written in octal.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray& argument : arguments) {
        script += QStringLiteral(" \"$(printf '");
        for (const char byte : argument)
            script += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QChar(u'0'));
        script += QStringLiteral("')\"");
    }
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(EnglishEnvironment());
    if (prepare)
        prepare(process);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, ToolPath()});
    return Finish(process, input);
}

}  // namespace testsupport
