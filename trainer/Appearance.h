// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace trainer {

// The trainer's own icon, drawn rather than shipped: a card with "A" and "Á", a word and its translation.
QIcon AppIcon();

// The look of a Windows-era dialog for the whole program, where the platform offers that style.
void UseClassicStyle();

}  // namespace trainer
