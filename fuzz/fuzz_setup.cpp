// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The trainer's settings file "setup.dll": what is read is written back and read again unchanged.
#include "FuzzInput.h"

#include "trainer/SetupFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<trainer::SetupLines> lines = trainer::ParseSetup(fuzz::Bytes(data, size));
    if (lines && trainer::ParseSetup(trainer::SerializeSetup(*lines)) != lines)
        std::abort();
    return 0;
}
