#include "DictationWindow.h"

namespace trainer {

DictationWindow::DictationWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void DictationWindow::StoreEdits() {}

}  // namespace trainer
