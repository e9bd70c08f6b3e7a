// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

class QFile;

// Files as the system holds them. A name is bytes, usually UTF-8 but not always (a folder unpacked from
// an old Windows archive keeps its Windows-1250 bytes); Qt would decode such a name lossily, and the
// file could not be found again, so names are decoded and encoded here byte for byte.
namespace common {

// The bytes as text: UTF-8 where they are UTF-8, and every other byte as a code from U+DC80 to
// U+DCFF (an unpaired surrogate, which no UTF-8 text can hold) that EncodeFileName turns back into it.
QString DecodeFileName(const QByteArray& bytes);
// The system's bytes of a name: those DecodeFileName was given, or the UTF-8 of any other text.
QByteArray EncodeFileName(const QString& name);

// Whether anything, even a dangling symbolic link, has the name.
bool PathExists(const QString& path);
// Whether the name is a folder, or a symbolic link to one.
bool IsFolder(const QString& path);
// Whether the name is a regular file, or a symbolic link to one: no folder, pipe or device.
bool IsRegularFile(const QString& path);
// Whether this process may write to the file.
bool IsWritable(const QString& path);
// The name made absolute against the current folder, whose name is read as the system's bytes too.
QString AbsoluteFileName(const QString& path);

// Opens a file for reading by its system bytes; false with the system's reason.
bool OpenForReading(QFile& file, const QString& path, QString* reason);

// The URI by which SQLite opens the file, with a query such as "mode=ro". A relative name stays
// relative, so a current folder whose name is not UTF-8 does no harm.
QString SqliteUri(const QString& path, const QString& query);

// How the name of a work file made beside a file named `fileName` begins: ".NAME.", the name cut
// short where the work file's name (and a journal's beside it) would pass the system's limit.
QString WorkFilePrefix(const QString& fileName);

// An empty file of its own beside a target file, in which something is made under a temporary name
// and then given the target's name; removed again unless it was.
class FileBeside {
public:
    explicit FileBeside(QString target) : target_(std::move(target)) {}
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // Makes the file, ".TARGET.XXXXXX"; false with the system's reason.
    bool Create(QString* reason);
    const QString& Name() const { return name_; }
    // Gives the file the target's name, never replacing a file that has the name by then.
    bool MoveToTarget(QString* reason);
    // Gives the file the target's name in one step, replacing the file that has it: the old file is
    // whole until then, and the new one whole from then on.
    bool ReplaceTarget(QString* reason);

private:
    QString target_;
    QString name_;
};

// Who may read a file written by WriteWholeFile.
enum class Readers {
    AsBefore,   // as the file it replaces; a new file as the user's umask allows
    OwnerOnly,  // its owner only (mode 0600), for settings that guard a secret
};

// Writes `content` as the whole new content of the file at `path`: into a new file beside it, each
// write checked, then synced to the disk, its size checked, and renamed over the old file. On any
// failure the old file stays as it was, nothing is left behind, and false comes back with the
// system's reason ("No space left on device"). A symbolic link keeps pointing to the file it names.
// The work files that writers of the same file left when they were killed are removed first.
bool WriteWholeFile(const QString& path, const QByteArray& content, QString* reason,
                    Readers readers = Readers::AsBefore);

}  // namespace common
