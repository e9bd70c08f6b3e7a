// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace solver {

// Checks and decodes UTF-8 one byte at a time: no overlong forms, no surrogates, nothing past U+10FFFF.
class Utf8Decoder {
public:
    enum class Step { NeedMore, Char, Invalid };

    Step Feed(unsigned char byte, char32_t& decoded);
    // True while a character has been started but not finished.
    bool Pending() const { return remaining_ > 0; }

private:
    char32_t value_ = 0;
    int remaining_ = 0;
    // The range allowed for the next continuation byte; narrower than 0x80..0xBF right after some lead bytes.
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
};

// The character of a byte in Windows-1250, the Central European code page of older Slovak files.
// Bytes the code page leaves undefined keep their own code, as the platform's conversion does.
char32_t FromWindows1250(unsigned char byte);

// Reads a text file one character at a time: as UTF-8 when the whole file is valid UTF-8 (a byte-order
// mark at its start is dropped), otherwise as Windows-1250. Either way one character is one step.
// The file is read in chunks, so a file of any size needs little memory.
class TextReader {
public:
    enum class Encoding { Utf8, Windows1250 };

    // False when the path names no regular file or the file cannot be opened and read.
    bool Open(const QString& path);
    // The next character; nothing at the end of the file or after a read error.
    std::optional<char32_t> Next();
    // True when reading stopped at an error instead of the end of the file.
    bool Failed() const { return failed_; }
    Encoding encoding() const { return encoding_; }

private:
    bool Fill();
    bool IsValidUtf8();

    QFile file_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    Encoding encoding_ = Encoding::Utf8;
    Utf8Decoder decoder_;
    bool atStart_ = true;
    bool failed_ = false;
};

}  // namespace solver
