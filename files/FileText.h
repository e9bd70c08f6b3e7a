// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

namespace files {

// The messages of files/ for the database tool's user, written in English and shown in the user's
// language where the tool carries a translation of the context "files".
class FileText {
    Q_DECLARE_TR_FUNCTIONS(files)
};

}  // namespace files
