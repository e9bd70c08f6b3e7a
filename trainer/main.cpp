#include "trainer/Appearance.h"
#include "trainer/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexora"));
    trainer::UseClassicStyle();
    trainer::MainWindow window;
    // Ending leaves the event loop at once; the exercise windows go with the main window, without
    // closing steps of their own.
    QObject::connect(&window, &trainer::MainWindow::ProgramEnded, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}
