// Times one keystroke in the lookup window's first search box on dictionary files of growing size:
// the filter set, the record source refreshed and the first screen of rows read from the grid's model.
// Beside it, in the same run, two references that return the same first screen through the same index:
// the bare SQLite query, and a plain QSqlQueryModel fed that query on an open connection.
//
//   bench_lookup [ROWS...]      (default: 10000 200000 1000000)

#include "common/DataControl.h"
#include "common/LikePattern.h"
#include "common/SqlFunctions.h"
#include "lookup/Filter.h"
#include "lookup/GridModel.h"
#include "tools/WordFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int kScreenRows = 40;
constexpr int kRounds = 25;
constexpr int kImportChunk = 100000;
constexpr unsigned kSeed = 20240611;

const char* const kRangeSql = "SELECT rowid, Cesky, Anglicky FROM Anglictina WHERE CeskyKey >= ?1 AND CeskyKey < ?2";

// Slovak-looking words built from syllables, with a capital now and then, so that prefixes are spread
// over the alphabet as in a real dictionary.
class WordMaker {
public:
    QString Slovak()
    {
        static const QStringList onsets{"b", "c", "č", "d", "ď", "f", "h", "ch", "j", "k", "l", "ľ", "m", "n", "p",
                                        "r", "s", "š", "t", "ť", "v", "z", "ž", "st", "pr", "kr", "tr", "zl", "sl"};
        static const QStringList vowels{"a", "á", "e", "é", "i", "í", "o", "ó", "u", "ú", "y", "ä", "ô", "ia", "ie"};
        QString word;
        const int syllables = 1 + static_cast<int>(random_() % 4);
        for (int i = 0; i < syllables; ++i)
            word += onsets[random_() % onsets.size()] + vowels[random_() % vowels.size()];
        if (random_() % 5 == 0)
            word[0] = word[0].toUpper();
        return word;
    }

    QString English()
    {
        QString word;
        const int letters = 3 + static_cast<int>(random_() % 8);
        for (int i = 0; i < letters; ++i)
            word += QChar(u'a' + static_cast<char16_t>(random_() % 26));
        return word;
    }

private:
    std::mt19937 random_{kSeed};
};

QString MakeDictionary(const QString& folder, int rows)
{
    const QString path = QStringLiteral("%1/slovnik-%2.slo").arg(folder).arg(rows);
    tools::CreateFile(path, tools::FileKind::Dictionary);
    WordMaker words;
    for (int done = 0; done < rows; done += kImportChunk) {
        QList<QVariantList> chunk;
        for (int i = done; i < std::min(rows, done + kImportChunk); ++i)
            chunk << QVariantList{words.English(), words.Slovak()};
        tools::ImportRows(path, chunk);
    }
    return path;
}

// The median of `rounds` timings of one run of `work` per keystroke, in microseconds.
double MedianMicroseconds(const QStringList& keystrokes, const std::function<int(const QString&)>& work)
{
    QList<double> times;
    int checksum = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const QString& typed : keystrokes) {
            QElapsedTimer timer;
            timer.start();
            checksum += work(typed);
            times << static_cast<double>(timer.nsecsElapsed()) / 1000.0;
        }
    }
    if (checksum < 0)
        std::puts("");  // keeps the work from being optimised away
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int BareSqlite(sqlite3* db, const QString& typed)
{
    const QString prefix = common::FoldCase(typed);
    const QString upper = lookup::PrefixUpperBound(prefix);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, kRangeSql, -1, &statement, nullptr);
    const QByteArray low = prefix.toUtf8();
    const QByteArray high = upper.toUtf8();
    sqlite3_bind_text(statement, 1, low.constData(), static_cast<int>(low.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, high.constData(), static_cast<int>(high.size()), SQLITE_STATIC);
    int bytes = 0;
    for (int row = 0; row < kScreenRows && sqlite3_step(statement) == SQLITE_ROW; ++row)
        bytes += sqlite3_column_bytes(statement, 1) + sqlite3_column_bytes(statement, 2);
    sqlite3_finalize(statement);
    return bytes;
}

int ScreenOf(const QAbstractItemModel& model)
{
    int characters = 0;
    for (int row = 0; row < kScreenRows && row < model.rowCount(); ++row) {
        characters += model.index(row, 0).data().toString().size();
        characters += model.index(row, 1).data().toString().size();
    }
    return characters;
}

int PlainModel(const QSqlDatabase& db, QSqlQueryModel& model, const QString& typed)
{
    const QString prefix = common::FoldCase(typed);
    QSqlQuery query(db);
    query.prepare(QString::fromLatin1(kRangeSql));
    query.addBindValue(prefix);
    query.addBindValue(lookup::PrefixUpperBound(prefix));
    query.exec();
    model.setQuery(std::move(query));
    // The grid's columns are Cesky and Anglicky; the query's first column is the key.
    int characters = 0;
    for (int row = 0; row < kScreenRows && row < model.rowCount(); ++row)
        characters += model.index(row, 1).data().toString().size() + model.index(row, 2).data().toString().size();
    return characters;
}

int LookupKeystroke(common::DataControl& data, const lookup::GridModel& model, const QString& typed)
{
    const lookup::FilterQuery filter = lookup::MakeFilter(0, typed, QString(), true);
    data.SetQuery(filter.shown, filter.sql, filter.values);
    data.Refresh();
    return ScreenOf(model);
}

// The keystrokes of typing two words of the file and a Slovak capital, each prefix as it grows.
QStringList Keystrokes()
{
    QStringList keystrokes;
    for (const QString& word : {QStringLiteral("kruhu"), QStringLiteral("Čiest"), QStringLiteral("ža")}) {
        for (qsizetype length = 1; length <= word.size(); ++length)
            keystrokes << word.left(length);
    }
    return keystrokes;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QList<int> sizes;
    for (const QString& argument : app.arguments().mid(1))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {10000, 200000, 1000000};

    QTemporaryDir folder;
    const QStringList keystrokes = Keystrokes();
    std::printf("%-10s %14s %14s %14s %14s\n", "rows", "SQLite [us]", "QSqlQueryModel", "lookup [us]", "opening [us]");
    for (const int rows : sizes) {
        const QString path = MakeDictionary(folder.path(), rows);

        sqlite3* bare = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
        const double bareTime = MedianMicroseconds(keystrokes, [&](const QString& typed) { return BareSqlite(bare, typed); });
        sqlite3_close(bare);

        double plainTime = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
            db.setDatabaseName(path);
            db.open();
            QSqlQueryModel model;
            plainTime = MedianMicroseconds(keystrokes, [&](const QString& typed) { return PlainModel(db, model, typed); });
            model.clear();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plain"));

        common::DataControl data(QStringLiteral("Data1"), nullptr);
        lookup::GridModel model(&data, nullptr);
        data.SetDatabaseName(path);
        data.SetRecordSource(QStringLiteral("Datum"));
        QElapsedTimer opening;
        opening.start();
        data.Refresh();
        ScreenOf(model);
        const double openingTime = static_cast<double>(opening.nsecsElapsed()) / 1000.0;
        const double lookupTime = MedianMicroseconds(keystrokes, [&](const QString& typed) { return LookupKeystroke(data, model, typed); });

        std::printf("%-10d %14.0f %14.0f %14.0f %14.0f\n", rows, bareTime, plainTime, lookupTime, openingTime);
        std::fflush(stdout);
    }
    return 0;
}
