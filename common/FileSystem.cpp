// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileSystem.h"

#include <QByteArrayView>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// A byte that is not part of UTF-8 is kept as this code plus the byte (0x80 to 0xFF).
constexpr char16_t kByteCodeBase = 0xDC00;
constexpr char16_t kFirstByteCode = 0xDC80;
constexpr char16_t kLastByteCode = 0xDCFF;

constexpr int kNameAttempts = 100;
constexpr int kSuffixLength = 6;
constexpr char kSuffixLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr mode_t kEveryoneMode = 0666;  // narrowed by the user's umask
constexpr mode_t kPermissionBits = 07777;

// The length of the UTF-8 sequence that a byte of 0x80 or more starts; 1 for a byte that starts none.
qsizetype SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The longest name of a file; a work file's name leaves room for the "-journal" SQLite adds to it.
constexpr qsizetype kNameMax = NAME_MAX;
constexpr qsizetype kJournalRoom = 8;  // "-journal"

// ".NAME." before the random letters of a work file beside `fileName`, the name cut short where the
// whole would be too long for the system: a target whose name is near the limit can still be made.
QByteArray WorkStem(const QByteArray& fileName)
{
    const qsizetype room = kNameMax - kJournalRoom - kSuffixLength - 2;
    return '.' + fileName.left(room) + '.';
}

// What ends the name of a file WriteWholeFile writes, so that its leftovers are told from any other
// hidden file; as long as SQLite's "-journal" at most.
constexpr char kWholeFileTail[] = ".part";

// Makes a new file ".NAME.XXXXXX" and `tail` beside the file `beside`, open for writing; its
// descriptor and its name in `name`, or -1 with errno set.
int CreateBeside(const QByteArray& beside, mode_t mode, QByteArray& name, const char* tail = "")
{
    const qsizetype slash = beside.lastIndexOf('/');
    const QByteArray stem = beside.left(slash + 1) + WorkStem(beside.mid(slash + 1));
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray candidate = stem;
        for (int i = 0; i < kSuffixLength; ++i)
            candidate += kSuffixLetters[QRandomGenerator::global()->bounded(int{sizeof kSuffixLetters - 1})];
        candidate += tail;
        const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            name = fd >= 0 ? candidate : QByteArray();
            return fd;
        }
    }
    return -1;
}

// Renames a file unless the new name is taken; file systems without that kind of rename get a new
// link and lose the old one.
bool RenameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// A new file of our own beside a file that is written anew, removed again unless it was renamed.
class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.isEmpty())
            ::unlink(name_.constData());
        if (lock_ >= 0)
            ::close(lock_);
    }

    // Each step returns false with the system's error in error().
    bool Create(const QByteArray& beside, mode_t mode)
    {
        fd_ = CreateBeside(beside, mode, name_, kWholeFileTail);
        if (fd_ < 0)
            return Failed();
        // Locked until it has its name or is gone, on a descriptor of its own that outlives the one
        // written through: a file left unlocked was left by a writer that was killed.
        lock_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        return (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) == 0) || Failed();
    }

    bool SetMode(mode_t mode) { return ::fchmod(fd_, mode) == 0 || Failed(); }

    bool Write(const QByteArray& content)
    {
        const char* data = content.constData();
        qsizetype left = content.size();
        while (left > 0) {
            const ssize_t written = ::write(fd_, data, static_cast<size_t>(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return Failed();
            data += written;
            left -= written;
        }
        return true;
    }

    // Syncs the content to the disk, checks that the file holds all of it, and closes it.
    bool Finish(qsizetype size)
    {
        struct stat status {};
        if (::fsync(fd_) != 0 || ::fstat(fd_, &status) != 0)
            return Failed();
        if (status.st_size != size) {
            error_ = EIO;
            return false;
        }
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 || Failed();
    }

    bool RenameTo(const QByteArray& target)
    {
        if (::rename(name_.constData(), target.constData()) != 0)
            return Failed();
        name_.clear();
        return true;
    }

    int error() const { return error_; }

private:
    bool Failed()
    {
        error_ = errno;
        return false;
    }

    int fd_ = -1;
    int lock_ = -1;
    QByteArray name_;
    int error_ = 0;
};

// Whether `name` is ".TARGET.XXXXXX.part", the name of a work file WriteWholeFile made for the target
// whose work files begin with `stem`.
bool IsWorkName(const QByteArray& name, const QByteArray& stem)
{
    const qsizetype tail = sizeof kWholeFileTail - 1;
    if (name.size() != stem.size() + kSuffixLength + tail || !name.startsWith(stem) || !name.endsWith(kWholeFileTail))
        return false;
    return std::all_of(name.end() - tail - kSuffixLength, name.end() - tail,
                       [](char c) { return std::strchr(kSuffixLetters, c) != nullptr && c != '\0'; });
}

// Removes the work files of writers that were killed while they wrote `target`: those no writer
// holds locked.
void ClearLeftWorkFiles(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folderName = slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));
    const QByteArray prefix = slash < 0 ? QByteArray() : target.left(slash + 1);
    const QByteArray stem = WorkStem(target.mid(slash + 1));
    DIR* folder = ::opendir(folderName.constData());
    if (folder == nullptr)
        return;
    QList<QByteArray> left;
    while (const dirent* entry = ::readdir(folder)) {
        if (IsWorkName(entry->d_name, stem))
            left << prefix + entry->d_name;
    }
    ::closedir(folder);
    for (const QByteArray& path : left) {
        struct stat status {};
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// UTF-8 as text, a byte-order mark at the start kept as a character: Qt's own decoding drops it, and
// a name that begins with one would lose its first three bytes.
QString FromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

}  // namespace

QString DecodeFileName(const QByteArray& bytes)
{
    if (bytes.isValidUtf8())
        return FromUtf8(bytes);
    QString name;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const qsizetype length = SequenceLength(byte);
        const QByteArrayView sequence(bytes.constData() + i, std::min(length, bytes.size() - i));
        if (byte < 0x80 || (length > 1 && sequence.size() == length && sequence.isValidUtf8())) {
            name += FromUtf8(sequence);
            i += sequence.size();
        } else {
            name += QChar(static_cast<char16_t>(kByteCodeBase + byte));
            ++i;
        }
    }
    return name;
}

QByteArray EncodeFileName(const QString& name)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t code = name.at(i).unicode();
        // After a high surrogate it is half of a real character, not one of DecodeFileName's bytes.
        if (code < kFirstByteCode || code > kLastByteCode || (i > 0 && name.at(i - 1).isHighSurrogate()))
            continue;
        bytes += QFile::encodeName(name.mid(runStart, i - runStart));
        bytes += static_cast<char>(code - kByteCodeBase);
        runStart = i + 1;
    }
    return runStart == 0 ? QFile::encodeName(name) : bytes + QFile::encodeName(name.mid(runStart));
}

bool PathExists(const QString& path)
{
    struct stat status {};
    return ::lstat(EncodeFileName(path).constData(), &status) == 0;
}

bool IsFolder(const QString& path)
{
    struct stat status {};
    return ::stat(EncodeFileName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsRegularFile(const QString& path)
{
    struct stat status {};
    return ::stat(EncodeFileName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsWritable(const QString& path)
{
    return ::access(EncodeFileName(path).constData(), W_OK) == 0;
}

QString AbsoluteFileName(const QString& path)
{
    if (path.startsWith(u'/'))
        return path;
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr)
        return path;
    const QString absolute = DecodeFileName(folder) + u'/' + path;
    std::free(folder);
    return absolute;
}

bool OpenForReading(QFile& file, const QString& path, QString* reason)
{
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *reason = file.errorString();
        return false;
    }
    return true;
}

QString SqliteUri(const QString& path, const QString& query)
{
    // SQLite turns each %HH back into its byte; an absolute name gets an empty authority, so that a
    // name starting with "//" is not taken for a host, and a relative one "./", so that a file named
    // ":memory:" is that file and not a database in memory.
    const QByteArray name = EncodeFileName(path).toPercentEncoding("/");
    const QLatin1String prefix = path.startsWith(u'/') ? QLatin1String("file://") : QLatin1String("file:./");
    return prefix + QString::fromLatin1(name) + u'?' + query;
}

QString WorkFilePrefix(const QString& fileName)
{
    return DecodeFileName(WorkStem(EncodeFileName(fileName)));
}

FileBeside::~FileBeside()
{
    if (!name_.isEmpty())
        ::unlink(EncodeFileName(name_).constData());
}

bool FileBeside::Create(QString* reason)
{
    QByteArray name;
    const int fd = CreateBeside(EncodeFileName(target_), kEveryoneMode, name);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    ::close(fd);
    name_ = DecodeFileName(name);
    return true;
}

bool FileBeside::MoveToTarget(QString* reason)
{
    if (!RenameWithoutReplacing(EncodeFileName(name_), EncodeFileName(target_))) {
        *reason = qt_error_string(errno);
        return false;
    }
    name_.clear();
    return true;
}

bool FileBeside::ReplaceTarget(QString* reason)
{
    if (::rename(EncodeFileName(name_).constData(), EncodeFileName(target_).constData()) != 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    name_.clear();
    return true;
}

bool WriteWholeFile(const QString& path, const QByteArray& content, QString* reason, Readers readers)
{
    const auto fail = [reason](int error) {
        *reason = qt_error_string(error);
        return false;
    };
    QByteArray target = EncodeFileName(path);
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return fail(EISDIR);
    if (replacing && !S_ISREG(old.st_mode)) {
        *reason = QStringLiteral("not a regular file");
        return false;
    }
    // A file the user made read-only is not replaced behind the user's back.
    if (replacing && ::access(target.constData(), W_OK) != 0)
        return fail(errno);
    struct stat link {};
    if (replacing && ::lstat(target.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(target.constData(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }

    ClearLeftWorkFiles(target);
    NewFile file;
    const bool ownerOnly = readers == Readers::OwnerOnly;
    const bool written = file.Create(target, ownerOnly ? kOwnerOnlyMode : kEveryoneMode)
        && (ownerOnly || !replacing || file.SetMode(old.st_mode & kPermissionBits)) && file.Write(content)
        && file.Finish(content.size()) && file.RenameTo(target);
    return written || fail(file.error());
}

}  // namespace common
