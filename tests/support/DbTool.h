// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// The database tool as the tests run it: arguments and standard input in, exit status and text out.
namespace testsupport {

struct ToolResult {
    int exitCode = -1;  // -1: the tool did not start, or did not end normally
    QString out;
    QString err;
};

// Where the build put the tool.
QString ToolPath();

// The system's environment with an English locale, so that the tool speaks as the tests expect
// wherever they run.
QProcessEnvironment EnglishEnvironment();

// The same with the Slovak locale.
QProcessEnvironment SlovakEnvironment();

// Runs the tool in `folder` (this process's current folder when empty) with `input` on its standard
// input, and waits for it to end.
ToolResult RunTool(const QStringList& arguments, const QString& folder = {}, const QByteArray& input = {},
                   const QProcessEnvironment& environment = EnglishEnvironment());

// What the tool wrote, as bytes.
struct ToolBytes {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The same with the arguments as the system's bytes, so that a file name need not be UTF-8; `prepare`
// sets up more of the process before it starts (where its output goes, its limits).
ToolBytes RunToolOnBytes(const QList<QByteArray>& arguments, const QString& folder, const QByteArray& input = {},
                         const std::function<void(QProcess&)>& prepare = {});

}  // namespace testsupport
