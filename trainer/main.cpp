// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer/Appearance.h"
#include "trainer/MainWindow.h"

#include "common/Translations.h"
#include "common/desktop/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Read before the display is opened, so that --help works in a terminal without one.
    const QString name = QStringLiteral("Lexora");
    const desktop::CommandLine commandLine = desktop::ReadCommandLine(
        argc, argv, name,
        QStringLiteral("Súbor so slovíčkami (.ang), zoznam slov z tabuľky (.csv, .tsv, .txt, .ods, .xlsx), "
                       "z ktorého sa urobí lekcia, alebo súbor so slovami na obesenca (.man)."));
    QApplication app(argc, argv);
    desktop::StartProgram(app, name, commandLine);
    // The file readers' messages reach the teacher in the trainer's own language.
    common::InstallTranslation(QStringLiteral("files_sk"));
    trainer::UseClassicStyle();
    trainer::MainWindow window;
    // Ending leaves the event loop at once; the exercise windows go with the main window, without
    // closing steps of their own.
    QObject::connect(&window, &trainer::MainWindow::ProgramEnded, &app, [] { QCoreApplication::exit(0); });
    window.show();
    if (!commandLine.file.isEmpty())
        window.OpenFile(commandLine.file);
    return QApplication::exec();
}
