// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing the open lesson as a word list or a test sheet.
#include "MainWindow.h"

#include "PrintWindow.h"
#include "SettingsPanel.h"
#include "Texts.h"

#include "common/DataControl.h"

#include <QFileInfo>

namespace trainer {

void MainWindow::PrintLesson()
{
    if (!HasVocabulary()) {
        Report(texts::kNoVocabulary);
        return;
    }
    // A word typed into a bound box and not yet written is printed too; a refusal is reported by StoreFailed.
    datPublishers->Update();
    auto* window =
        new PrintWindow(QFileInfo(datPublishers->DatabaseName()).absoluteFilePath(), Frame4->FromEnglish(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to this window, so that neither the lesson nor the direction changes under it.
    window->open();
}

}  // namespace trainer
