// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the help pages in the programs' own help window, as on a desktop without a handler for HTML, and
// saves a screenshot into the folder given as the argument:  shot_help FOLDER
#include "common/desktop/HelpPage.h"
#include "common/desktop/HelpWindow.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: shot_help FOLDER\n";
        return 2;
    }
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString page = desktop::FindHelpPage();
    if (page.isEmpty()) {
        err << "no help pages beside the program; build the target helppages\n";
        return 1;
    }
    desktop::HelpWindow window;
    window.ShowPage(page);
    if (!QTest::qWaitForWindowExposed(&window)) {
        err << "the window was not shown\n";
        return 1;
    }
    QTest::qWait(100);
    const QString file = output + QStringLiteral("/help.png");
    if (!testsupport::FramedShot(&window).save(file)) {
        err << "could not write " << file << '\n';
        return 1;
    }
    return 0;
}
