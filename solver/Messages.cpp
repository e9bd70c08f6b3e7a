#include "Messages.h"

namespace solver {

void ShowMessage(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void ShowFileError(QWidget* parent)
{
    ShowMessage(parent, QString::fromUtf8(kErrorCaption), QString::fromUtf8(kFileErrorText), QMessageBox::Critical);
}

}  // namespace solver
