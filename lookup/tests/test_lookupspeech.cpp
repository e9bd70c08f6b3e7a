// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"
#include "common/speech/Speaker.h"
#include "common/speech/tests/FakeSoundSink.h"
#include "tests/support/WorkingFolder.h"

#include <QAction>
#include <QPointer>
#include <QStandardPaths>
#include <QtTest>

#include <optional>

using namespace lookupfixture;

// Checks that the cell the user is on is spoken with the right voice in both window
// configurations, whether speech is asked for from the grid's context menu or with F5. init makes
// a fresh working folder with a two-row dictionary file and a postcode file built from the same
// pairs. Each test opens a window, swaps the speaker's sink for a fake one and selects the chosen
// cell. It then fires the trigger, waits for playback to start and finish, and compares what was
// played with a sound synthesized locally from the same text. cleanup deletes the window before
// the folder is reset.
Q_DECLARE_METATYPE(lookup::Configuration)

namespace {

// The two ways a data row can ask for speech; the metatype registration below lets a QTest data
// column carry it.
enum class Trigger { ContextMenu, Key };

}  // namespace

Q_DECLARE_METATYPE(Trigger)

// The current cell of the dictionary and of the postal codes, spoken from the grid's context menu or by F5.
class TestLookupSpeech : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test-only locations, so anything the window stores there
    // stays out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // emplace builds a new WorkingFolder for each test function; cleanup reset the previous
        // one.
        folder_.emplace();
        QVERIFY(folder_->IsValid());
        const QList<Pair> pairs{{QStringLiteral("jablko"), QStringLiteral("apple")},
                                {QStringLiteral("Žilina"), QStringLiteral("010 01")}};
        MakeFile(QStringLiteral("data/Slovnik.slo"), files::FileKind::Dictionary, pairs);
        MakeFile(QStringLiteral("rsp.dat"), files::FileKind::Postcodes, pairs);
    }

    void cleanup()
    {
        // data() is null when no window was made or the window already deleted itself, and
        // deleting null does nothing.
        delete window_.data();
        folder_.reset();
    }

    void speaksTheCurrentCell_data()
    {
        QTest::addColumn<lookup::Configuration>("configuration");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QString>("voice");
        const auto dictionary = lookup::Configuration::Dictionary;
        const auto postcodes = lookup::Configuration::Postcodes;
        // The voice follows the cell: the English column of the dictionary takes "en-gb", and
        // every other cell here takes "sk", including the postal code digits.
        QTest::newRow("English word, menu") << dictionary << 0 << 1 << Trigger::ContextMenu << "en-gb";
        QTest::newRow("English word, F5") << dictionary << 0 << 1 << Trigger::Key << "en-gb";
        QTest::newRow("Slovak word, F5") << dictionary << 0 << 0 << Trigger::Key << "sk";
        QTest::newRow("town, menu") << postcodes << 1 << 0 << Trigger::ContextMenu << "sk";
        QTest::newRow("postal code read in Slovak, F5") << postcodes << 1 << 1 << Trigger::Key << "sk";
    }

    void speaksTheCurrentCell()
    {
        QFETCH(lookup::Configuration, configuration);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(Trigger, trigger);
        QFETCH(QString, voice);
        window_ = new lookup::LookupWindow(configuration);
        auto* sink = new speech::FakeSoundSink;
        // With the fake sink in place, the test can read back what the speaker played and whether
        // playback ended.
        window_->findChild<speech::Speaker*>(QStringLiteral("speaker"))->SetSink(sink);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        WaitForRows(window_);
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        // Rows come in no defined order: find the one wanted by its town or word.
        const QString first = row == 0 ? QStringLiteral("jablko") : QStringLiteral("Žilina");
        QModelIndex cell;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            if (grid->model()->index(r, 0).data().toString() == first)
                cell = grid->model()->index(r, column);
        }
        // If no row had the wanted first-column text, cell stays default-constructed and invalid,
        // and the test fails here rather than triggering speech with no cell.
        QVERIFY(cell.isValid());
        grid->setFocus();
        grid->setCurrentIndex(cell);

        if (trigger == Trigger::ContextMenu) {
            QAction* action = window_->findChild<QAction*>(QStringLiteral("vyslov"));
            QVERIFY(action);
            // The action has to be attached to the grid, and the grid has to use
            // ActionsContextMenu, for it to be the entry a right-click shows; trigger() only runs
            // it.
            QVERIFY(grid->actions().contains(action));
            QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
            action->trigger();
        } else {
            QTest::keyClick(grid, Qt::Key_F5);
        }
        // Playback must start before it can end, and each wait polls until QTRY's default timeout.
        QTRY_VERIFY(sink->IsPlaying());
        QTRY_VERIFY(sink->ended);
        const speech::Sound expected =
            speech::Synthesize(cell.data().toString(), speech::Voice{voice, speech::kNormalWordsPerMinute});
        // SameLength compares the number of bytes played with the expected Sound; on failure the
        // message prints both sizes.
        QVERIFY2(speech::SameLength(sink->samples.size(), expected),
                 qPrintable(
                     QStringLiteral("%1 bytes for %2 samples").arg(sink->samples.size()).arg(expected.samples.size())));
    }

private:
    std::optional<testsupport::WorkingFolder> folder_;
    QPointer<lookup::LookupWindow> window_;
};

QTEST_MAIN(TestLookupSpeech)
#include "test_lookupspeech.moc"
