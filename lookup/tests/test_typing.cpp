// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"

#include "common/LikePattern.h"
#include "common/SqlFunctions.h"
#include "lookup/DataGrid.h"
#include "lookup/RowSearch.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <optional>

using namespace lookupfixture;

namespace {

const QString kDictionaryFile = QStringLiteral("data/Slovnik.slo");
constexpr int kWords = 3000;

// Enough rows for a search to take several blocks; some begin with a digit, some have no Slovak word.
QList<Pair> Words()
{
    QList<Pair> words;
    for (int i = 0; i < kWords; ++i) {
        const QVariant slovak = i % 97 == 0 ? QVariant()
            : i % 7 == 0                    ? QVariant(QStringLiteral("%1 slov").arg(i))
                                            : QVariant(QStringLiteral("slovo %1 mesto").arg(i));
        words << Pair{slovak, QStringLiteral("word %1").arg(i)};
    }
    return words;
}

// The Slovak words the filter on the first box shows for the typed text, the second box empty: with
// nothing typed, the whole table.
QStringList Matching(const QString& typed)
{
    const common::LikePattern pattern(typed + u'*');
    QStringList texts;
    for (const Pair& pair : Words()) {
        if (typed.trimmed().isEmpty() || pattern.Matches(pair.slovak))
            texts << pair.slovak.toString();
    }
    return Sorted(texts);
}

const QString kGridCaption = QStringLiteral("Angličtina");
const QString kWaitingCaption = QStringLiteral("Angličtina – súbor práve používa iný program, čakám");
const QString kBusy = QStringLiteral("súbor práve používa iný program");
// A search with a few rows, all read at once: the grid's places stay as they are while it is edited.
const QString kFewRows = QStringLiteral("slovo 123");

// Half the three seconds a busy wait on the window's thread would cost: a loaded test machine (both cores
// taken by other programs, the sanitizers on) stalls the thread for a few hundred milliseconds at most.
constexpr qint64 kLongestStallMs = 1500;
// The search retries on its own after another program lets go of the file; on a quiet machine the rows
// come within its longest pause, and this bound only leaves room for a loaded one.
constexpr int kRowsAfterReleaseMs = 10000;

// Counts the statements a connection runs while it lives.
class StatementCounter {
public:
    explicit StatementCounter(const QSqlDatabase& db)
        : db_(*static_cast<sqlite3* const*>(db.driver()->handle().constData()))
    {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementCounter::Count, this);
    }
    ~StatementCounter() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    const QStringList& Statements() const { return statements_; }

private:
    static int Count(unsigned, void* counter, void*, void* sql)
    {
        static_cast<StatementCounter*>(counter)->statements_ << QString::fromUtf8(static_cast<const char*>(sql));
        return 0;
    }

    sqlite3* db_;
    QStringList statements_;
};

// The longest time between two turns of the event loop while it lives.
class StallMeter {
public:
    StallMeter()
    {
        ticks_.setInterval(5);
        QObject::connect(&ticks_, &QTimer::timeout, [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
        sinceTick_.start();
        ticks_.start();
    }
    qint64 LongestMs() const { return std::max(longest_, sinceTick_.elapsed()); }

private:
    QTimer ticks_;
    QElapsedTimer sinceTick_;
    qint64 longest_ = 0;
};

// How the user leaves a cell typed into: Enter writes its row, as does a click on another row; Escape
// cancels what was typed.
enum class Leave { Enter, OtherRow, Escape };

// Types `text` over a cell's value as a user does, then leaves the cell.
void EditCell(QTableView* grid, const QModelIndex& cell, const QString& text, Leave leave)
{
    grid->scrollTo(cell);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit* editor = nullptr;
    // Editors closed before are hidden, and deleted only later.
    for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>()) {
        if (!open->isHidden())
            editor = open;
    }
    QVERIFY(editor);
    editor->selectAll();
    editor->del();
    Type(editor, text);
    if (leave != Leave::OtherRow) {
        QTest::keyClick(editor, leave == Leave::Enter ? Qt::Key_Return : Qt::Key_Escape);
    } else {
        const int other = cell.row() == 0 ? 1 : cell.row() - 1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell.siblingAtRow(other)).center());
    }
    QCoreApplication::processEvents();  // the delegate commits and closes the editor a moment later
}

QStringList RowTexts(const QAbstractItemModel* model, int row)
{
    return {model->index(row, 0).data().toString(), model->index(row, 1).data().toString()};
}

}  // namespace

// Typing into the lookup window while its grid's rows are still being looked for.
class TestTyping : public lookupfixture::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        StartWith(kDictionaryFile, files::FileKind::Dictionary, Words());
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        model_ = ModelOf(window_);
    }

    void cleanup() { Finish(); }

    // Keys typed faster than the rows come, or each after its rows: the grid only ever shows rows of
    // the text in the box, and at last all of them.
    void latestTextWins_data()
    {
        QTest::addColumn<QStringList>("keys");  // "\b" erases
        QTest::addColumn<bool>("waitEachTime");
        const QStringList keys{"*",  "e",  "*", "9", "\b", "\b", "\b", "\b", "#", "#",
                               "\b", "\b", "s", "l", "o",  "v",  "o",  " ",  "1"};
        QTest::newRow("faster than the rows") << keys << false;
        QTest::newRow("after the rows") << keys << true;
    }

    void latestTextWins()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, waitEachTime);
        QLineEdit* box = SearchBox(window_, 0);
        QAbstractItemModelTester tester(model_, QAbstractItemModelTester::FailureReportingMode::QtTest);
        int checkedRows = 0;
        connect(model_, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex&, int first, int last) {
            const common::LikePattern shown(box->text() + u'*');
            for (int row = first; row <= last; ++row) {
                if (model_->IsNewRowLine(row))
                    continue;
                const QString slovak = model_->index(row, 0).data().toString();
                QVERIFY2(shown.Matches(slovak), qPrintable(slovak + QStringLiteral(" under ") + box->text()));
                ++checkedRows;
            }
        });
        for (const QString& key : keys) {
            if (key == QLatin1String("\b"))
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                Type(box, key);
            if (waitEachTime) {
                WaitForRows(window_);
                QCOMPARE(Sorted(ColumnTexts(window_, 0)), Matching(box->text()));
            }
        }
        QCOMPARE(box->text(), QStringLiteral("slovo 1"));
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Matching(box->text()));
        QVERIFY(checkedRows >= Matching(box->text()).size());
    }

    // The caption bar says while the rows are still being looked for, and no more once they come.
    void captionSaysWhileLooking()
    {
        auto* grid = window_->findChild<lookup::DataGrid*>(QStringLiteral("DBGrid1"));
        WaitForRows(window_);
        QCOMPARE(grid->Caption(), QStringLiteral("Angličtina"));
        {
            const lookup::RowSearch::Pause stillLooking(model_->Search());
            Type(SearchBox(window_, 0), QStringLiteral("*9"));
            QVERIFY(model_->IsSearching());
            QTRY_COMPARE(grid->Caption(), QStringLiteral("Angličtina – hľadám…"));
        }
        WaitForRows(window_);
        QCOMPARE(grid->Caption(), QStringLiteral("Angličtina"));
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Matching(QStringLiteral("*9")));
    }

    // An edit written while a search still has rows to read reaches the file at once; a row added
    // and not written yet stays, last, through the rows that come after it, and is written at the end.
    void editsWhileSearching()
    {
        testsupport::ModalAnswerer answerer;
        Type(SearchBox(window_, 0), QStringLiteral("*1"));
        WaitForRows(window_);
        const int firstBlock = model_->rowCount() - 1;
        QVERIFY(model_->canFetchMore(QModelIndex()));  // the search has more to read

        const QString edited = model_->index(0, 0).data().toString();
        QVERIFY(model_->setData(model_->index(0, 1), QStringLiteral("zmenené")));
        QVERIFY(model_->submit());
        QVERIFY(FileRows(kDictionaryFile).contains(QStringList{edited, QStringLiteral("zmenené")}));

        QVERIFY(model_->setData(model_->index(firstBlock, 0), QStringLiteral("nové 1")));
        QVERIFY(model_->HasPendingEdits());
        QStringList shown = ColumnTexts(window_, 0);
        QCOMPARE(shown.last(), QStringLiteral("nové 1"));
        shown.removeLast();
        QCOMPARE(Sorted(shown), Matching(QStringLiteral("*1")));
        QVERIFY(model_->HasPendingEdits());

        window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
        QCOMPARE(FileRows(kDictionaryFile).size(), kWords + 1);
        QCOMPARE(FileRows(kDictionaryFile).last(), (QStringList{"nové 1", "<Null>"}));
        QVERIFY(answerer.Messages().isEmpty());
    }

    // Keys typed, and then a heading clicked, while the file is free or while another program holds it
    // locked: the window's own connection runs no statement (so none of its statements can wait for the
    // lock), the window never stalls, the caption bar says the file is busy, and the rows of the last
    // text come by themselves soon after the file is let go.
    void typingNeverWaitsForTheFile_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("file free") << false;
        QTest::newRow("file held by another program") << true;
    }

    void typingNeverWaitsForTheFile()
    {
        QFETCH(bool, held);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        auto* grid = window_->findChild<lookup::DataGrid*>(QStringLiteral("DBGrid1"));
        auto* data = window_->findChild<common::DataControl*>(QStringLiteral("Data1"));
        WaitForRows(window_);
        QLineEdit* box = SearchBox(window_, 0);
        std::optional<testsupport::LockedFile> lock;
        if (held)
            lock.emplace(kDictionaryFile);
        const StatementCounter statements(data->Connection());
        const StallMeter stalls;
        for (const QChar key : QStringLiteral("slovo 1")) {
            Type(box, key);
            if (held)
                QTRY_COMPARE(grid->Caption(), kWaitingCaption);
            else
                WaitForRows(window_);
        }
        QVERIFY2(statements.Statements().isEmpty(), qPrintable(statements.Statements().join(u'\n')));
        QVERIFY2(stalls.LongestMs() < kLongestStallMs, qPrintable(QString::number(stalls.LongestMs())));
        if (held) {
            QVERIFY(model_->IsSearching());
            lock.reset();
            QTRY_VERIFY_WITH_TIMEOUT(!model_->IsSearching(), kRowsAfterReleaseMs);
        }
        QCOMPARE(grid->Caption(), kGridCaption);
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Matching(QStringLiteral("slovo 1")));

        if (held)
            lock.emplace(kDictionaryFile);
        ClickHeading(window_, 1);
        if (held) {
            QTRY_COMPARE(grid->Caption(), kWaitingCaption);
            lock.reset();
            QTRY_VERIFY_WITH_TIMEOUT(!model_->IsSearching(), kRowsAfterReleaseMs);
        }
        QCOMPARE(grid->Caption(), kGridCaption);
        QCOMPARE(ColumnTexts(window_, 1).size(), kWords);
        QVERIFY2(statements.Statements().isEmpty(), qPrintable(statements.Statements().join(u'\n')));
        QVERIFY2(stalls.LongestMs() < kLongestStallMs, qPrintable(QString::number(stalls.LongestMs())));
    }

    // Edits written while another program holds the file: the window never waits for it, nothing is
    // reported, the caption bar says the file is busy, and typing goes on; once the file is let go, the
    // edits reach it by themselves and the caption bar is as before.
    void editsNeverWaitForTheFile_data()
    {
        QTest::addColumn<bool>("newRow");  // else a cell of a row the file holds
        QTest::addColumn<bool>("enter");   // else another row is clicked
        QTest::newRow("edited cell, Enter") << false << true;
        QTest::newRow("edited cell, another row clicked") << false << false;
        QTest::newRow("new row, Enter") << true << true;
        QTest::newRow("new row, another row clicked") << true << false;
    }

    void editsNeverWaitForTheFile()
    {
        QFETCH(bool, newRow);
        QFETCH(bool, enter);
        const Leave leave = enter ? Leave::Enter : Leave::OtherRow;
        auto* grid = window_->findChild<lookup::DataGrid*>(QStringLiteral("DBGrid1"));
        testsupport::ModalAnswerer answerer;
        QVERIFY(ShowFewRows());
        const int newLine = model_->rowCount() - 1;
        QVERIFY(model_->IsNewRowLine(newLine));
        const QString firstSlovak = model_->index(0, 0).data().toString();
        const QStringList other = RowTexts(model_, 2);
        const QStringList edited = newRow ? QStringList{"nové slovo", "<Null>"} : QStringList{firstSlovak, "zmenené"};
        const int rows = FileRows(kDictionaryFile).size();

        std::optional<testsupport::LockedFile> lock(std::in_place, kDictionaryFile);
        QSignalSpy waiting(model_, &lookup::GridModel::WaitingForFile);
        const StallMeter stalls;
        if (newRow)
            EditCell(grid, model_->index(newLine, 0), edited[0], leave);
        else
            EditCell(grid, model_->index(0, 1), edited[1], leave);
        QCOMPARE(grid->Caption(), kWaitingCaption);
        QVERIFY(model_->HasPendingEdits());
        const QModelIndex editedCell = model_->index(newRow ? newLine : 0, newRow ? 0 : 1);
        QCOMPARE(editedCell.data().toString(), edited[newRow ? 0 : 1]);
        // Typing goes on: another row is edited and waits too, while the first is tried again and again;
        // an edit cancelled in a third row cancels only that.
        EditCell(grid, model_->index(2, 1), QStringLiteral("druhé"), Leave::Enter);
        QCOMPARE(RowTexts(model_, 2), (QStringList{other[0], "druhé"}));
        const QStringList third = RowTexts(model_, 3);
        EditCell(grid, model_->index(3, 1), QStringLiteral("zrušené"), Leave::Escape);
        QCOMPARE(RowTexts(model_, 3), third);
        QCOMPARE(RowTexts(model_, 2), (QStringList{other[0], "druhé"}));
        QCOMPARE(editedCell.data().toString(), edited[newRow ? 0 : 1]);
        QTRY_VERIFY(waiting.count() >= 5);
        QCOMPARE(grid->Caption(), kWaitingCaption);
        QVERIFY(model_->HasPendingEdits());
        QVERIFY2(stalls.LongestMs() < kLongestStallMs, qPrintable(QString::number(stalls.LongestMs())));
        QVERIFY2(answerer.seen.isEmpty(), qPrintable(answerer.Messages().join(u'|')));

        lock.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!model_->HasPendingEdits(), kRowsAfterReleaseMs);
        QCOMPARE(grid->Caption(), kGridCaption);
        const QList<QStringList> after = FileRows(kDictionaryFile);
        QCOMPARE(after.size(), rows + (newRow ? 1 : 0));
        QCOMPARE(after.count(edited), 1);
        QCOMPARE(after.count(QStringList{other[0], "druhé"}), 1);
        QVERIFY(answerer.seen.isEmpty());
    }

    // A deletion, or the undoing of one, asked for while another program holds the file is refused at
    // once with the reason, and changes nothing: the user asks again once the file is free.
    void deletionWhileTheFileIsHeldIsRefusedAtOnce_data()
    {
        QTest::addColumn<bool>("undo");  // else the deletion itself
        QTest::newRow("delete") << false;
        QTest::newRow("undo delete") << true;
    }

    void deletionWhileTheFileIsHeldIsRefusedAtOnce()
    {
        QFETCH(bool, undo);
        auto* grid = window_->findChild<lookup::DataGrid*>(QStringLiteral("DBGrid1"));
        auto* undoDelete = grid->findChild<QAction*>(QStringLiteral("UndoDelete"));
        testsupport::ModalAnswerer answerer;
        QVERIFY(ShowFewRows());
        const QStringList row = RowTexts(model_, 0);
        const auto deleteFirstRow = [&] {
            answerer.AnswerQuestion(QMessageBox::Yes);
            grid->selectRow(0);
            QTest::keyClick(grid, Qt::Key_Delete);
        };
        if (undo) {
            deleteFirstRow();
            QVERIFY(!FileRows(kDictionaryFile).contains(row));
        }
        const QList<QStringList> before = FileRows(kDictionaryFile);
        const int questions = static_cast<int>(answerer.Questions().size());
        {
            const testsupport::LockedFile lock(kDictionaryFile);
            const StallMeter stalls;
            if (undo)
                undoDelete->trigger();
            else
                deleteFirstRow();
            QTRY_COMPARE(answerer.Messages().size(), 1);
            QVERIFY2(stalls.LongestMs() < kLongestStallMs, qPrintable(QString::number(stalls.LongestMs())));
        }
        const QString message = answerer.Messages().constFirst();
        QVERIFY2(message.contains(kDictionaryFile) && message.contains(kBusy), qPrintable(message));
        QCOMPARE(answerer.Questions().size(), questions + (undo ? 0 : 1));
        QCOMPARE(FileRows(kDictionaryFile), before);
        QCOMPARE(RowTexts(model_, 0) == row, !undo);
        QCOMPARE(undoDelete->isEnabled(), undo);

        // Asked again once the file is free, it is done, once.
        if (undo)
            undoDelete->trigger();
        else
            deleteFirstRow();
        QCOMPARE(FileRows(kDictionaryFile).count(row), undo ? 1 : 0);
        QCOMPARE(FileRows(kDictionaryFile).size(), before.size() + (undo ? 1 : -1));
        QCOMPARE(RowTexts(model_, 0) == row, undo);
        QCOMPARE(answerer.Messages().size(), 1);
    }

    // The window's end with an edit still waiting for the file tries it once more, and says why it
    // cannot be written: kept open, the edit is written by itself once the file is free; ended without
    // it, it is never written.
    void endWithAnEditWaitingForTheFile_data()
    {
        QTest::addColumn<bool>("keptOpen");
        QTest::newRow("kept open") << true;
        QTest::newRow("ended without it") << false;
    }

    void endWithAnEditWaitingForTheFile()
    {
        QFETCH(bool, keptOpen);
        auto* grid = window_->findChild<lookup::DataGrid*>(QStringLiteral("DBGrid1"));
        testsupport::ModalAnswerer answerer;
        QVERIFY(ShowFewRows());
        const QString slovak = model_->index(0, 0).data().toString();
        const QList<QStringList> before = FileRows(kDictionaryFile);
        {
            const testsupport::LockedFile lock(kDictionaryFile);
            EditCell(grid, model_->index(0, 1), QStringLiteral("zmenené"), Leave::Enter);
            QCOMPARE(grid->Caption(), kWaitingCaption);
            answerer.ClickButton(keptOpen ? QStringLiteral("Nechať okno otvorené")
                                          : QStringLiteral("Skončiť bez uloženia"));
            window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
            QCOMPARE(answerer.Messages().size(), 1);
            const QString question = answerer.Messages().constFirst();
            QVERIFY2(question.contains(kDictionaryFile) && question.contains(kBusy), qPrintable(question));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(window_.isNull(), !keptOpen);
        }
        if (!keptOpen) {
            QCOMPARE(FileRows(kDictionaryFile), before);
            return;
        }
        QVERIFY(model_->HasPendingEdits());
        QTRY_VERIFY_WITH_TIMEOUT(!model_->HasPendingEdits(), kRowsAfterReleaseMs);
        QCOMPARE(grid->Caption(), kGridCaption);
        window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
        QCOMPARE(answerer.Messages().size(), 1);
        QCOMPARE(FileRows(kDictionaryFile).count(QStringList{slovak, "zmenené"}), 1);
    }

    // While the window's end asks about an edit waiting for the file, the edit is not written behind the
    // question, though the file is let go meanwhile: ended without it, it is never written.
    void endQuestionHoldsTheWaitingEditBack()
    {
        auto* grid = window_->findChild<lookup::DataGrid*>(QStringLiteral("DBGrid1"));
        QVERIFY(ShowFewRows());
        const QList<QStringList> before = FileRows(kDictionaryFile);
        std::optional<testsupport::LockedFile> lock(std::in_place, kDictionaryFile);
        EditCell(grid, model_->index(0, 1), QStringLiteral("zmenené"), Leave::Enter);
        QCOMPARE(grid->Caption(), kWaitingCaption);
        QString question;
        QTimer answerer;
        answerer.setInterval(5);
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answerer.stop();
            question = box->text();
            lock.reset();
            // Long enough for several tries the grid would make by itself, were they not held back.
            QSignalSpy(model_, &lookup::GridModel::DoneWaitingForFile).wait(1000);
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("Skončiť bez uloženia"))
                    button->click();
            }
            if (box->isVisible())
                box->reject();  // no such choice: kept open, which the test finds
        });
        answerer.start();
        window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        QVERIFY2(question.contains(kDictionaryFile) && question.contains(kBusy), qPrintable(question));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
        QCOMPARE(FileRows(kDictionaryFile), before);
    }

    // A grid that shows the first screen of a large file, or of a broad filter, with most rows not
    // read yet, lets another program commit a write within its own short busy timeout.
    void othersWriteWhileRowsAreUnread_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("whole table") << QString();
        QTest::newRow("broad filter") << QStringLiteral("s");
    }

    void othersWriteWhileRowsAreUnread()
    {
        QFETCH(QString, typed);
        constexpr int kLargeFile = 200'000;
        delete window_.data();
        if (!QFileInfo(largeFile_).exists()) {
            QList<Pair> words;
            for (int i = 0; i < kLargeFile; ++i)
                words << Pair{QStringLiteral("slovo %1").arg(i), QStringLiteral("word %1").arg(i)};
            MakeFile(largeFile_, files::FileKind::Dictionary, words);
        }
        QFile::remove(kDictionaryFile);
        QVERIFY(QFile::copy(largeFile_, kDictionaryFile));
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        model_ = ModelOf(window_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        Type(SearchBox(window_, 0), typed);
        WaitForRows(window_);
        QVERIFY(model_->rowCount() > 1);
        QVERIFY(model_->rowCount() < kLargeFile / 10);
        QVERIFY(model_->canFetchMore(QModelIndex()));

        const QString name = QStringLiteral("another program ") + QTest::currentDataTag();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(kDictionaryFile);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
            QVERIFY(db.open());
            QVERIFY(common::RegisterSqlFunctions(db));  // the file's triggers use them
            QSqlQuery write(db);
            for (const char* statement :
                 {"BEGIN IMMEDIATE", "UPDATE Anglictina SET Anglicky = 'zmenené' WHERE rowid = 7", "COMMIT"})
                QVERIFY2(write.exec(QString::fromUtf8(statement)), qPrintable(write.lastError().text()));
        }
        QSqlDatabase::removeDatabase(name);
        QCOMPARE(testsupport::ColumnValues(kDictionaryFile,
                                           QStringLiteral("SELECT Anglicky FROM Anglictina WHERE rowid = 7")),
                 QVariantList{QStringLiteral("zmenené")});
        // The grid reads on after the write.
        const int shown = model_->rowCount();
        model_->fetchMore(QModelIndex());
        WaitForRows(window_);
        QVERIFY(model_->rowCount() > shown);
    }

    // Closing the window while a search still scans ends it cleanly and leaves the file to others.
    void closingWhileSearching()
    {
        Type(SearchBox(window_, 0), QStringLiteral("*e*e*e*x"));
        window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
        testsupport::ExecSql(kDictionaryFile, {QStringLiteral("DELETE FROM Anglictina")});
        QVERIFY(FileRows(kDictionaryFile).isEmpty());
    }

private:
    // Shows the window with a search of a few rows, all read; false when it does not appear.
    bool ShowFewRows()
    {
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_))
            return false;
        Type(SearchBox(window_, 0), kFewRows);
        WaitForRows(window_);
        return !model_->IsSearching() && !model_->canFetchMore(QModelIndex());
    }

    // Made once: a large file takes a while to make.
    QTemporaryDir largeFolder_;
    const QString largeFile_ = largeFolder_.filePath(QStringLiteral("large.slo"));
    lookup::GridModel* model_ = nullptr;
};

QTEST_MAIN(TestTyping)
#include "test_typing.moc"
