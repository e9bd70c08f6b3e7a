// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NativeFiles.h"

#include <QByteArray>
#include <QString>

namespace testsupport {

// A temporary folder made the current one for as long as it lives, as the programs find their fixed
// files ("setup.dll", "rsp.dat", "data/Slovnik.slo") in the current folder. The folder that was
// current before is current again afterwards.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // False when the folder could not be made or entered.
    bool IsValid() const { return entered_; }
    QString Path() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    // The system's bytes of a name in the folder, which need not be UTF-8.
    QByteArray Native(const QByteArray& name) const { return folder_.Native(name); }

private:
    QString previous_;
    TemporaryFolder folder_;  // removed whole, also names Qt cannot read
    bool entered_ = false;
};

}  // namespace testsupport
