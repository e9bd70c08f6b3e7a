#include "StartUp.h"

#include "Installed.h"
#include "Translation.h"
#include "UserFolder.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

namespace desktop {

void StartProgram(QApplication& application, const QString& name, const CommandLine& commandLine)
{
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    // Lets the desktop match the windows with the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("sk.lexora.") + name);
    LoadQtTranslation(application);
    if (commandLine.userFolder) {
        const QString folder = UserFolder();
        const QString problem = EnterUserFolder(folder, InstalledFolder(QStringLiteral("samples")));
        if (!problem.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, name,
                            QStringLiteral("Priečinok %1 sa nedá pripraviť: %2.\nProgram pracuje v priečinku %3.")
                                .arg(folder, problem, QDir::currentPath()));
            box.setTextFormat(Qt::PlainText);  // a folder's name is no markup
            box.exec();
        }
    }
}

}  // namespace desktop
