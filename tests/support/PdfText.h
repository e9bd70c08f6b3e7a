// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace testsupport {

// The text of a PDF as poppler's pdftotext reads it: one page, or every page (`page` 0) with a form
// feed after each; `layout` keeps each printed line on a line of its own. Nothing when the tool fails.
std::optional<QString> PdfText(const QString& pdf, int page = 0, bool layout = false);

}  // namespace testsupport
