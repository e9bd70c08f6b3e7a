// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SqlFunctions.h"

#include "Collation.h"
#include "LikePattern.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace common {

namespace {

// The functions give the same result for the same arguments (a sort key says which ICU made it) and
// touch nothing else, which lets SQLite use them in generated columns and indexes even in a schema it
// does not trust. They take UTF-8, as the files keep their texts: SQLite converts nothing for them.
constexpr int kFunctionFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;

QString TextOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

void FoldCaseFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray folded = FoldCase(TextOf(arguments[0])).toUtf8();
    sqlite3_result_text(context, folded.constData(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

void DeletePattern(void* pattern)
{
    delete static_cast<LikePattern*>(pattern);
}

void AccessLikeFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const QString text = TextOf(arguments[1]);
    // The pattern is the same for every row of a query: compile it once and keep it with the statement.
    if (const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 0))) {
        sqlite3_result_int(context, kept->Matches(text) ? 1 : 0);
        return;
    }
    auto* pattern = new LikePattern(TextOf(arguments[0]));
    sqlite3_result_int(context, pattern->Matches(text) ? 1 : 0);
    sqlite3_set_auxdata(context, 0, pattern, &DeletePattern);  // may delete it at once
}

// The collation is the running thread's own, so a statement may run on any thread.
template <Alphabet alphabet>
void SortKeyFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const Collation* collation = Collation::Of(alphabet);
    const QByteArray key = collation ? collation->SortKey(TextOf(arguments[0])) : QByteArray();
    if (key.isEmpty()) {
        sqlite3_result_error(context, "the text cannot be given a sort key", -1);
        return;
    }
    sqlite3_result_blob(context, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Sets a switch of the connection off and reads it back.
bool SwitchOff(sqlite3* connection, int option)
{
    int now = 1;
    return sqlite3_db_config(connection, option, 0, &now) == SQLITE_OK && now == 0;
}

}  // namespace

sqlite3* HandleOf(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

bool RegisterSqlFunctions(const QSqlDatabase& db)
{
    sqlite3* connection = HandleOf(db);
    if (!connection || !Collation::Of(Alphabet::Slovak) || !Collation::Of(Alphabet::English))
        return false;
    return sqlite3_create_function_v2(connection, kFoldCaseFunction, 1, kFunctionFlags, nullptr, &FoldCaseFunction,
                                      nullptr, nullptr, nullptr)
        == SQLITE_OK
        && sqlite3_create_function_v2(connection, kAccessLikeFunction, 2, kFunctionFlags, nullptr, &AccessLikeFunction,
                                      nullptr, nullptr, nullptr)
        == SQLITE_OK
        && sqlite3_create_function_v2(connection, kSlovakSortKeyFunction, 1, kFunctionFlags, nullptr,
                                      &SortKeyFunction<Alphabet::Slovak>, nullptr, nullptr, nullptr)
        == SQLITE_OK
        && sqlite3_create_function_v2(connection, kEnglishSortKeyFunction, 1, kFunctionFlags, nullptr,
                                      &SortKeyFunction<Alphabet::English>, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

bool ShutOffFileCode(const QSqlDatabase& db)
{
    sqlite3* connection = HandleOf(db);
    return connection && SwitchOff(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER)
        && SwitchOff(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA);
}

}  // namespace common
