// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkingFolder.h"

#include <QDir>

namespace testsupport {

WorkingFolder::WorkingFolder() : previous_(QDir::currentPath())
{
    entered_ = folder_.isValid() && QDir::setCurrent(folder_.path());
}

WorkingFolder::~WorkingFolder()
{
    // Leave the folder before it is removed.
    QDir::setCurrent(previous_);
}

}  // namespace testsupport
