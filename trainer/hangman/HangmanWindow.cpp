#include "HangmanWindow.h"

namespace trainer {

HangmanWindow::HangmanWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void HangmanWindow::StoreEdits() {}

}  // namespace trainer
