#include "CommandSupport.h"

#include "common/DataError.h"

#include <QRegularExpression>
#include <QSet>

namespace tools {

namespace {

int RunFreedict(const QStringList& arguments);

}  // namespace

extern const Command kFreedictCommand{
    "freedict",
    "FILE INDEX DICT",
    "Makes a new dictionary file from a FreeDict dictionary in dictd format.\n"
    "\n"
    "INDEX is the dictionary's .index file and DICT its .dict file, uncompressed\n"
    "(\"-\" reads standard input). The headwords go to Cesky and their translations\n"
    "to Anglicky, one row for each translation of a comma-separated list. The\n"
    "pronunciation after a headword and the numbers of senses are left out.\n"
    "The Slovak-English dictionary stores every letter š as Š in its headwords;\n"
    "they are read back as š. FILE must not exist yet.\n"
    "\n"
    "Example (Debian's package dict-freedict-slk-eng):\n"
    "  zcat /usr/share/dictd/freedict-slk-eng.dict.dz > slk-eng.dict\n"
    "  dbtool freedict data/Slovnik.slo /usr/share/dictd/freedict-slk-eng.index slk-eng.dict",
    RunFreedict,
};

namespace {

// dictd writes the offsets and lengths in the index as numbers in this base-64 alphabet.
constexpr QLatin1String kBase64Digits("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
constexpr int kBase64 = 64;
constexpr int kIndexFields = 3;

qint64 Base64Number(const QString& digits)
{
    qint64 number = 0;
    for (const QChar digit : digits) {
        const qsizetype value = kBase64Digits.indexOf(digit);
        if (value < 0)
            return -1;
        number = number * kBase64 + value;
    }
    return digits.isEmpty() ? -1 : number;
}

// The dictionary's own entries about itself ("00databaseinfo" and the like).
bool IsDatabaseEntry(const QString& headword)
{
    return headword.startsWith(QLatin1String("00database")) || headword.startsWith(QLatin1String("00-database"));
}

QString MendHeadword(QString headword)
{
    // The pronunciation follows the headword between slashes.
    static const QRegularExpression pronunciation(QStringLiteral("\\s+/[^/]*/\\s*$"));
    headword.remove(pronunciation);
    // The source has no capital Š of its own: it wrote every š so, at the start of words too.
    headword.replace(QChar(0x0160), QChar(0x0161));
    return headword.trimmed();
}

QStringList Translations(const QString& line)
{
    static const QRegularExpression senseNumber(QStringLiteral("^\\d+\\.\\s*"));
    QString text = line.trimmed();
    text.remove(senseNumber);
    text.replace(QChar(0x2010), u'-');  // the dictionary's hyphen, as users type it
    QStringList translations;
    for (const QString& part : text.split(u',')) {
        if (!part.trimmed().isEmpty())
            translations << part.trimmed();
    }
    return translations;
}

// The rows [Anglicky, Cesky] of a dictd dictionary, each pair once, in the index's order.
QList<QVariantList> ReadDictionary(const QString& index, const QByteArray& dict)
{
    QList<QVariantList> rows;
    QSet<QPair<QString, QString>> seen;
    int lineNumber = 0;
    for (const QString& line : index.split(u'\n')) {
        ++lineNumber;
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < kIndexFields)
            throw common::DataError(QStringLiteral("index line %1 has not three fields").arg(lineNumber));
        if (IsDatabaseEntry(fields[0]))
            continue;
        const qint64 offset = Base64Number(fields[1]);
        const qint64 length = Base64Number(fields[2].trimmed());
        if (offset < 0 || length < 0 || offset + length > dict.size())
            throw common::DataError(QStringLiteral("index line %1 points outside the dictionary").arg(lineNumber));
        const QStringList entry = QString::fromUtf8(dict.mid(offset, length)).split(u'\n');
        const QString headword = MendHeadword(entry.value(0));
        if (headword.isEmpty())
            continue;
        for (qsizetype i = 1; i < entry.size(); ++i) {
            for (const QString& translation : Translations(entry[i])) {
                if (!seen.contains({headword, translation})) {
                    seen.insert({headword, translation});
                    rows << QVariantList{translation, headword};
                }
            }
        }
    }
    return rows;
}

int RunFreedict(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!ParseArguments(parser, kFreedictCommand, arguments, 3, 3))
        return kExitUsage;
    const QStringList positional = parser.positionalArguments();
    const QString& path = positional.at(0);
    const QString index = QString::fromUtf8(ReadInput(positional.at(1)));
    const QByteArray dict = ReadInput(positional.at(2));
    QList<QVariantList> rows;
    try {
        rows = ReadDictionary(index, dict);
    } catch (const common::DataError& error) {
        throw common::DataError(QStringLiteral("%1: %2").arg(positional.at(1), error.message()));
    }
    if (rows.isEmpty())
        throw common::DataError(QStringLiteral("%1: no entries; nothing made").arg(positional.at(1)));
    files::CreateFile(path, FileKind::Dictionary, rows);
    PrintOut(QStringLiteral("%1: dictionary file made with %2 rows").arg(path).arg(rows.size()));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
