// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RowSearch.h"

#include "CellText.h"

#include "common/DataControl.h"
#include "common/Schema.h"
#include "common/SqliteFile.h"

#include <QSet>
#include <QSqlDriver>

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
// How long a read waits for another program that holds the file, as the window's own connection does.
constexpr auto kBusyWait = std::chrono::milliseconds(10);
constexpr int kBusyTries = 300;

sqlite3* HandleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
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
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
    const QStringView view(text, sqlite3_column_bytes16(statement, column) / static_cast<int>(sizeof(char16_t)));
    return shownOnly ? ShownCell(view) : view.toString();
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

    quint64 Start(const QString& path, const QString& sql, const QVariantList& values, int count)
    {
        quint64 search = 0;
        {
            const std::lock_guard lock(mutex_);
            search = ++current_;
            next_ = Request{search, path, sql, values};
            wanted_ = count;
            Halt();
        }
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
        {
            const std::lock_guard lock(mutex_);
            ++current_;
            next_.reset();
            wanted_ = 0;
            Halt();
        }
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
    };

    // What the search thread reads: its connection, the search's statement and what it delivered.
    struct Reading {
        Request request;
        std::unique_ptr<common::SqliteFile> file;
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        int keyColumn = -1;
        int valueColumns[2] = {-1, -1};
        QSet<qint64> delivered;
        qint64 deliveredWithoutKey = 0;
        bool atEnd = true;
    };

    enum class Outcome { Read, Halted, Failed };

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
            changed_.wait(lock, [&] { return HasWork(reading); });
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
                reading.delivered.clear();
                reading.deliveredWithoutKey = 0;
                reading.atEnd = false;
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
            if (outcome == Outcome::Failed) {
                reading.atEnd = true;
                CloseStatement(reading);
                Deliver([this, search = reading.request.search, failure] { emit owner_.Failed(search, failure); });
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
            // A statement left open keeps other programs from writing the file: only while rows are wanted.
            if (found.atEnd)
                CloseStatement(reading);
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
            failure = ReadFailure(reading);
            return Outcome::Failed;
        }
        found.keyed = reading.keyColumn >= 0;
        for (int column = 0; column < 2; ++column)
            found.lacks[column] = reading.valueColumns[column] < 0;
        qint64 toSkip = found.keyed ? 0 : reading.deliveredWithoutKey;
        while (found.rows.size() < count) {
            const int status = sqlite3_step(reading.statement);
            if (status == SQLITE_DONE) {
                found.atEnd = true;
                break;
            }
            if (status == SQLITE_INTERRUPT)
                return Outcome::Halted;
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
        auto file = std::make_unique<common::SqliteFile>(reading.request.path, common::FileAccess::Read,
                                                         QStringLiteral("RowSearch"), &common::SlovakFileWording);
        sqlite3* db = HandleOf(file->Db());
        if (!db)
            file->Fail(common::FileProblem::Kind::CannotOpen, QString(), QString());
        sqlite3_progress_handler(db, kStepsBetweenChecks, &Worker::Progress, this);
        sqlite3_busy_handler(db, &Worker::Busy, this);
        reading.file = std::move(file);
        reading.db = db;
        const std::lock_guard lock(mutex_);
        handle_ = db;
    }

    bool Prepare(Reading& reading)
    {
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

    static QString ReadFailure(const Reading& reading)
    {
        return QStringLiteral("Súbor „%1“ sa nedá čítať: %2")
            .arg(reading.request.path, QString::fromUtf8(sqlite3_errmsg(reading.db)));
    }

    static int Progress(void* worker) { return static_cast<Worker*>(worker)->halt_ ? 1 : 0; }

    static int Busy(void* worker, int tries)
    {
        if (static_cast<Worker*>(worker)->halt_ || tries >= kBusyTries)
            return 0;
        std::this_thread::sleep_for(kBusyWait);
        return 1;
    }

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
    sqlite3* handle_ = nullptr;
    std::thread thread_;  // last: it starts once everything else is there
};

RowSearch::RowSearch(QObject* parent) : QObject(parent), worker_(std::make_unique<Worker>(*this)) {}

RowSearch::~RowSearch() = default;

quint64 RowSearch::Start(const QString& path, const QString& sql, const QVariantList& values, int count)
{
    return worker_->Start(path, sql, values, count);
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
