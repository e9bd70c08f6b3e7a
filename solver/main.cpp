// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/Look.h"
#include "solver/MainWindow.h"
#include "solver/MakeCommand.h"

#include "common/desktop/StartUp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Making puzzles from the command line opens no window, so it needs no display either.
    if (solver::WantsMakePuzzle(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return solver::RunMakePuzzle(QGuiApplication::arguments(), out, err);
    }
    // Read before the display is opened, so that --help works in a terminal without one.
    const QString name = QStringLiteral("Vortana");
    const desktop::CommandLine commandLine =
        desktop::ReadCommandLine(argc, argv, name, QStringLiteral("Súbor s osemsmerovkou (.txt)."));
    QApplication app(argc, argv);
    desktop::StartProgram(app, name, commandLine);
    QApplication::setWindowIcon(solver::ProgramIcon());
    solver::MainWindow window;
    window.show();
    if (!commandLine.file.isEmpty())
        window.OpenPuzzle(commandLine.file);
    return app.exec();
}
