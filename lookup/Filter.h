// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/TableKeys.h"

#include <QString>
#include <QVariantList>

namespace lookup {

// What one change of a search box gives the record source: the text its RecordSource shows, and the
// statement that really runs, with the typed text only ever as a bound value.
struct FilterQuery {
    QString shown;
    QString sql;
    QVariantList values;
};

// The filter after a change in the search box `changed` (0 filters Cesky, 1 Anglicky), given the texts
// of both boxes and the table's key columns. With sort keys the rows come in the order of the box's
// column, as under its heading, and a prefix is found through the sort keys' index; with folded keys
// alone, through theirs; without keys every row is tested.
FilterQuery MakeFilter(int changed, const QString& text0, const QString& text1, const common::TableKeys& keys);

// The smallest text greater than every text that begins with `prefix`, compared code point by code
// point (as SQLite compares UTF-8); empty when there is none.
QString PrefixUpperBound(const QString& prefix);

}  // namespace lookup
