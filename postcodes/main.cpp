#include "lookup/LookupWindow.h"

#include "common/desktop/StartUp.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    desktop::StartProgram(app, QStringLiteral("Tarvik"), QString());
    // The window deletes itself when closed; "Konec" ends the program before that can happen.
    QPointer<lookup::LookupWindow> window = new lookup::LookupWindow(lookup::Configuration::Postcodes);
    window->show();
    const int result = QApplication::exec();
    delete window.data();
    return result;
}
