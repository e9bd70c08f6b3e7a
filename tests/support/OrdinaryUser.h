// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/types.h>

namespace testsupport {

// Runs a scope as an ordinary user where the tests run as root, who may write any file, so that a
// read-only file is read-only for the code under test as well. Both the real and the effective ids
// change (access() asks the real one); the saved ones stay root's, to come back with. The folder, which
// the user must reach, is opened to everyone meanwhile. Elsewhere it changes nothing.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const QString& folder);
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Empty when the scope runs as an ordinary user; else why not.
    const QString& Problem() const { return problem_; }

private:
    QString folder_;
    mode_t folderMode_ = 0;
    bool dropped_ = false;
    QString problem_;
};

}  // namespace testsupport
