#include "lookup/LookupWindow.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvik"));
    // The window deletes itself when closed; "Konec" ends the program before that can happen.
    QPointer<lookup::LookupWindow> window = new lookup::LookupWindow(lookup::Configuration::Postcodes);
    window->show();
    const int result = QApplication::exec();
    delete window.data();
    return result;
}
