// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spreadsheet.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The XML side of the .ods and .xlsx readers, apart from their zip archive, so that it can be read
// (and fuzzed) from parts in memory.
namespace files::sheetparts {

// A part of the spreadsheet by its name in the archive: its bytes, or an empty array for a missing
// `optional` one; a missing required part throws common::DataError.
using Parts = std::function<QByteArray(const QString& name, bool optional)>;

Sheet ReadOds(const Parts& parts);
Sheet ReadXlsx(const Parts& parts);

}  // namespace files::sheetparts
