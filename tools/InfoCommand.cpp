// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "ToolText.h"

#include "common/DataError.h"

namespace tools {

namespace {

// Declared ahead so kInfoCommand can name RunInfo.
int RunInfo(const QStringList& arguments);

}  // namespace

extern const Command kInfoCommand{
    "info",
    "FILE",
    QT_TRANSLATE_NOOP("dbtool",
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
                      "  table Anglictina: 24 rows"),
    RunInfo,
};

namespace {

QString ForeignKind(const QString& path)
{
    // RowKind throws DataError when the file has no table of the suite. That case is caught and
    // becomes a description instead of ending the command.
    try {
        return Text::tr("foreign (read as %1)").arg(common::schema::KindName(files::RowKind(path)));
    } catch (const common::DataError&) {
        return Text::tr("foreign (has no table of the suite)");
    }
}

QString OrderText(common::TableKeys::Order order)
{
    // Current and Stale return inside the switch. None breaks out to the final return, which also
    // answers any other value of the enum.
    switch (order) {
    case common::TableKeys::Order::Current:
        return Text::tr("yes");
    case common::TableKeys::Order::Stale:
        return Text::tr("made by another ICU version (dbtool upgrade makes it anew)");
    case common::TableKeys::Order::None:
        break;
    }
    return Text::tr("no, made by an earlier dbtool (dbtool upgrade adds it)");
}

int RunInfo(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!ParseArguments(parser, kInfoCommand, arguments, 1, 1))
        return kExitUsage;
    const QString& path = parser.positionalArguments().at(0);
    // Inspect gathers kind, ownership, row counts, views and key order in one call; all output
    // below comes from this summary.
    const files::FileSummary summary = files::Inspect(path);
    const bool known = summary.kind != FileKind::Foreign;
    // Only a foreign file needs the second look through ForeignKind, which reopens the path.
    PrintOut(Text::tr("kind: %1").arg(known ? common::schema::KindName(summary.kind) : ForeignKind(path)));
    PrintOut(Text::tr("ours: %1").arg(summary.ours ? Text::tr("yes") : Text::tr("no")));
    // One line for each table in rowCounts, with its table name and count.
    for (const auto& [table, count] : summary.rowCounts)
        PrintOut(Text::tr("table %1: %2 rows").arg(table).arg(count));
    for (const QString& view : summary.views)
        PrintOut(Text::tr("saved query %1").arg(view));
    // Alphabetical order is reported only for dictionary and postal-code files; other kinds get no
    // such line.
    if (summary.kind == FileKind::Dictionary || summary.kind == FileKind::Postcodes)
        PrintOut(Text::tr("alphabetical order: %1").arg(OrderText(summary.keys.order)));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
