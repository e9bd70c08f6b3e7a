// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibrary>

namespace common {

// For a library loaded when first needed rather than linked (its functions typed by its own header, as in
// `decltype(&zip_fread)`): sets `function` to the library's function `name`; false when it has none.
// A loaded QLibrary stays loaded: its destructor does not unload it.
template <typename Function>
bool ResolveFunction(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

}  // namespace common
