/*
 * Runs modal message and text-input dialogs, each built on the stack with a fixed object name and
 * closed before its function returns.
 */
#include "Messages.h"

#include <QInputDialog>

namespace common {

void ShowMessage(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

QString AskText(QWidget* parent, const QString& caption, const QString& prompt)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    // Cancelling gives an empty string, the same as accepting an empty entry.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace common
