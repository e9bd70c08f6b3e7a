// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times, on dictionary files of growing size, what the lookup window does for the user and reads its
// first screen of rows from the grid's model: one keystroke in the first search box (the filter handed
// to the grid's model, as the window does), and a click on the first column's heading (the saved query "Cesky", in
// Slovak alphabetical order). Beside each, in the same run, two references that return the same first
// screen through the same index: the bare SQLite query, and a plain QSqlQueryModel fed that query on
// an open connection.
//
// Then patterns with no literal beginning, which scan every row: how long a keystroke keeps the
// window from taking the next key while the search of the one before still scans, and how long the
// first screen takes to come; beside them, a plain QSqlQueryModel running the same statement on the
// window's thread, which keeps the window from taking a key all that time.
//
//   bench_lookup [ROWS...]      (default: 10000 200000 1000000)

#include "common/Collation.h"
#include "common/DataControl.h"
#include "common/LikePattern.h"
#include "common/SqlFunctions.h"
#include "files/WordFiles.h"
#include "lookup/Filter.h"
#include "lookup/GridModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
constexpr int kScanRounds = 5;
constexpr int kImportChunk = 100000;
constexpr unsigned kSeed = 20240611;

// The keystrokes' references read the rows of the prefix's first range of sort keys (the only one for
// the words typed here); the heading click's read the saved query.
const char* const kRangeSql =
    "SELECT rowid, Cesky, Anglicky FROM Anglictina WHERE CeskySortKey >= ?1 AND CeskySortKey < ?2 ORDER BY "
    "CeskySortKey";
const char* const kHeadingSql = "SELECT RowKey, Cesky, Anglicky FROM Cesky";

// Slovak-looking words built from syllables, with a capital now and then, so that prefixes are spread
// over the alphabet as in a real dictionary.
class WordMaker {
public:
    QString Slovak()
    {
        static const QStringList onsets{"b", "c", "č", "d", "ď", "f", "h", "ch", "j",  "k",  "l",  "ľ",  "m",  "n", "p",
                                        "r", "s", "š", "t", "ť", "v", "z", "ž",  "st", "pr", "kr", "tr", "zl", "sl"};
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
    files::CreateFile(path, files::FileKind::Dictionary);
    WordMaker words;
    for (int done = 0; done < rows; done += kImportChunk) {
        QList<QVariantList> chunk;
        for (int i = done; i < std::min(rows, done + kImportChunk); ++i)
            chunk << QVariantList{words.English(), words.Slovak()};
        files::ImportRows(path, chunk);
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

// The statement and its bound values that find the first screen for the typed text (for a heading
// click: the saved query, without values).
struct Reference {
    const char* sql;
    QByteArrayList values;
};

Reference KeystrokeReference(const QString& typed)
{
    const auto ranges = common::Collation::Of(common::Alphabet::Slovak)->PrefixRanges(common::FoldCase(typed));
    return {kRangeSql, {ranges.first().first, ranges.first().last}};
}

Reference HeadingReference(const QString&)
{
    return {kHeadingSql, {}};
}

int BareSqlite(sqlite3* db, const Reference& reference)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, reference.sql, -1, &statement, nullptr);
    for (int i = 0; i < reference.values.size(); ++i) {
        const QByteArray& value = reference.values.at(i);
        sqlite3_bind_blob(statement, i + 1, value.constData(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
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

int PlainModel(const QSqlDatabase& db, QSqlQueryModel& model, const Reference& reference)
{
    QSqlQuery query(db);
    query.prepare(QString::fromLatin1(reference.sql));
    for (const QByteArray& value : reference.values)
        query.addBindValue(value);
    query.exec();
    model.setQuery(std::move(query));
    // The grid's columns are Cesky and Anglicky; the query's first column is the key.
    int characters = 0;
    for (int row = 0; row < kScreenRows && row < model.rowCount(); ++row)
        characters += model.index(row, 1).data().toString().size() + model.index(row, 2).data().toString().size();
    return characters;
}

// The grid's rows come from its search thread: the window's event loop takes them.
void WaitForRows(const lookup::GridModel& model)
{
    while (model.IsSearching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What the window does on a keystroke in the first box, up to where it takes the next event.
void Keystroke(common::DataControl& data, lookup::GridModel& model, const common::TableKeys& keys, const QString& typed)
{
    const lookup::FilterQuery filter = lookup::MakeFilter(0, typed, QString(), keys);
    data.SetQuery(filter.shown, filter.sql, filter.values);
    model.ShowQuery(filter.sql, filter.values);
}

int LookupKeystroke(common::DataControl& data, lookup::GridModel& model, const common::TableKeys& keys,
                    const QString& typed)
{
    Keystroke(data, model, keys, typed);
    WaitForRows(model);
    return ScreenOf(model);
}

int LookupHeadingClick(common::DataControl& data, lookup::GridModel& model, const common::TableKeys&, const QString&)
{
    data.SetRecordSource(QStringLiteral("Cesky"));
    data.Refresh();
    WaitForRows(model);
    return ScreenOf(model);
}

double Microseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

double Median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The figures of one pattern that scans every row.
struct ScanTimings {
    double nextKey = 0;      // a keystroke while the search of the one before still scans
    double firstScreen = 0;  // from the keystroke until the grid's model has its first screen
    double plain = 0;        // QSqlQueryModel on the window's thread: the first screen, the window held
};

ScanTimings TimeScan(const QString& path, const QString& pattern)
{
    ScanTimings timings;
    common::DataControl data(QStringLiteral("Data1"), nullptr);
    lookup::GridModel model(&data, nullptr);
    data.SetDatabaseName(path);
    data.SetRecordSource(QStringLiteral("Datum"));
    data.Refresh();
    WaitForRows(model);
    const common::TableKeys keys = common::ReadTableKeys(data.Connection());
    QList<double> nextKey;
    QList<double> firstScreen;
    for (int round = 0; round < kScanRounds; ++round) {
        // Typed key by key with no pause, each key coming while the search of the one before scans.
        for (qsizetype length = 1; length < pattern.size(); ++length) {
            QElapsedTimer timer;
            timer.start();
            Keystroke(data, model, keys, pattern.left(length));
            nextKey << Microseconds(timer);
        }
        QElapsedTimer timer;
        timer.start();
        Keystroke(data, model, keys, pattern);
        nextKey << Microseconds(timer);
        WaitForRows(model);
        ScreenOf(model);
        firstScreen << Microseconds(timer);
    }
    timings.nextKey = Median(nextKey);
    timings.firstScreen = Median(firstScreen);

    const lookup::FilterQuery filter = lookup::MakeFilter(0, pattern, QString(), keys);
    QList<double> plain;
    for (int round = 0; round < kScanRounds; ++round) {
        QSqlQuery query(data.Connection());
        QSqlQueryModel plainModel;
        QElapsedTimer timer;
        timer.start();
        query.prepare(filter.sql);
        for (const QVariant& value : filter.values)
            query.addBindValue(value);
        query.exec();
        plainModel.setQuery(std::move(query));
        ScreenOf(plainModel);
        plain << Microseconds(timer);
    }
    timings.plain = Median(plain);
    return timings;
}

// The three timings of one action: bare SQLite, QSqlQueryModel, the lookup window's own classes.
struct Timings {
    double bare = 0;
    double plain = 0;
    double lookup = 0;
};

Timings TimeAction(const QString& path, const QStringList& inputs,
                   const std::function<Reference(const QString&)>& reference,
                   const std::function<int(common::DataControl&, lookup::GridModel&, const common::TableKeys&,
                                           const QString&)>& lookupAction)
{
    Timings timings;
    sqlite3* bare = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
    timings.bare = MedianMicroseconds(inputs, [&](const QString& typed) { return BareSqlite(bare, reference(typed)); });
    sqlite3_close(bare);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(path);
        db.open();
        QSqlQueryModel model;
        timings.plain =
            MedianMicroseconds(inputs, [&](const QString& typed) { return PlainModel(db, model, reference(typed)); });
        model.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));

    common::DataControl data(QStringLiteral("Data1"), nullptr);
    lookup::GridModel model(&data, nullptr);
    data.SetDatabaseName(path);
    data.SetRecordSource(QStringLiteral("Datum"));
    data.Refresh();
    // The window reads the file's keys once, when it opens the file.
    const common::TableKeys keys = common::ReadTableKeys(data.Connection());
    timings.lookup =
        MedianMicroseconds(inputs, [&](const QString& typed) { return lookupAction(data, model, keys, typed); });
    return timings;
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
    QStringList paths;
    const QStringList keystrokes = Keystrokes();
    std::printf("%-8s | %-33s | %-33s | %s\n", "", "keystroke: median [us]", "heading click: median [us]", "opening");
    std::printf("%-8s | %9s %13s %9s | %9s %13s %9s | %9s\n", "rows", "SQLite", "QSqlQueryModel", "lookup", "SQLite",
                "QSqlQueryModel", "lookup", "[us]");
    for (const int rows : sizes) {
        const QString path = MakeDictionary(folder.path(), rows);
        const Timings keystroke = TimeAction(path, keystrokes, KeystrokeReference, LookupKeystroke);
        const Timings heading = TimeAction(path, {QString()}, HeadingReference, LookupHeadingClick);

        common::DataControl data(QStringLiteral("Data1"), nullptr);
        lookup::GridModel model(&data, nullptr);
        data.SetDatabaseName(path);
        data.SetRecordSource(QStringLiteral("Datum"));
        QElapsedTimer opening;
        opening.start();
        data.Refresh();
        WaitForRows(model);
        ScreenOf(model);
        const double openingTime = static_cast<double>(opening.nsecsElapsed()) / 1000.0;
        std::printf("%-8d | %9.0f %13.0f %9.0f | %9.0f %13.0f %9.0f | %9.0f\n", rows, keystroke.bare, keystroke.plain,
                    keystroke.lookup, heading.bare, heading.plain, heading.lookup, openingTime);
        std::fflush(stdout);
        paths << path;
    }

    std::printf("\n%-8s | %-12s | %-40s\n", "", "pattern", "unanchored keystroke: median [us]");
    std::printf("%-8s | %-12s | %12s %14s %14s\n", "rows", "", "next key", "first screen", "QSqlQueryModel");
    for (const QString& path : paths) {
        for (const QString& pattern : {QStringLiteral("*e*e*e*e"), QStringLiteral("#")}) {
            const ScanTimings scan = TimeScan(path, pattern);
            std::printf("%-8s | %-12s | %12.0f %14.0f %14.0f\n", qPrintable(path.section(u'-', -1).section(u'.', 0, 0)),
                        qPrintable(pattern), scan.nextKey, scan.firstScreen, scan.plain);
            std::fflush(stdout);
        }
    }
    return 0;
}
