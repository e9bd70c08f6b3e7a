// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Like patterns of the lookup window's filters: a pattern on the first line, a text after it.
#include "FuzzInput.h"

#include "common/LikePattern.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(fuzz::Bytes(data, size));
    const qsizetype lineEnd = input.indexOf(u'\n');
    const QString pattern = lineEnd < 0 ? input : input.left(lineEnd);
    const QString text = lineEnd < 0 ? QString() : input.mid(lineEnd + 1);
    const common::LikePattern like(pattern);
    const bool matches = like.Matches(text);
    // Every text the pattern matches begins with its literal prefix, once folded.
    if (matches && !common::FoldCase(text).startsWith(like.LiteralPrefix()))
        std::abort();
    if (like.MatchesAnyText() && !matches)
        std::abort();
    return 0;
}
