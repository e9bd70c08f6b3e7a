// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfText.h"

#include <QProcess>
#include <QStringList>

namespace testsupport {

std::optional<QString> PdfText(const QString& pdf, int page, bool layout)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // Pages count from 1; giving the same page as first and last limits the output to that page.
    if (page > 0) {
        const QString number = QString::number(page);
        arguments << QStringLiteral("-f") << number << QStringLiteral("-l") << number;
    }
    if (layout)
        arguments << QStringLiteral("-layout");
    // The output file "-" sends the text to standard output, which is read once the tool has ended
    // within 60 seconds.
    arguments << pdf << QStringLiteral("-");
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace testsupport
