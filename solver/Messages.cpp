#include "Messages.h"

#include "common/widgets/Messages.h"

namespace solver {

void ShowFileError(QWidget* parent)
{
    common::ShowMessage(parent, QString::fromUtf8(kErrorCaption), QString::fromUtf8(kFileErrorText),
                        QMessageBox::Critical);
}

}  // namespace solver
