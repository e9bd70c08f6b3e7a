// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Messages.h"

#include "common/widgets/Messages.h"

namespace solver {

void ShowFileError(QWidget* parent)
{
    common::ShowMessage(parent, QString::fromUtf8(kErrorCaption), QString::fromUtf8(kFileErrorText),
                        QMessageBox::Critical);
}

}  // namespace solver
