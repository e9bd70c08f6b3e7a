// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A FreeDict dictionary: its index, then a line "--", then the dictionary the index points into.
#include "FuzzInput.h"

#include "common/DataError.h"
#include "tools/Freedict.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [index, dict] = fuzz::SplitInTwo(fuzz::Bytes(data, size));
    try {
        tools::ReadFreedict(QString::fromUtf8(index), dict);
    } catch (const common::DataError&) {
    }
    return 0;
}
