// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

// Reads a FreeDict dictionary in dictd's format: an index of headwords, each with the offset and
// length of its entry in the dictionary file.
namespace tools {

// The rows [Anglicky, Cesky] of the dictionary, each pair once, in the index's order: the headword
// goes to Cesky, each translation of its comma-separated lists to Anglicky. Throws common::DataError
// naming the index line of a fault, such as an entry that lies outside the dictionary.
QList<QVariantList> ReadFreedict(const QString& index, const QByteArray& dict);

}  // namespace tools
