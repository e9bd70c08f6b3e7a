// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

#include "common/DataError.h"

namespace tools {

namespace {

int RunInfo(const QStringList& arguments);

}  // namespace

extern const Command kInfoCommand{
    "info",
    "FILE",
    "Shows a database file's kind, whether this suite made it, and its row counts.\n"
    "\n"
    "A file made by dbtool carries the suite's application id and its kind. Any\n"
    "other SQLite file is foreign: the programs still open it when it has the\n"
    "table they need, and info says which kind of rows it takes.\n"
    "\n"
    "Example:\n"
    "  dbtool info lekcia1.ang\n"
    "prints\n"
    "  kind: vocabulary\n"
    "  ours: yes\n"
    "  table Anglictina: 24 rows",
    RunInfo,
};

namespace {

QString ForeignKind(const QString& path)
{
    try {
        return QStringLiteral("foreign (read as %1)").arg(common::schema::KindName(files::RowKind(path)));
    } catch (const common::DataError&) {
        return QStringLiteral("foreign (has no table of the suite)");
    }
}

QString OrderText(common::TableKeys::Order order)
{
    switch (order) {
    case common::TableKeys::Order::Current:
        return QStringLiteral("yes");
    case common::TableKeys::Order::Stale:
        return QStringLiteral("made by another ICU version (dbtool upgrade makes it anew)");
    case common::TableKeys::Order::None:
        break;
    }
    return QStringLiteral("no, made by an earlier dbtool (dbtool upgrade adds it)");
}

int RunInfo(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!ParseArguments(parser, kInfoCommand, arguments, 1, 1))
        return kExitUsage;
    const QString& path = parser.positionalArguments().at(0);
    const files::FileSummary summary = files::Inspect(path);
    const bool known = summary.kind != FileKind::Foreign;
    PrintOut(QStringLiteral("kind: %1").arg(known ? common::schema::KindName(summary.kind) : ForeignKind(path)));
    PrintOut(QStringLiteral("ours: %1").arg(summary.ours ? QStringLiteral("yes") : QStringLiteral("no")));
    for (const auto& [table, count] : summary.rowCounts)
        PrintOut(QStringLiteral("table %1: %2 rows").arg(table).arg(count));
    for (const QString& view : summary.views)
        PrintOut(QStringLiteral("saved query %1").arg(view));
    if (summary.kind == FileKind::Dictionary || summary.kind == FileKind::Postcodes)
        PrintOut(QStringLiteral("alphabetical order: %1").arg(OrderText(summary.keys.order)));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
