// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <utility>

// What the fuzz targets share: the input as bytes, split in two, or as a file for readers that read
// one by its name.
namespace fuzz {

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The parts before and after the first line "--" (the second empty when there is none), so that one
// plain-text input holds two files.
std::pair<QByteArray, QByteArray> SplitInTwo(const QByteArray& input);

// A file in memory holding the input, by a name any reader can open; rewritten for every input.
QString AsFile(const QByteArray& input);

}  // namespace fuzz
