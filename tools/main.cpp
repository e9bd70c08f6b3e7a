#include "CommandSupport.h"
#include "Commands.h"

#include <QCoreApplication>

// dbtool: makes, fills, exports and describes the suite's database files (see "dbtool --help").
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dbtool"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const tools::Command* help = tools::FindCommand(QStringLiteral("help"));
    if (arguments.isEmpty()) {
        tools::PrintError(QStringLiteral("no command given; \"dbtool --help\" lists them"));
        return tools::kExitUsage;
    }
    const QString name = arguments.takeFirst();
    const bool asksHelp = arguments.contains(u"--help") || arguments.contains(u"-h");
    const tools::Command* command = name == u"--help" || name == u"-h" ? help : tools::FindCommand(name);
    if (command == nullptr) {
        tools::PrintError(QStringLiteral("unknown command \"%1\"; \"dbtool --help\" lists them").arg(name));
        return tools::kExitUsage;
    }
    if (asksHelp)
        return help->run({QLatin1String(command->name)});
    try {
        return command->run(arguments);
    } catch (const tools::ArgumentError& error) {
        return tools::UsageError(*command, error.message());
    } catch (const common::DataError& error) {
        tools::PrintError(error.message());
        return tools::kExitFailure;
    }
}
