// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInput.h"

#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {

std::pair<QByteArray, QByteArray> SplitInTwo(const QByteArray& input)
{
    const QByteArray separator("\n--\n");
    const qsizetype at = input.indexOf(separator);
    if (at < 0)
        return {input, QByteArray()};
    return {input.left(at + 1), input.mid(at + separator.size())};
}

QString AsFile(const QByteArray& input)
{
    static const int fd = memfd_create("fuzz-input", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 0) != 0
        || pwrite(fd, input.constData(), static_cast<size_t>(input.size()), 0) != input.size())
        std::abort();  // the harness itself failed: not a finding in the reader
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

}  // namespace fuzz
