// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"

#include "common/LikePattern.h"
#include "lookup/DataGrid.h"
#include "lookup/RowSearch.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QSignalSpy>
#include <QtTest>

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
    lookup::GridModel* model_ = nullptr;
};

QTEST_MAIN(TestTyping)
#include "test_typing.moc"
