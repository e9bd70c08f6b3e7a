// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

namespace tools {

// The tool's words, written in English and shown in the user's language where a translation has them:
// Text::tr("…"), and QT_TRANSLATE_NOOP("dbtool", "…") for a text kept in a table.
class Text {
    Q_DECLARE_TR_FUNCTIONS(dbtool)
};

}  // namespace tools
