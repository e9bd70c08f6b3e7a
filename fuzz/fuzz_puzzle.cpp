// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A puzzle file of the word-search solver, read into the grid and searched.
#include "FuzzInput.h"

#include "solver/Module1.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    solver::Module1 module;
    if (!module.LoadPuzzle(fuzz::AsFile(fuzz::Bytes(data, size))))
        std::abort();  // a file that exists and can be read is always taken
    if (module.RowCount < 0 || module.RowCount > solver::kMaxPuzzleSize || module.ColCount < 0
        || module.ColCount > solver::kMaxPuzzleSize)
        std::abort();
    module.SearchWord(QStringLiteral("AB"));
    module.ResultText();
    return 0;
}
