#pragma once

class QSqlDatabase;

namespace common {

// Registers the suite's own SQL functions on a connection; every connection to one of our files needs
// them, since the files' triggers and indexes may call them. Returns false when they cannot be registered.
bool RegisterSqlFunctions(const QSqlDatabase& db);

}  // namespace common
