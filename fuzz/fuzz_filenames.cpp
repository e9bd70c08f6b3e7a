// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File names as the system's bytes: every name comes back byte for byte, and every text back as itself.
#include "FuzzInput.h"

#include "common/FileSystem.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    if (common::EncodeFileName(common::DecodeFileName(bytes)) != bytes)
        std::abort();
    // The same input as UTF-16 text, unpaired surrogates and all.
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    const QByteArray encoded = common::EncodeFileName(text);
    if (QString::fromUtf8(text.toUtf8()) == text && common::DecodeFileName(encoded) != text)
        std::abort();
    return 0;
}
