// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup/LookupWindow.h"

#include "common/desktop/StartUp.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char* argv[])
{
    // Read before the display is opened, so that --help works in a terminal without one.
    const QString name = QStringLiteral("Tarvik");
    const desktop::CommandLine commandLine = desktop::ReadCommandLine(argc, argv, name, QString());
    QApplication app(argc, argv);
    desktop::StartProgram(app, name, commandLine);
    // The window deletes itself when closed; "Konec" ends the program before that can happen.
    QPointer<lookup::LookupWindow> window = new lookup::LookupWindow(lookup::Configuration::Postcodes);
    window->show();
    const int result = QApplication::exec();
    delete window.data();
    return result;
}
