// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/SqliteFile.h"

// How the readers and writers of files/ open a database file, with the database tool's words for what
// went wrong; for files/ alone.
namespace files {

common::SqliteFile OpenWordFile(const QString& path, common::FileAccess access, const QString& shownPath = {});

}  // namespace files
