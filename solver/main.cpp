#include "solver/Look.h"
#include "solver/MainWindow.h"

#include "common/desktop/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const desktop::CommandLine commandLine =
        desktop::StartProgram(app, QStringLiteral("Vortana"), QStringLiteral("Súbor s osemsmerovkou (.txt)."));
    QApplication::setWindowIcon(solver::ProgramIcon());
    solver::MainWindow window;
    window.show();
    if (!commandLine.file.isEmpty())
        window.OpenPuzzle(commandLine.file);
    return app.exec();
}
