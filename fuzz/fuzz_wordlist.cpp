// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A word-list file of the word-search solver, each of its items searched in a small puzzle.
#include "FuzzInput.h"

#include "solver/Module1.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    solver::Module1 module;
    if (!module.LoadPuzzle(fuzz::AsFile("KOTA\nOKNO\nLESY\nMAMA\n")))
        std::abort();
    if (!module.SearchWordList(fuzz::AsFile(fuzz::Bytes(data, size))))
        std::abort();  // a file that exists and can be read is always taken
    module.ResultText();
    return 0;
}
