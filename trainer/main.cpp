#include "trainer/Appearance.h"
#include "trainer/MainWindow.h"

#include "common/desktop/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const desktop::CommandLine commandLine = desktop::StartProgram(
        app, QStringLiteral("Lexora"), QStringLiteral("Súbor so slovíčkami (.ang) alebo slovami na obesenca (.man)."));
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
