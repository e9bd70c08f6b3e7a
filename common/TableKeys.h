// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QSqlDatabase;

namespace common {

// The key columns that a file's word-pair table has beside its texts (common/Schema.h).
struct TableKeys {
    enum class Order {
        None,     // no sort keys: a file made before them
        Stale,    // sort keys, some made by another version of the collation
        Current,  // sort keys, all made by the running collation
    };
    bool folded = false;        // CeskyKey and AnglickyKey
    Order order = Order::None;  // CeskySortKey and AnglickySortKey
};

// Reads which keys the table has. Whether all sort keys are current takes a look at the first and the
// last key of each index, not at every row; a file that cannot be read has no keys.
TableKeys ReadTableKeys(const QSqlDatabase& db);

}  // namespace common
