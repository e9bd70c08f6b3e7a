// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace desktop {

// Loads Qt's own Slovak texts (qtbase_sk.qm), so that the file dialog and the message and input boxes
// speak Slovak like the programs' own windows. Returns false where the translation is not installed;
// Qt's texts then stay English.
bool LoadQtTranslation(QCoreApplication& application);

}  // namespace desktop
