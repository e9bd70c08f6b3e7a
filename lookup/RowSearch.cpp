// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RowSearch.h"

#include "CellText.h"

#include "common/DataError.h"
#include "common/Schema.h"
#include "common/SqlFunctions.h"
#include "common/SqliteFile.h"

#include <algorithm>

#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace lookup {

namespace {

namespace schema = common::schema;

// Virtual-machine steps between two looks at whether the search is still wanted.
constexpr int kStepsBetweenChecks = 1000;
// The pauses between two tries while another program holds the file: short at first, since most
// writes are quick, then longer, so that a long import is not polled for nothing.
constexpr auto kFirstBusyPause = std::chrono::milliseconds(5);
constexpr auto kLongestBusyPause = std::chrono::milliseconds(160);

bool IsBusy(int status)
{
    return (status & 0xff) == SQLITE_BUSY;
}

bool Bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(statement, index, text.utf16(), static_cast<int>(text.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    }
}

// A cell's value; one that is only shown (`shownOnly`, a row without a key, as a saved query gives)
// is cut to what the grid keeps of it, text or not.
QVariant ValueOf(sqlite3_stmt* statement, int column, bool shownOnly)
{
    if (column < 0)
        return {};
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return {};
    if (type == SQLITE_INTEGER)
        return sqlite3_column_int64(statement, column);
    if (type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, column);
    if (type == SQLITE_BLOB && !(shownOnly && sqlite3_column_bytes(statement, column) > kMaxShownCell)) {
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    }
    if (!shownOnly) {
        // The file keeps UTF-8: one conversion, straight into the string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
    return ShownCell(QStringView(text, sqlite3_column_bytes16(statement, column) / static_cast<int>(sizeof(char16_t))));
}

int ColumnIndex(sqlite3_stmt* statement, const char* name)
{
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (qstricmp(sqlite3_column_name(statement, column), name) == 0)
            return column;
    }
    return -1;
}

}  // namespace

// The thread and its state. Members marked "guarded" are shared with the window's thread under mutex_;
// the reading state belongs to the search thread alone.
class RowSearch::Worker {
public:
    explicit Worker(RowSearch& owner) : owner_(owner), thread_([this] { Run(); }) {}

    ~Worker()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            Halt();
        }
        changed_.notify_all();
        thread_.join();
    }

    // `first`: the rows read already, if any.
    quint64 Start(const QString& path, const QString& sql, const QVariantList& values, int count,
                  const std::optional<FoundRows>& first)
    {
        quint64 search = 0;
        bool wake = true;
        {
            const std::lock_guard lock(mutex_);
            search = ++current_;
            Request request{search, path, sql, values, {}, 0};
            if (first) {
                for (const FoundRow& row : first->rows) {
                    if (first->keyed)
                        request.delivered.insert(row.key);
                    else
                        ++request.deliveredWithoutKey;
                }
            }
            if (first && first->atEnd)
                next_.reset();
            else
                next_ = std::move(request);
            wanted_ = first ? 0 : count;
            Halt();
            // Rows read already leave the thread nothing to do until more are asked for: an idle
            // thread is not woken, which would cost the keystroke a hand-off.
            wake = !idle_ || !first;
        }
        if (wake)
            changed_.notify_all();
        return search;
    }

    void More(quint64 search, int count)
    {
        {
            const std::lock_guard lock(mutex_);
            if (search != current_)
                return;
            wanted_ += count;
        }
        changed_.notify_all();
    }

    void Stop()
    {
        bool wake = true;
        {
            const std::lock_guard lock(mutex_);
            ++current_;
            next_.reset();
            wanted_ = 0;
            Halt();
            wake = !idle_;
        }
        if (wake)
            changed_.notify_all();
    }

    void Pause()
    {
        std::unique_lock lock(mutex_);
        ++pauses_;
        Halt();
        changed_.notify_all();
        changed_.wait(lock, [this] { return !reading_; });
    }

    bool Paused()
    {
        const std::lock_guard lock(mutex_);
        return pauses_ > 0;
    }

    void Resume()
    {
        {
            const std::lock_guard lock(mutex_);
            --pauses_;
        }
        changed_.notify_all();
    }

private:
    struct Request {
        quint64 search = 0;
        QString path;
        QString sql;
        QVariantList values;
        QSet<qint64> delivered;  // by the one who started the search
        qint64 deliveredWithoutKey = 0;
    };

    // What the search thread reads: its connection, the search's statement and what it delivered.
    struct Reading {
        Request request;
        std::unique_ptr<common::SqliteFile> file;
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        int keyColumn = -1;
        int valueColumns[2] = {-1, -1};
        bool fromStart = true;  // the statement has not been stepped since it was prepared or reset
        QSet<qint64> delivered;
        qint64 deliveredWithoutKey = 0;
        bool atEnd = true;
        bool waiting = false;  // the file is held by another program, and the owner has been told
        std::chrono::milliseconds busyPause = kFirstBusyPause;
    };

    enum class Outcome { Read, Halted, Busy, Failed };

    // Under mutex_: stops the statement being stepped. sqlite3_interrupt is forgotten by a statement
    // that begins after it, so the progress handler also looks at halt_.
    void Halt()
    {
        halt_ = true;
        if (handle_)
            sqlite3_interrupt(handle_);
    }

    bool HasWork(const Reading& reading) const
    {
        if (stopping_)
            return true;
        if (reading_ && reading.statement && (pauses_ > 0 || reading.request.search != current_))
            return true;
        if (pauses_ > 0)
            return false;
        return next_ || (reading.request.search == current_ && wanted_ > 0 && !reading.atEnd);
    }

    void Run()
    {
        Reading reading;
        std::unique_lock lock(mutex_);
        for (;;) {
            idle_ = true;
            changed_.wait(lock, [&] { return HasWork(reading); });
            idle_ = false;
            if (stopping_)
                break;
            if (pauses_ > 0 || reading.request.search != current_) {
                CloseStatement(reading);
                if (pauses_ > 0 || !next_)
                    continue;
            }
            if (next_) {
                CloseStatement(reading);
                reading.request = *std::exchange(next_, std::nullopt);
                reading.delivered = std::exchange(reading.request.delivered, {});
                reading.deliveredWithoutKey = reading.request.deliveredWithoutKey;
                reading.atEnd = false;
                reading.waiting = false;
                reading.busyPause = kFirstBusyPause;
                continue;
            }
            halt_ = false;
            reading_ = true;
            const int count = wanted_;
            lock.unlock();
            FoundRows found;
            QString failure;
            const Outcome outcome = ReadBlock(reading, count, found, failure);
            lock.lock();
            if (outcome == Outcome::Halted || reading.request.search != current_) {
                CloseStatement(reading);
                continue;
            }
            if (outcome == Outcome::Busy) {
                WaitWhileBusy(reading, lock);
                continue;
            }
            if (outcome == Outcome::Failed) {
                reading.atEnd = true;
                const bool statementFailed = reading.db && reading.file;
                const QString reason = statementFailed ? QString::fromUtf8(sqlite3_errmsg(reading.db)) : QString();
                const bool busy = statementFailed && IsBusy(sqlite3_errcode(reading.db));
                CloseStatement(reading);
                Deliver([this, search = reading.request.search, failure, reason, busy] {
                    emit owner_.Failed(search, failure, reason, busy);
                });
                continue;
            }
            for (const FoundRow& row : found.rows) {
                if (found.keyed)
                    reading.delivered.insert(row.key);
                else
                    ++reading.deliveredWithoutKey;
            }
            wanted_ -= static_cast<int>(found.rows.size());
            reading.atEnd = found.atEnd;
            reading.waiting = false;
            reading.busyPause = kFirstBusyPause;
            // A statement left in the middle of its rows keeps a read transaction open, and with it every
            // other program from writing the file: it goes on only while more rows are already wanted.
            if (found.atEnd)
                CloseStatement(reading);
            else if (wanted_ <= 0)
                ResetStatement(reading);
            Deliver([this, search = reading.request.search, found] { emit owner_.Found(search, found); });
        }
        CloseStatement(reading);
        handle_ = nullptr;
        lock.unlock();
        reading.file.reset();
    }

    // Emits on the owner's thread: its receivers never run here, whatever the connection.
    template <typename Emit>
    void Deliver(Emit emitter)
    {
        QMetaObject::invokeMethod(&owner_, std::move(emitter), Qt::QueuedConnection);
    }

    // Under mutex_.
    void CloseStatement(Reading& reading)
    {
        sqlite3_finalize(reading.statement);
        reading.statement = nullptr;
        reading_ = false;
        changed_.notify_all();
    }

    // Under mutex_: lets go of the file but keeps the statement prepared, to read on from its start.
    void ResetStatement(Reading& reading)
    {
        if (reading.statement) {
            sqlite3_reset(reading.statement);
            reading.fromStart = true;
        }
        reading_ = false;
        changed_.notify_all();
    }

    // Under mutex_, which it lets go while it waits: holds nothing of the file, tells the owner once,
    // and pauses until the next try or until the search is no longer wanted.
    void WaitWhileBusy(Reading& reading, std::unique_lock<std::mutex>& lock)
    {
        ResetStatement(reading);
        const quint64 search = reading.request.search;
        if (!reading.waiting) {
            reading.waiting = true;
            Deliver([this, search] { emit owner_.Waiting(search); });
        }
        changed_.wait_for(lock, reading.busyPause,
                          [&] { return stopping_ || pauses_ > 0 || next_ || search != current_; });
        reading.busyPause = std::min(reading.busyPause * 2, kLongestBusyPause);
    }

    // Reads up to `count` rows not delivered yet, opening the file and the statement as needed.
    Outcome ReadBlock(Reading& reading, int count, FoundRows& found, QString& failure)
    {
        try {
            if (!reading.file || reading.file->Path() != reading.request.path)
                Open(reading);
        } catch (const common::DataError& error) {
            failure = error.message();
            return Outcome::Failed;
        }
        if (!reading.statement && !Prepare(reading)) {
            if (IsBusy(sqlite3_errcode(reading.db)))
                return Outcome::Busy;
            failure = ReadFailure(reading);
            return Outcome::Failed;
        }
        found.keyed = reading.keyColumn >= 0;
        for (int column = 0; column < 2; ++column)
            found.lacks[column] = reading.valueColumns[column] < 0;
        // Read again from its start, the statement passes over the rows delivered before.
        qint64 toSkip = found.keyed || !reading.fromStart ? 0 : reading.deliveredWithoutKey;
        while (found.rows.size() < count) {
            const int status = sqlite3_step(reading.statement);
            reading.fromStart = false;
            if (status == SQLITE_DONE) {
                found.atEnd = true;
                break;
            }
            if (status == SQLITE_INTERRUPT)
                return Outcome::Halted;
            if (IsBusy(status))
                return Outcome::Busy;
            if (status != SQLITE_ROW) {
                failure = ReadFailure(reading);
                return Outcome::Failed;
            }
            FoundRow row;
            row.key = found.keyed ? sqlite3_column_int64(reading.statement, reading.keyColumn) : -1;
            if (found.keyed ? reading.delivered.contains(row.key) : toSkip-- > 0)
                continue;
            for (int column = 0; column < 2; ++column)
                row.values[column] = ValueOf(reading.statement, reading.valueColumns[column], !found.keyed);
            found.rows.append(row);
        }
        return Outcome::Read;
    }

    void Open(Reading& reading)
    {
        {
            const std::lock_guard lock(mutex_);
            handle_ = nullptr;
        }
        reading.file.reset();
        reading.db = nullptr;
        auto file = std::make_unique<common::SqliteFile>(reading.request.path, common::FileAccess::ReadWithoutWaiting,
                                                         QStringLiteral("RowSearch"), &common::SlovakFileWording);
        sqlite3* db = common::HandleOf(file->Db());
        if (!db)
            file->Fail(common::FileProblem::Kind::CannotOpen, QString(), QString());
        sqlite3_progress_handler(db, kStepsBetweenChecks, &Worker::Progress, this);
        // No waiting inside SQLite: a busy file is waited for by the search's own loop.
        sqlite3_busy_handler(db, nullptr, nullptr);
        reading.file = std::move(file);
        reading.db = db;
        const std::lock_guard lock(mutex_);
        handle_ = db;
    }

    bool Prepare(Reading& reading)
    {
        reading.fromStart = true;
        const QByteArray sql = reading.request.sql.toUtf8();
        if (sqlite3_prepare_v2(reading.db, sql.constData(), static_cast<int>(sql.size()), &reading.statement, nullptr)
            != SQLITE_OK)
            return false;
        for (int i = 0; i < reading.request.values.size(); ++i) {
            if (!Bind(reading.statement, i + 1, reading.request.values[i]))
                return false;
        }
        reading.keyColumn = ColumnIndex(reading.statement, schema::kRowKeyColumn);
        reading.valueColumns[0] = ColumnIndex(reading.statement, schema::kSlovakColumn);
        reading.valueColumns[1] = ColumnIndex(reading.statement, schema::kEnglishColumn);
        return true;
    }

    // In the record source's words, as every failure of the file is.
    static QString ReadFailure(const Reading& reading)
    {
        using Kind = common::FileProblem::Kind;
        return common::SlovakFileWording({IsBusy(sqlite3_errcode(reading.db)) ? Kind::Busy : Kind::CannotRead,
                                          reading.request.path, QString(),
                                          QString::fromUtf8(sqlite3_errmsg(reading.db))});
    }

    static int Progress(void* worker) { return static_cast<Worker*>(worker)->halt_ ? 1 : 0; }

    RowSearch& owner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> halt_ = false;  // the statement being stepped is no longer wanted
    // Guarded.
    std::optional<Request> next_;
    quint64 current_ = 0;  // the latest search
    int wanted_ = 0;       // rows of the latest search asked for and not delivered
    int pauses_ = 0;
    bool stopping_ = false;
    bool reading_ = false;  // the search thread may have a statement open
    bool idle_ = false;     // the search thread waits for work, in no read transaction
    sqlite3* handle_ = nullptr;
    std::thread thread_;  // last: it starts once everything else is there
};

// The first rows of a search read on the calling thread, where that costs less than handing the
// statement to the search thread: a read that would wait for another program, or that takes longer
// than a few times a hand-off (a scan), gives up at once and leaves the rows to the thread.
class RowSearch::QuickRead {
public:
    ~QuickRead() { Close(); }

    std::optional<FoundRows> Read(const QString& path, const QString& sql, const QVariantList& values, int count)
    {
        if (!Open(path))
            return std::nullopt;
        deadline_ = std::chrono::steady_clock::now() + kTimeBudget;
        looks_ = 0;
        sqlite3_stmt* statement = Prepared(sql);
        if (!statement)
            return std::nullopt;
        bool bound = true;
        for (int i = 0; i < values.size() && bound; ++i)
            bound = Bind(statement, i + 1, values[i]);
        FoundRows found;
        found.rows.reserve(count);
        const int keyColumn = ColumnIndex(statement, schema::kRowKeyColumn);
        const int valueColumns[2] = {ColumnIndex(statement, schema::kSlovakColumn),
                                     ColumnIndex(statement, schema::kEnglishColumn)};
        found.keyed = keyColumn >= 0;
        for (int column = 0; column < 2; ++column)
            found.lacks[column] = valueColumns[column] < 0;
        int status = SQLITE_ROW;
        while (bound && found.rows.size() < count && (status = sqlite3_step(statement)) == SQLITE_ROW) {
            FoundRow row;
            row.key = found.keyed ? sqlite3_column_int64(statement, keyColumn) : -1;
            for (int column = 0; column < 2; ++column)
                row.values[column] = ValueOf(statement, valueColumns[column], !found.keyed);
            found.rows.append(row);
        }
        found.atEnd = status == SQLITE_DONE;
        // Holds no read transaction once the rows are read.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (!bound || (status != SQLITE_ROW && status != SQLITE_DONE))
            return std::nullopt;  // busy, a scan, or a failure the thread will word
        return found;
    }

private:
    // A read gives up once it has taken this many virtual-machine steps and this long: an indexed
    // range's first screen takes a few hundred steps and a few tens of microseconds, and a slow
    // machine does not make it give up.
    static constexpr int kStepsBetweenLooks = 100;
    static constexpr int kLooksBeforeGivingUp = 20;
    static constexpr auto kTimeBudget = std::chrono::microseconds(300);
    static constexpr int kCachedStatements = 8;

    bool Open(const QString& path)
    {
        if (file_ && file_->Path() == path)
            return true;
        Close();
        try {
            file_ = std::make_unique<common::SqliteFile>(path, common::FileAccess::ReadWithoutWaiting,
                                                         QStringLiteral("QuickRead"), &common::SlovakFileWording);
        } catch (const common::DataError&) {
            return false;  // the thread reports it
        }
        db_ = common::HandleOf(file_->Db());
        if (!db_) {
            file_.reset();
            return false;
        }
        // No waiting for another program, and no scan: either ends the statement at once.
        sqlite3_busy_handler(db_, nullptr, nullptr);
        sqlite3_progress_handler(db_, kStepsBetweenLooks, &QuickRead::OutOfTime, this);
        return true;
    }

    void Close()
    {
        for (sqlite3_stmt* statement : std::as_const(statements_))
            sqlite3_finalize(statement);
        statements_.clear();
        order_.clear();
        db_ = nullptr;
        file_.reset();
    }

    // Keystrokes of one kind run one statement with other values: each is prepared once.
    sqlite3_stmt* Prepared(const QString& sql)
    {
        if (sqlite3_stmt* statement = statements_.value(sql))
            return statement;
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &statement, nullptr)
            != SQLITE_OK) {
            sqlite3_finalize(statement);
            return nullptr;
        }
        if (order_.size() >= kCachedStatements)
            sqlite3_finalize(statements_.take(order_.takeFirst()));
        statements_.insert(sql, statement);
        order_.append(sql);
        return statement;
    }

    static int OutOfTime(void* quick)
    {
        auto* self = static_cast<QuickRead*>(quick);
        return ++self->looks_ > kLooksBeforeGivingUp && std::chrono::steady_clock::now() > self->deadline_ ? 1 : 0;
    }

    std::unique_ptr<common::SqliteFile> file_;
    sqlite3* db_ = nullptr;
    std::chrono::steady_clock::time_point deadline_;
    int looks_ = 0;
    QHash<QString, sqlite3_stmt*> statements_;
    QStringList order_;  // oldest first
};

RowSearch::RowSearch(QObject* parent)
    : QObject(parent), quick_(std::make_unique<QuickRead>()), worker_(std::make_unique<Worker>(*this))
{}

RowSearch::~RowSearch() = default;

quint64 RowSearch::Start(const QString& path, const QString& sql, const QVariantList& values, int count,
                         std::optional<FoundRows>* firstRows)
{
    std::optional<FoundRows> first;
    // While paused, the file is left alone here too.
    if (firstRows && !worker_->Paused())
        first = quick_->Read(path, sql, values, count);
    const quint64 search = worker_->Start(path, sql, values, count, first);
    if (firstRows)
        *firstRows = std::move(first);
    return search;
}

void RowSearch::More(quint64 search, int count)
{
    worker_->More(search, count);
}

void RowSearch::Stop()
{
    worker_->Stop();
}

RowSearch::Pause::Pause(RowSearch& search) : search_(search)
{
    search_.worker_->Pause();
}

RowSearch::Pause::~Pause()
{
    search_.worker_->Resume();
}

}  // namespace lookup
