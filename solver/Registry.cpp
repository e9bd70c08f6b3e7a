// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Registry.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <array>
#endif

namespace solver {

#ifdef Q_OS_WIN

namespace {

constexpr DWORD kValueBufferChars = 1024;

// The program reads only HKEY_LOCAL_MACHINE.
HKEY RootKey(RegistryRoot)
{
    return HKEY_LOCAL_MACHINE;
}

QString DwordText(const BYTE* bytes, DWORD size)
{
    QString text = QStringLiteral("&h");
    for (DWORD i = size; i > 0; --i)
        text += QString::number(bytes[i - 1], 16).toUpper();
    return text;
}

}  // namespace

bool GetKeyValue(RegistryRoot KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(RootKey(KeyRoot), reinterpret_cast<const wchar_t*>(KeyName.utf16()), 0, KEY_READ, &key)
        != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    std::array<wchar_t, kValueBufferChars> buffer{};
    DWORD type = 0;
    DWORD size = sizeof(buffer);
    const LONG status = RegQueryValueExW(key, reinterpret_cast<const wchar_t*>(SubKeyRef.utf16()), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    if (type == REG_SZ) {
        qsizetype chars = size / sizeof(wchar_t);
        if (chars > 0 && buffer[chars - 1] == L'\0')
            --chars;
        KeyVal = QString::fromWCharArray(buffer.data(), chars);
    } else if (type == REG_DWORD) {
        KeyVal = DwordText(reinterpret_cast<const BYTE*>(buffer.data()), size);
    }
    return true;
}

#else

bool GetKeyValue(RegistryRoot, const QString&, const QString&, QString& KeyVal)
{
    KeyVal.clear();
    return false;
}

#endif

}  // namespace solver
