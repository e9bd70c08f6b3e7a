#include "LookupWindow.h"

namespace lookup {

LookupWindow::LookupWindow(Configuration, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void LookupWindow::StoreEdits() {}

}  // namespace lookup
