#include "solver/Look.h"
#include "solver/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortana"));
    QApplication::setWindowIcon(solver::ProgramIcon());
    solver::MainWindow window;
    window.show();
    return app.exec();
}
