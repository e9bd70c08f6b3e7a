// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CSV and TSV import: every separator, header mode and kind a command line can ask for.
#include "FuzzInput.h"

#include "common/DataError.h"
#include "files/WordFiles.h"

using files::DelimitedOptions;
using files::FileKind;
using files::HeaderMode;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::Bytes(data, size);
    for (const FileKind kind : {FileKind::Vocabulary, FileKind::Hangman}) {
        for (const QChar separator : {u',', u'\t', u';'}) {
            for (const HeaderMode header : {HeaderMode::Auto, HeaderMode::Present, HeaderMode::Absent}) {
                DelimitedOptions options;
                options.separator = separator;
                options.header = header;
                try {
                    files::ParseDelimited(text, options, kind);
                } catch (const common::DataError&) {
                    // A bad line is refused: the expected answer to most inputs.
                }
            }
        }
    }
    DelimitedOptions swapped;
    swapped.columns = {QStringLiteral("Cesky"), QStringLiteral("Anglicky")};
    try {
        files::ParseDelimited(text, swapped, FileKind::Vocabulary);
    } catch (const common::DataError&) {
    }
    return 0;
}
