// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextReader.h"

#include "common/FileSystem.h"

#include <array>

namespace solver {

namespace {

constexpr qint64 kChunkSize = 64 * 1024;
constexpr char32_t kByteOrderMark = 0xFEFF;

constexpr std::array<char16_t, 128> kWindows1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

Utf8Decoder::Step Utf8Decoder::Feed(unsigned char byte, char32_t& decoded)
{
    if (remaining_ == 0) {
        low_ = 0x80;
        high_ = 0xBF;
        if (byte < 0x80) {
            decoded = byte;
            return Step::Char;
        }
        if (byte >= 0xC2 && byte <= 0xDF) {
            remaining_ = 1;
            value_ = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            remaining_ = 2;
            value_ = byte & 0x0F;
            if (byte == 0xE0)
                low_ = 0xA0;  // shorter forms are overlong
            else if (byte == 0xED)
                high_ = 0x9F;  // U+D800..U+DFFF are surrogates
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            remaining_ = 3;
            value_ = byte & 0x07;
            if (byte == 0xF0)
                low_ = 0x90;
            else if (byte == 0xF4)
                high_ = 0x8F;  // nothing past U+10FFFF
        } else {
            return Step::Invalid;
        }
        return Step::NeedMore;
    }
    if (byte < low_ || byte > high_) {
        remaining_ = 0;
        return Step::Invalid;
    }
    low_ = 0x80;
    high_ = 0xBF;
    value_ = (value_ << 6) | (byte & 0x3F);
    if (--remaining_ > 0)
        return Step::NeedMore;
    decoded = value_;
    return Step::Char;
}

char32_t FromWindows1250(unsigned char byte)
{
    constexpr unsigned char kFirstHighByte = 0x80;
    return byte < kFirstHighByte ? byte : kWindows1250High[byte - kFirstHighByte];
}

bool TextReader::Open(const QString& path)
{
    // Only regular files: a pipe or a device could block or never end. By the name's system bytes,
    // which need not be UTF-8.
    QString reason;
    if (!common::IsRegularFile(path) || !common::OpenForReading(file_, path, &reason))
        return false;
    encoding_ = IsValidUtf8() ? Encoding::Utf8 : Encoding::Windows1250;
    if (failed_ || !file_.seek(0))
        return false;
    buffer_.clear();
    position_ = 0;
    atStart_ = true;
    return true;
}

bool TextReader::IsValidUtf8()
{
    Utf8Decoder decoder;
    char32_t decoded = 0;
    while (Fill()) {
        for (; position_ < buffer_.size(); ++position_) {
            if (decoder.Feed(static_cast<unsigned char>(buffer_[position_]), decoded) == Utf8Decoder::Step::Invalid)
                return false;
        }
    }
    return !decoder.Pending();
}

bool TextReader::Fill()
{
    buffer_.resize(kChunkSize);
    const qint64 read = file_.read(buffer_.data(), kChunkSize);
    if (read < 0)
        failed_ = true;
    buffer_.resize(read > 0 ? read : 0);
    position_ = 0;
    return read > 0;
}

std::optional<char32_t> TextReader::Next()
{
    for (;;) {
        if (position_ == buffer_.size() && !Fill())
            return std::nullopt;
        const auto byte = static_cast<unsigned char>(buffer_[position_++]);
        if (encoding_ == Encoding::Windows1250)
            return FromWindows1250(byte);
        char32_t decoded = 0;
        switch (decoder_.Feed(byte, decoded)) {
        case Utf8Decoder::Step::NeedMore:
            continue;
        case Utf8Decoder::Step::Char:
            if (atStart_) {
                atStart_ = false;
                if (decoded == kByteOrderMark)
                    continue;
            }
            return decoded;
        case Utf8Decoder::Step::Invalid:
            failed_ = true;  // the file changed after it was checked
            return std::nullopt;
        }
    }
}

}  // namespace solver
