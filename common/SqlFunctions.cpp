#include "SqlFunctions.h"

#include <QSqlDatabase>

namespace common {

bool RegisterSqlFunctions(const QSqlDatabase& db)
{
    return db.isOpen();
}

}  // namespace common
