// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

// Files reached by the system's bytes, for tests of names that are not UTF-8, which Qt can neither
// list nor open.
namespace testsupport {

// The system's bytes of `name` in `folder`.
QByteArray NativePath(const QString& folder, const QByteArray& name);
// Makes or replaces the file; false when any step fails.
bool WriteNative(const QByteArray& path, const QByteArray& content, mode_t mode = 0644);
// The whole file, or "<unreadable>".
QByteArray ReadNative(const QByteArray& path);
// Every name in the folder, sorted.
QList<QByteArray> NativeEntries(const QByteArray& folder);

// A temporary folder removed with everything in it, also files whose names Qt cannot read.
class TemporaryFolder : public QTemporaryDir {
public:
    ~TemporaryFolder();
    QByteArray Native(const QByteArray& name) const { return NativePath(path(), name); }
};

}  // namespace testsupport
