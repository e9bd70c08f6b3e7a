// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DelimitedText.h"

#include "common/DataError.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace files::text {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr char kUtf16LeMark[] = "\xFF\xFE";
constexpr char kUtf16BeMark[] = "\xFE\xFF";

// How many records decide the separator: enough for a header and some rows, little to split.
constexpr qsizetype kSeparatorSample = 64 * 1024;
constexpr int kSeparatorRecords = 50;

// Windows-1250 bytes 0x80 to 0xFF; the five bytes the code page leaves out are U+FFFD.
constexpr std::array<char16_t, 128> kWindows1250High = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

[[noreturn]] void FailAt(int line, const QString& problem)
{
    throw common::DataError(QCoreApplication::translate("files", "line %1: %2").arg(line).arg(problem));
}

// The Stateless flag decodes the bytes as one whole; ok, when given, tells whether any byte
// sequence was invalid for the encoding.
QString DecodeWith(QStringDecoder::Encoding encoding, QByteArrayView bytes, bool* ok = nullptr)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (ok != nullptr)
        *ok = !decoder.hasError();
    return decoded;
}

// Reads the text one character at a time, collecting fields into records until `most` records are
// made. Its members carry the parse state, so each Splitter serves one Split call.
class Splitter {
public:
    Splitter(QChar separator, int most) : separator_(separator), most_(most) {}

    QList<Record> Split(const QString& text)
    {
        // The record limit is checked before each character, so splitting stops as soon as `most`
        // records exist, and the rest is never read.
        for (qsizetype i = 0; i < text.size() && records_.size() < most_; ++i) {
            const QChar c = text.at(i);
            const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
            if (inQuotes_) {
                // Inside quotes a doubled quote stands for one quote, and both characters are
                // consumed; a single quote closes the field; any other character, line breaks
                // included, is field text.
                if (c == u'"' && next == u'"') {
                    field_ += c;
                    ++i;
                } else if (c == u'"') {
                    inQuotes_ = false;
                    closed_ = true;
                } else {
                    field_ += c;
                    // line_ counts line breaks inside quoted fields too, so the next record's line
                    // number stays right.
                    if (c == u'\n')
                        ++line_;
                }
            } else if (c == separator_) {
                EndField();
            } else if (c == u'\n' || (c == u'\r' && next == u'\n')) {
                if (c == u'\r')
                    ++i;
                EndRecord();
                ++line_;
                // The next record starts on the new line; a record whose fields span several lines
                // keeps the line it began on.
                recordLine_ = line_;
            } else if (closed_) {
                FailAt(line_,
                       QCoreApplication::translate(
                           "files", "text after a closing quote (a quote inside a quoted field is written \"\")"));
            } else if (c == u'"' && field_.isEmpty()) {
                inQuotes_ = true;
                quoted_ = true;
                quoteLine_ = line_;
            } else {
                field_ += c;
            }
        }
        // Stopped at the limit, the rest of the text is never judged, so neither an open quote nor
        // a partial last record counts.
        if (records_.size() >= most_)
            return records_;
        if (inQuotes_)
            FailAt(quoteLine_, QCoreApplication::translate("files", "a quoted field is not closed"));
        // Text without a final line break still ends its last record here.
        EndRecord();
        return records_;
    }

private:
    void EndField()
    {
        // A quoted empty field becomes non-null empty text and an unquoted one a Null QVariant,
        // the distinction that Record promises.
        if (quoted_)
            fields_ << (field_.isEmpty() ? QStringLiteral("") : field_);
        else
            fields_ << (field_.isEmpty() ? QVariant() : QVariant(field_));
        field_.clear();
        quoted_ = false;
        closed_ = false;
    }

    void EndRecord()
    {
        // A line with no characters makes no record, but a line of just "" or of just a separator
        // does: a line holding only , gives two Null fields.
        const bool blank = fields_.isEmpty() && field_.isEmpty() && !quoted_;
        if (!blank) {
            EndField();
            records_ << Record{recordLine_, fields_};
        }
        fields_.clear();
    }

    QChar separator_;
    int most_;
    QList<Record> records_;
    QVariantList fields_;
    QString field_;
    bool inQuotes_ = false;
    bool quoted_ = false;  // the current field began with a quote
    bool closed_ = false;  // its closing quote has been read
    int line_ = 1;
    int recordLine_ = 1;
    int quoteLine_ = 1;
};

// How many of the sample's records have the most common number of fields, when that number is two or more.
int Consistency(const QString& sample, QChar separator)
{
    QList<Record> records;
    try {
        records = Splitter(separator, kSeparatorRecords).Split(sample);
    } catch (const common::DataError&) {
        // The sample may end inside a quoted field; what was split before still counts.
        return 0;
    }
    // Counts records by their number of fields and returns the largest group among counts of two
    // or more. Of 50 records split by ';', 48 with 3 fields and 2 with 1 give 48.
    std::map<qsizetype, int> counts;
    for (const Record& record : records)
        ++counts[record.fields.size()];
    int best = 0;
    for (const auto& [fields, count] : counts) {
        if (fields >= 2)
            best = std::max(best, count);
    }
    return best;
}

}  // namespace

QString DecodeWindows1250(const QByteArray& bytes)
{
    // One QChar per byte, so the text has as many characters as there were bytes; bytes below 0x80
    // are taken as ASCII.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        text[i] = byte < 0x80 ? QChar(byte) : QChar(kWindows1250High.at(byte - 0x80));
    }
    return text;
}

QString Decode(const QByteArray& bytes, QString* encoding)
{
    QString name = QStringLiteral("UTF-8");
    QString text;
    // The UTF-16 marks are tested first and stripped; the UTF-16 text is taken as decoded, without
    // an error check.
    if (bytes.startsWith(kUtf16LeMark) || bytes.startsWith(kUtf16BeMark)) {
        name = QStringLiteral("UTF-16");
        const bool little = bytes.startsWith(kUtf16LeMark);
        text = DecodeWith(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QByteArrayView(bytes).sliced(2));
    } else {
        // A UTF-8 mark is stripped before decoding; without one, the bytes are still tried as
        // UTF-8.
        const QByteArrayView body =
            bytes.startsWith(kUtf8Mark) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
        bool utf8 = false;
        text = DecodeWith(QStringDecoder::Utf8, body, &utf8);
        // Any invalid UTF-8 sequence sends the whole input to Windows-1250, which decodes every
        // byte and so cannot fail.
        if (!utf8) {
            name = QStringLiteral("Windows-1250");
            text = DecodeWindows1250(bytes);
        }
    }
    if (encoding != nullptr)
        *encoding = name;
    return text;
}

QChar DetectSeparator(const QString& text)
{
    // The sample and the record limit in Consistency together keep the detection from growing with
    // the size of the file.
    const QString sample = text.left(kSeparatorSample);
    // On a tie the later candidate wins: a ';' or tab file often has commas inside its words.
    QChar best = u',';
    int bestScore = 0;
    for (const QChar candidate : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
        const int score = Consistency(sample, candidate);
        // A score of 0 never replaces the default ','. With the lines word;clue and apple;jablko,
        // apple tree, the ',' scores 1 (one record of two fields) and ';' scores 2, so ';' wins.
        if (score > 0 && score >= bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

QList<Record> Split(const QString& text, QChar separator)
{
    // No limit on records, so the whole text is split, and an unclosed quote at its end fails.
    return Splitter(separator, std::numeric_limits<int>::max()).Split(text);
}

void CheckSeparator(QChar separator)
{
    // These characters already have meanings in Splitter, which opens quoted fields with the quote
    // and ends records at line breaks.
    if (separator == u'"' || separator == u'\n' || separator == u'\r')
        throw common::DataError(QCoreApplication::translate("files", "a quote or a line break cannot separate fields"));
}

}  // namespace files::text
