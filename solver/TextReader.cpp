// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextReader.h"

#include "common/CodePage.h"
#include "common/FileSystem.h"

namespace solver {

namespace {

// Each Fill reads at most this many bytes into buffer_, so memory stays bounded whatever the
// file's size.
constexpr qint64 kChunkSize = 64 * 1024;
constexpr char32_t kByteOrderMark = 0xFEFF;

}  // namespace

// With remaining_ at zero the byte is a lead byte: ASCII comes back at once, and a valid lead byte
// keeps its payload bits and sets how many continuation bytes follow. C0, C1, F5..FF and a stray
// continuation byte are Invalid. Example: C3 A1 gives value_ 0x03, then (0x03 << 6) | 0x21 = 0xE1,
// the letter á.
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
            // The state is left unchanged, so the next byte is again read as a lead byte.
            return Step::Invalid;
        }
        return Step::NeedMore;
    }
    // The rejected byte is not read again as a lead byte. Resetting remaining_ makes the byte
    // after it start a new character.
    if (byte < low_ || byte > high_) {
        remaining_ = 0;
        return Step::Invalid;
    }
    // Only the first continuation byte can have a narrower range, so the full range applies again
    // from here.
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
    return common::FromWindows1250(byte);
}

bool TextReader::Open(const QString& path)
{
    // Only regular files: a pipe or a device could block or never end. By the name's system bytes,
    // which need not be UTF-8.
    QString reason;
    if (!common::IsRegularFile(path) || !common::OpenForReading(file_, path, &reason))
        return false;
    // The encoding is chosen from the whole file before any character is returned. One bad
    // sequence anywhere makes the whole file Windows-1250. An empty file passes as UTF-8.
    encoding_ = IsValidUtf8() ? Encoding::Utf8 : Encoding::Windows1250;
    // A read error stops the probe early, which could otherwise let a half-read file pass as
    // UTF-8. The seek and the resets that follow let Next start again from byte 0 with the BOM
    // check armed.
    if (failed_ || !file_.seek(0))
        return false;
    buffer_.clear();
    position_ = 0;
    atStart_ = true;
    return true;
}

// The probe shares buffer_ and position_ with Next, which is why Open resets them afterwards. A
// file that ends partway through a sequence counts as invalid.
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

// The buffer is emptied on both end of file (0) and error (-1), and false is returned for both.
// Callers tell the two apart only through failed_.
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
        // Refilling happens only when the buffer is used up, so a UTF-8 sequence that spans two
        // chunks is decoded across the refill by decoder_.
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
            // Only the first decoded character can be dropped as a byte-order mark. A U+FEFF later
            // in the file is returned like any other character.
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
