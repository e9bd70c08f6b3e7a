#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The database tool as the tests run it: arguments and standard input in, exit status and text out.
namespace testsupport {

struct ToolResult {
    int exitCode = -1;  // -1: the tool did not start, or did not end normally
    QString out;
    QString err;
};

// Where the build put the tool.
QString ToolPath();

// Runs the tool in `folder` (this process's current folder when empty) with `input` on its standard
// input, and waits for it to end.
ToolResult RunTool(const QStringList& arguments, const QString& folder = {}, const QByteArray& input = {},
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace testsupport
