// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <memory>
#include <optional>

namespace lookup {

// One row a search found: its base-table key (-1 when the statement has none) and its Cesky and
// Anglicky values.
struct FoundRow {
    qint64 key = -1;
    std::array<QVariant, 2> values;
};

// A block of rows a search found, in the statement's order.
struct FoundRows {
    QList<FoundRow> rows;
    bool keyed = false;                          // the statement carries the rows' keys
    std::array<bool, 2> lacks = {false, false};  // the statement has no Cesky, or no Anglicky column
    bool atEnd = false;                          // the statement has no rows after these
};

// Runs the grid's statements on a thread and a read-only connection of their own, so that a scan of
// every row never holds up typing or painting. Rows are read only as far as they are asked for; a
// newer search interrupts the one still running, which never delivers again. Between two blocks the
// search holds no statement and no read transaction open, so other programs can write the file while
// the grid shows it; asked for more, it reads on after the rows it has delivered. A file that another
// program holds is waited for here, with a growing pause, and never fails the search. Used from one
// thread.
class RowSearch : public QObject {
    Q_OBJECT

public:
    explicit RowSearch(QObject* parent = nullptr);
    ~RowSearch() override;

    // Starts finding the first `count` rows of `sql` with `values` bound, in the database file at
    // `path`; returns the search's number, which its deliveries carry. Given `firstRows`, rows that
    // can be read at once (an indexed range, the file free) are read here and put there, without
    // waiting for the thread; then nothing of them is delivered, and More reads on after them.
    quint64 Start(const QString& path, const QString& sql, const QVariantList& values, int count,
                  std::optional<FoundRows>* firstRows = nullptr);
    // Asks the search for `count` rows after those delivered.
    void More(quint64 search, int count);
    // Ends the current search; nothing is delivered until the next Start.
    void Stop();

    // While a Pause lives the search holds no statement open, so that the file can be written through
    // another connection; then it reads on, leaving out the rows it has delivered already.
    class Pause {
    public:
        explicit Pause(RowSearch& search);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        RowSearch& search_;
    };

signals:
    // Delivered on the thread that started the search.
    void Found(quint64 search, const lookup::FoundRows& found);
    // Another program holds the file: the search waits for it and reads on by itself once it is free.
    void Waiting(quint64 search);
    // `reason` is SQLite's words where the file opened and a statement over it failed (`busy`: the
    // file was held), for the record source to word; else empty, and `message` says it all.
    void Failed(quint64 search, const QString& message, const QString& reason, bool busy);

private:
    class Worker;
    class QuickRead;
    std::unique_ptr<QuickRead> quick_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace lookup
