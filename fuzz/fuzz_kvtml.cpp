// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KVTML, the XML vocabulary files of KDE's learning programs, read for each kind that takes them.
#include "FuzzInput.h"

#include "common/DataError.h"
#include "common/Schema.h"
#include "files/Kvtml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml = fuzz::Bytes(data, size);
    for (const auto kind : {common::schema::FileKind::Hangman, common::schema::FileKind::Vocabulary}) {
        files::KvtmlReader reader(kind);
        try {
            reader.Read(xml);
            // A second file with the same entries only adds repeats.
            reader.Read(xml);
        } catch (const common::DataError&) {
        }
    }
    return 0;
}
