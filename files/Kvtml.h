// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/Schema.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

// Reads vocabulary files of KDE's learning programs (KVTML version 2, an XML format) into rows for the
// database tool.
namespace files {

class KvtmlReader {
public:
    // The hangman kind keeps words of one to six letters "a" to "z" with their comment as the clue;
    // the word-pair kinds (vocabulary, dictionary) keep English–Slovak pairs of two-language files.
    explicit KvtmlReader(common::schema::FileKind kind);

    // Adds the usable entries of one file; throws common::DataError naming the line of a fault, and
    // then adds nothing from that file.
    void Read(const QByteArray& xml);
    struct NamedFile {
        QByteArray xml;
        QString name;  // for messages
    };
    // Adds the pairs of two files of one language each whose entries pair up by id (as KDE's word
    // lists of one name in two languages); an entry without its partner is skipped. Throws
    // common::DataError naming the file of a fault, and then adds nothing.
    void ReadPair(const NamedFile& first, const NamedFile& second);

    const QList<QVariantList>& Rows() const { return rows_; }
    int Skipped() const { return skipped_; }        // entries that do not fit the kind
    int Duplicates() const { return duplicates_; }  // entries already read

private:
    // Keeps the rows of a file's entries (an empty row for an entry that does not fit), counting
    // those skipped and repeated.
    void Keep(const QList<QVariantList>& entryRows);

    common::schema::FileKind kind_;
    QList<QVariantList> rows_;
    QSet<QString> seen_;
    int skipped_ = 0;
    int duplicates_ = 0;
};

}  // namespace files
