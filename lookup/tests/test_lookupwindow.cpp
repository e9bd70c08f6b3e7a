// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"

#include "common/widgets/Colors.h"
#include "common/widgets/Geometry.h"
#include "lookup/DataGrid.h"
#include "lookup/Filter.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SqlFixtures.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSqlError>
#include <QtTest>

using namespace lookupfixture;

namespace {

// Exercises the dictionary configuration of the lookup window against a real file rewritten from
// Words() before each test. The tests cover its layout and centring, how each search box turns
// typed text into a Like query and which rows that shows, and how heading clicks switch the record
// source. They also cover how edits, deletions and undo reach the file. Failure paths cover a file
// that refuses every write, a row deleted by another program meanwhile, a damaged, missing or
// foreign file, and a file without saved queries. Private helpers open and show the window, find
// the open in-cell QLineEdit and type a whole cell.
const QString kDictionaryFile = QStringLiteral("data/Slovnik.slo");
// This is the text FileRows gives for a Null field, as the cleared-cell and failed-write checks
// expect.
const QString kNull = QStringLiteral("<Null>");

// Fourteen pairs picked for the Like tests: small and capital accented letters, a leading space,
// apostrophes, a quote-laden string, a leading bracket, digits, one Null Slovak word and one Null
// English word. Many counts below rest on exactly these entries.
QList<Pair> Words()
{
    return {
        {QStringLiteral("abeceda"), QStringLiteral("alphabet")},
        {QStringLiteral("Abrahám"), QStringLiteral("Abraham")},
        {QStringLiteral("auto"), QStringLiteral("car")},
        {QStringLiteral("čaj"), QStringLiteral("tea")},
        {QStringLiteral("Čerešňa"), QStringLiteral("cherry")},
        {QStringLiteral("cesta"), QStringLiteral("road")},
        {QStringLiteral(" medzera"), QStringLiteral("space")},
        {QStringLiteral("O'Brien"), QStringLiteral("Irish name")},
        {QStringLiteral("x' OR '1'='1 koniec"), QStringLiteral("injection")},
        {QStringLiteral("[zátvorka"), QStringLiteral("bracket")},
        {QStringLiteral("811 01"), QStringLiteral("Bratislava")},
        {QStringLiteral("ŽILINA"), QStringLiteral("Zilina")},
        {QVariant(), QStringLiteral("no Slovak")},
        {QStringLiteral("bez prekladu"), QVariant()},
    };
}

// Sorted Slovak column of Words(). With withNull false the pair whose Slovak is Null is dropped
// (13 texts); with true it is kept as the empty string that toString() gives for a null QVariant
// (14 texts).
QStringList AllSlovak(bool withNull)
{
    QStringList texts;
    for (const Pair& pair : Words()) {
        if (!pair.slovak.isNull() || withNull)
            texts << pair.slovak.toString();
    }
    return Sorted(texts);
}

}  // namespace

// The dictionary configuration of the lookup window, driven through its named controls.
class TestLookupWindow : public lookupfixture::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { StartWith(kDictionaryFile, files::FileKind::Dictionary, Words()); }

    void cleanup() { Finish(); }

    void design()
    {
        QWidget trainer;
        // Even with a parent, the window is its own top-level window, as the isWindow and flag
        // checks require.
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary, &trainer);
        QCOMPARE(window_->objectName(), QStringLiteral("MainFrm"));
        QVERIFY(window_->isWindow());
        QVERIFY(window_->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(window_->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window_->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QCOMPARE(window_->windowTitle(), QStringLiteral("Slovnik"));

        auto* frame = window_->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        QCOMPARE(frame->title(), QStringLiteral("Hladaj"));
        // Positions and sizes are given in twips and turned into pixels by TwipsRect.
        QCOMPARE(frame->geometry(), common::TwipsRect(720, 0, 5775, 615));
        QCOMPARE(frame->palette().color(QPalette::Window), common::FromBgr(0x00C0C0C0));
        // Only the size of the frame's parent is checked, against the form's twip dimensions.
        QCOMPARE(frame->parentWidget()->size(), common::TwipsRect(0, 0, 7875, 5685).size());
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Slovensky:"));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Anglicky:"));
        QCOMPARE(SearchBox(window_, 0)->geometry(), common::TwipsRect(1200, 240, 1815, 285));
        QCOMPARE(SearchBox(window_, 1)->geometry(), common::TwipsRect(3840, 240, 1815, 285));
        QVERIFY(SearchBox(window_, 0)->text().isEmpty());

        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QCOMPARE(grid->geometry(), common::TwipsRect(120, 720, 7695, 5055));
        // The caption is a label inside the grid, while the column headings come from the model,
        // so both are checked.
        QCOMPARE(grid->findChild<QLabel*>(QStringLiteral("Caption"))->text(), QStringLiteral("Angličtina"));
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Slovensky"));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Anglicky"));

        auto* data = window_->findChild<common::DataControl*>(QStringLiteral("Data1"));
        QCOMPARE(data->DatabaseName(), kDictionaryFile);
        QCOMPARE(data->RecordSource(), QStringLiteral("Datum"));
        QCOMPARE(data->RecordsetType(), common::RecordsetType::Dynaset);

        auto* opt = window_->findChild<QMenu*>(QStringLiteral("opt"));
        QCOMPARE(opt->title(), QStringLiteral("&Funkce"));
        QCOMPARE(opt->actions().size(), 1);
        QCOMPARE(opt->actions().first()->objectName(), QStringLiteral("kon"));
        QCOMPARE(opt->actions().first()->text(), QStringLiteral("Koniec"));
        QVERIFY(!window_->findChild<QMenuBar*>()->isNativeMenuBar());
        QVERIFY(!window_->findChild<QAction*>(QStringLiteral("about")));

        // Loading shows the start view: every row of the file, Null included.
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Sorted(AllSlovak(true)));
    }

    void centredOnLoad()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        const QRect screen = window_->screen()->geometry();
        const QSize outer = window_->frameGeometry().size();
        QVERIFY(outer.height() > common::TwipsToPixels(5685));  // the menu bar counts
        // CentredEdge works in twips, so the pixel sizes are multiplied by 15 twips per pixel, and
        // its result is converted back before the screen origin is added.
        const int left = common::CentredEdge(screen.width() * 15.0, outer.width() * 15.0);
        const int top = common::CentredEdge(screen.height() * 15.0, outer.height() * 15.0);
        QCOMPARE(window_->pos(),
                 QPoint(screen.x() + common::TwipsToPixels(left), screen.y() + common::TwipsToPixels(top)));
    }

    void typingNarrowsKeyByKey()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, 0), QStringLiteral("a"));
        // Each key rebuilds the record source from the box's whole text plus a trailing '*': 'a*'
        // and then 'ab*'. Backspace brings the three a-words back.
        QCOMPARE(RecordSource(window_), QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'a*'"));
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Sorted({"abeceda", "Abrahám", "auto"}));
        Type(SearchBox(window_, 0), QStringLiteral("b"));
        QCOMPARE(RecordSource(window_), QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'ab*'"));
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Sorted({"abeceda", "Abrahám"}));
        QTest::keyClick(SearchBox(window_, 0), Qt::Key_Backspace);
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Sorted({"abeceda", "Abrahám", "auto"}));
    }

    // Each row gives the box typed into, the text typed and the Slovak words expected. The rows
    // show the pattern rules: ? is one character, * is any run, # is one digit, [..] is a range
    // and [!..] negates it. Matching ignores case, accented letters included, but c and č stay
    // different letters.
    void likeRules_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("slovak");

        QTest::newRow("č finds Č") << 0 << "č" << QStringList{"čaj", "Čerešňa"};
        QTest::newRow("Č finds č") << 0 << "Č" << QStringList{"čaj", "Čerešňa"};
        QTest::newRow("c is not č") << 0 << "c" << QStringList{"cesta"};
        QTest::newRow("ž upper and lower") << 0 << "žiL" << QStringList{"ŽILINA"};
        QTest::newRow("question mark") << 0 << "?aj" << QStringList{"čaj"};
        QTest::newRow("asterisk") << 0 << "*ň" << QStringList{"Čerešňa"};
        QTest::newRow("number sign") << 0 << "#" << QStringList{"811 01"};
        // "Abrahám" matches through case-insensitivity and "bez prekladu" because b lies in the
        // range. "čaj" is excluded because č is not between a and b.
        QTest::newRow("range") << 0 << "[a-b]" << QStringList{"abeceda", "Abrahám", "auto", "bez prekladu"};
        // Kept are the words whose first character is not a plain Latin letter: the accented
        // letters, the space, the bracket and the digit.
        QTest::newRow("negated range") << 0 << "[!a-z]"
                                       << QStringList{"čaj", "Čerešňa", " medzera", "[zátvorka", "811 01", "ŽILINA"};
        QTest::newRow("apostrophe") << 0 << "O'" << QStringList{"O'Brien"};
        // The quotes go into the record source as typed (see likeRules), yet only the row holding
        // that literal text is found.
        QTest::newRow("quotes stay text") << 0 << "x' OR '1'='1" << QStringList{"x' OR '1'='1 koniec"};
        // A lone '[' matches itself rather than failing as an unclosed range.
        QTest::newRow("unbalanced bracket") << 0 << "[" << QStringList{"[zátvorka"};
        // '*' matches every Slovak word but the Null one, so 13 of the 14 rows are shown.
        QTest::newRow("Null never matches") << 0 << "*" << AllSlovak(false);
        QTest::newRow("second box filters Anglicky") << 1 << "T" << QStringList{"čaj"};
        // The second box filters the English column. There '*' drops only "bez prekladu", whose
        // English is Null, while the row with Null Slovak stays, listed as an empty string.
        QTest::newRow("second box, star skips Null") << 1 << "*" << [] {
            QStringList all = AllSlovak(true);
            all.removeOne(QStringLiteral("bez prekladu"));
            return all;
        }();
    }

    void likeRules()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, slovak);
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, box), typed);
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Sorted(slovak));
        const QString column = box == 0 ? QStringLiteral("Cesky") : QStringLiteral("Anglicky");
        // The expected query has the typed text between quotes, unchanged, followed by '*', so
        // every case here is a prefix search on the box's column.
        QCOMPARE(RecordSource(window_),
                 QStringLiteral("SELECT * FROM Anglictina WHERE %1 Like '%2*'").arg(column, typed));
        // The caption keeps the table name after a successful search; the error tests show it
        // replaced by a message.
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Caption"))->text(), QStringLiteral("Angličtina"));
    }

    void emptyBoxesShowTheWholeTable()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, 0), QStringLiteral("ab"));
        SearchBox(window_, 0)->clear();
        // When both boxes are empty the WHERE clause goes away entirely, so the Null rows come
        // back too, unlike a search with '*'.
        QCOMPARE(RecordSource(window_), QStringLiteral("SELECT * FROM Anglictina"));
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), AllSlovak(true));

        // Spaces alone count as empty in both boxes.
        Type(SearchBox(window_, 1), QStringLiteral("  "));
        QCOMPARE(RecordSource(window_), QStringLiteral("SELECT * FROM Anglictina"));
        Type(SearchBox(window_, 0), QStringLiteral(" "));
        QCOMPARE(RecordSource(window_), QStringLiteral("SELECT * FROM Anglictina"));
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), AllSlovak(true));
    }

    void theBoxThatChangedWins()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, 1), QStringLiteral("tea"));
        // Exactly one row has English starting with "tea".
        QCOMPARE(ColumnTexts(window_, 0), QStringList{"čaj"});
        // Typing into the first box ignores the second box's text.
        Type(SearchBox(window_, 0), QStringLiteral("a"));
        QCOMPARE(RecordSource(window_), QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like 'a*'"));
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Sorted({"abeceda", "Abrahám", "auto"}));
        // Clearing the second box shows every row with an English word; the first box is not applied.
        SearchBox(window_, 1)->clear();
        QCOMPARE(RecordSource(window_), QStringLiteral("SELECT * FROM Anglictina WHERE Anglicky Like '*'"));
        // That is 13 rows: every pair except the one whose English is Null.
        QCOMPARE(ColumnTexts(window_, 0).size(), Words().size() - 1);
    }

    void singleSpaceIsPartOfThePattern()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, 1), QStringLiteral("x"));
        Type(SearchBox(window_, 0), QStringLiteral(" "));
        // Since the other box holds text, the blank first box is not treated as "both empty". Its
        // single space becomes the prefix, which only " medzera" matches.
        QCOMPARE(RecordSource(window_), QStringLiteral("SELECT * FROM Anglictina WHERE Cesky Like ' *'"));
        QCOMPARE(ColumnTexts(window_, 0), QStringList{" medzera"});
    }

    void headingClickReSorts()
    {
        QVERIFY(ShowDictionary());
        Type(SearchBox(window_, 0), QStringLiteral("č"));
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));

        // A heading click sets the record source to the saved query named after that column's
        // field and shows all 14 rows, whatever the boxes hold.
        ClickHeading(window_, 1);
        QCOMPARE(RecordSource(window_), QStringLiteral("Anglicky"));
        QStringList english = ColumnTexts(window_, 1);
        QCOMPARE(english.size(), Words().size());
        // In this query's order the Null English sorts before any text, and "Abraham" comes next.
        QCOMPARE(english.first(), QString());  // Null first
        english.removeFirst();
        QCOMPARE(english.first(), QStringLiteral("Abraham"));
        // The box keeps its text, even though its filter is no longer applied.
        QCOMPARE(SearchBox(window_, 0)->text(), QStringLiteral("č"));

        ClickHeading(window_, 0);
        QCOMPARE(RecordSource(window_), QStringLiteral("Cesky"));
        QCOMPARE(ColumnTexts(window_, 0).size(), Words().size());
        // A click on the caption bar above the headings is no heading click.
        QTest::mouseClick(grid->findChild<QLabel*>(QStringLiteral("Caption")), Qt::LeftButton);
        QCOMPARE(RecordSource(window_), QStringLiteral("Cesky"));
    }

    void headingClickOverASavedQueryChangedMeanwhile()
    {
        // The window reads the file's saved queries when it opens it; another program then makes one
        // of them read a table that is not there.
        QVERIFY(ShowDictionary());
        // The view is replaced in the file after the window has read it, so the saved query
        // "Anglicky" now reads from a table "Gone" that does not exist.
        testsupport::ExecSql(kDictionaryFile,
                             {QStringLiteral("DROP VIEW Anglicky"),
                              QStringLiteral("CREATE VIEW Anglicky AS SELECT rowid AS RowKey, Cesky, "
                                             "Anglicky FROM Gone")});
        ClickHeading(window_, 1);
        auto* caption = window_->findChild<QLabel*>(QStringLiteral("Caption"));
        // The failure shows up in the caption as a message naming the file and the missing table;
        // QTRY allows for it to appear after the click returns.
        QTRY_COMPARE(caption->text(), QStringLiteral("V súbore „%1“ nie je tabuľka „Gone“.").arg(kDictionaryFile));
        QVERIFY(ColumnTexts(window_, 1).isEmpty());
        // Clicking the other heading recovers: all rows come back and the caption returns to the
        // table name.
        ClickHeading(window_, 0);
        QTRY_COMPARE(Sorted(ColumnTexts(window_, 0)), AllSlovak(true));
        QCOMPARE(caption->text(), QStringLiteral("Angličtina"));
    }

    void editsReachTheFile()
    {
        QVERIFY(ShowDictionary());
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        lookup::GridModel* model = ModelOf(window_);

        // An edit is written when the current row changes.
        EditCell(grid, model->index(0, 1), QStringLiteral("ABC"));
        grid->setCurrentIndex(model->index(1, 0));
        // The file's first row is "abeceda", whose English cell was edited.
        QCOMPARE(FileRows(kDictionaryFile).first(), (QStringList{"abeceda", "ABC"}));

        // A row added on the new-row line, then a deleted row, then an edit left open in its editor.
        const int newLine = model->rowCount() - 1;
        // The model keeps one extra line at the end for a new row; filling it pushes that line
        // down by one, as the next check shows.
        QVERIFY(model->IsNewRowLine(newLine));
        EditCell(grid, model->index(newLine, 0), QStringLiteral("nové slovo"));
        EditCell(grid, model->index(newLine, 1), QStringLiteral("new word"));
        QVERIFY(model->IsNewRowLine(newLine + 1));
        testsupport::ModalAnswerer answerer;
        // The confirmation to delete is answered Yes. The recorded question quotes both words of
        // the row.
        answerer.AnswerQuestion(QMessageBox::Yes);
        grid->selectRow(2);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(answerer.Questions(), QStringList{QStringLiteral("Naozaj vymazať riadok „auto – car“?")});
        // Row 2 held "auto"; once it is gone, "čaj" moves up into its place.
        QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("čaj"));
        // This edit stays open in its editor; closing through "kon" must still store it.
        StartEdit(grid, model->index(3, 1))->setText(QStringLiteral("cherries"));

        window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        // "kon" closes the window, and WA_DeleteOnClose queues its deletion. Running the
        // deferred-delete events destroys it and nulls the QPointer before the file is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());

        const QList<QStringList> rows = FileRows(kDictionaryFile);
        // Still 14 rows: one was deleted and one added.
        QCOMPARE(rows.size(), Words().size());
        QVERIFY(!rows.contains(QStringList{"auto", "car"}));
        QVERIFY(rows.contains(QStringList{"Čerešňa", "cherries"}));
        QCOMPARE(rows.last(), (QStringList{"nové slovo", "new word"}));
    }

    void longCellSurvivesAVisit()
    {
        const QString word = testsupport::LongText();
        MakeFile(kDictionaryFile, files::FileKind::Dictionary,
                 {{QStringLiteral("dlhé"), word}, {QStringLiteral("krátke"), QStringLiteral("short")}});
        QVERIFY(ShowDictionary());
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        lookup::GridModel* model = ModelOf(window_);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("dlhé"));
        QCOMPARE(model->index(0, 1).data().toString(), word);

        // The cell's editor opened and closed with Enter, then the row left.
        QLineEdit* editor = StartEdit(grid, model->index(0, 1));
        QVERIFY(editor);
        // The editor must hold the whole long text, and taking it back through Enter must neither
        // cut nor change the cell.
        QCOMPARE(editor->text(), word);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        grid->setCurrentIndex(model->index(1, 0));
        // StoreEdits writes anything still pending before the file is read directly.
        window_->StoreEdits();
        QCOMPARE(model->index(0, 1).data().toString(), word);
        QCOMPARE(FileRows(kDictionaryFile).first(), (QStringList{"dlhé", word}));
    }

    void contextMenuDeletesSelectedRows()
    {
        const QList<QStringList> before = FileRows(kDictionaryFile);
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        Type(SearchBox(window_, 0), QStringLiteral("a"));
        WaitForRows(window_);
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        // Rows 0 and 2 of the three a-words are selected, leaving row 1 between them.
        grid->selectionModel()->select(grid->model()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        grid->selectionModel()->select(grid->model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QStringList shown = ColumnTexts(window_, 0);
        testsupport::ModalAnswerer answerer;
        answerer.AnswerQuestion(QMessageBox::Yes);
        grid->findChild<QAction*>(QStringLiteral("DeleteRow"))->trigger();
        // One question covers both rows and counts them.
        QCOMPARE(answerer.Questions(), QStringList{QStringLiteral("Naozaj vymazať 2 riadky?")});
        QCOMPARE(ColumnTexts(window_, 0), QStringList{shown[1]});
        // The file now has two rows fewer.
        QCOMPARE(FileRows(kDictionaryFile).size(), Words().size() - 2);

        // Both come back at one request, each where it was.
        grid->findChild<QAction*>(QStringLiteral("UndoDelete"))->trigger();
        QCOMPARE(ColumnTexts(window_, 0), shown);
        QCOMPARE(FileRows(kDictionaryFile), before);
        // Undo brings back both rows of the last deletion at once, and then the action is
        // disabled.
        QVERIFY(!grid->findChild<QAction*>(QStringLiteral("UndoDelete"))->isEnabled());
    }

    void clearedCellStoresNull()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        WaitForRows(window_);
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        // An empty QString clears the cell, and the file then stores Null rather than an empty
        // text.
        EditCell(grid, ModelOf(window_)->index(0, 1), QString());
        window_->StoreEdits();
        QCOMPARE(FileRows(kDictionaryFile).first(), (QStringList{"abeceda", kNull}));
    }

    void failedWriteStaysPending_data()
    {
        QTest::addColumn<QString>("refused");  // the write the file refuses
        QTest::addColumn<int>("row");          // the row the user changes
        QTest::addColumn<QStringList>("shown");
        // Row Words().size() is the new-row line, and its English cell is expected to be empty.
        // For a refused delete, the row is expected to keep its original text.
        QTest::newRow("new row") << "INSERT" << Words().size() << QStringList{"nové slovo", ""};
        QTest::newRow("edited row") << "UPDATE" << 0 << QStringList{"abeceda", "changed"};
        QTest::newRow("deleted row") << "DELETE" << 0 << QStringList{"abeceda", "alphabet"};
    }

    // A row the file will not take stays in the grid as the user left it, to be corrected or deleted.
    void failedWriteStaysPending()
    {
        QFETCH(QString, refused);
        QFETCH(int, row);
        QFETCH(QStringList, shown);
        const QList<QStringList> before = FileRows(kDictionaryFile);
        // The file refuses every write until the limit is lifted: a change begins by writing its journal.
        std::optional<testsupport::FileSizeLimit> refusing(std::in_place, 0);
        testsupport::ModalAnswerer answerer;
        QVERIFY(ShowDictionary());
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        lookup::GridModel* model = ModelOf(window_);
        // The tester checks that the model's signals and row counts stay consistent while writes
        // fail.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto rowTexts = [&](int r) {
            return QStringList{model->index(r, 0).data().toString(), model->index(r, 1).data().toString()};
        };

        if (refused == QLatin1String("DELETE")) {
            answerer.AnswerQuestion(QMessageBox::Yes);
            grid->selectRow(row);
            QTest::keyClick(grid, Qt::Key_Delete);
        } else {
            EditCell(grid, model->index(row, refused == QLatin1String("INSERT") ? 0 : 1),
                     shown[refused == QLatin1String("INSERT") ? 0 : 1]);
        }
        // Leaving the row is what triggers the write: from row 0 the test moves to row 1, and from
        // any other row to row 0.
        grid->setCurrentIndex(model->index(row == 0 ? 1 : 0, 0));
        // Exactly one message, naming the file, with the application's title.
        QTRY_COMPARE(answerer.Messages().size(), 1);
        QVERIFY2(answerer.Messages().first().contains(kDictionaryFile), qPrintable(answerer.Messages().first()));
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Lexora"));
        QCOMPARE(rowTexts(row), shown);
        // A refused insert or update leaves an edit pending. A refused delete leaves none, and the
        // row simply stays shown.
        QCOMPARE(model->HasPendingEdits(), refused != QLatin1String("DELETE"));
        QCOMPARE(FileRows(kDictionaryFile), before);

        // Going on does not bring the same message at every step, and the row stays through a new search.
        grid->setCurrentIndex(model->index(2, 0));
        Type(SearchBox(window_, 1), QStringLiteral("a"));
        QTest::keyClick(SearchBox(window_, 1), Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QCOMPARE(answerer.Messages().size(), 1);
        const QStringList slovak = ColumnTexts(window_, 0);
        // A refused insert adds its pending row to the 14 shown. Typing and erasing "a" queries
        // again, yet the row appears only once.
        QCOMPARE(slovak.size(), Words().size() + (refused == QLatin1String("INSERT") ? 1 : 0));
        QCOMPARE(slovak.count(shown[0]), 1);
        // The kept row may have moved, so it is found again by its Slovak word.
        const int kept = static_cast<int>(slovak.indexOf(shown[0]));
        QCOMPARE(rowTexts(kept), shown);

        // Once the file takes it, the corrected row is written.
        refusing.reset();
        if (refused == QLatin1String("DELETE")) {
            answerer.AnswerQuestion(QMessageBox::Yes);
            grid->selectRow(kept);
            QTest::keyClick(grid, Qt::Key_Delete);
        } else {
            // The correction appends "!" to the Slovak word and is written when the row is left.
            EditCell(grid, model->index(kept, 0), shown[0] + QStringLiteral("!"));
            grid->setCurrentIndex(model->index(kept == 0 ? 1 : 0, 0));
        }
        QVERIFY(!model->HasPendingEdits());
        const QList<QStringList> after = FileRows(kDictionaryFile);
        if (refused == QLatin1String("DELETE"))
            QVERIFY(!after.contains(shown));
        else
            QVERIFY(after.contains(QStringList{shown[0] + QStringLiteral("!"), shown[1].isEmpty() ? kNull : shown[1]}));
        // Writing the corrected row brings no new message.
        QCOMPARE(answerer.Messages().size(), 1);
    }

    // Another program deleted the row being edited: that is said, and what was typed stays in the grid
    // as a new row, written with the next step unless the user deletes it.
    void editOfARowDeletedMeanwhileIsKept()
    {
        testsupport::ModalAnswerer answerer;
        QVERIFY(ShowDictionary());
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        lookup::GridModel* model = ModelOf(window_);
        const int row = static_cast<int>(ColumnTexts(window_, 0).indexOf(QStringLiteral("auto")));
        QVERIFY(row >= 0);
        // The row is removed in the file behind the window's back, before the edit is written.
        testsupport::ExecSql(kDictionaryFile, {QStringLiteral("DELETE FROM Anglictina WHERE Cesky = 'auto'")});
        EditCell(grid, model->index(row, 1), QStringLiteral("automobile"));  // Enter writes the row
        QTRY_COMPARE(answerer.Messages().size(), 1);
        QVERIFY2(answerer.Messages().first().contains(QStringLiteral("vymazal iný program")),
                 qPrintable(answerer.Messages().first()));
        // The grid keeps what was typed, Slovak word included.
        QCOMPARE(model->index(row, 0).data().toString(), QStringLiteral("auto"));
        QCOMPARE(model->index(row, 1).data().toString(), QStringLiteral("automobile"));
        QVERIFY(model->HasPendingEdits());
        QVERIFY(!FileRows(kDictionaryFile).contains(QStringList{"auto", "automobile"}));

        // Leaving the row writes it to the file as a new row, exactly once.
        grid->setCurrentIndex(model->index(row == 0 ? 1 : 0, 0));
        QVERIFY(!model->HasPendingEdits());
        QCOMPARE(FileRows(kDictionaryFile).count(QStringList{"auto", "automobile"}), 1);
        QCoreApplication::processEvents();
        // Writing it brings no second message.
        QCOMPARE(answerer.Messages().size(), 1);
    }

    void pendingRowThatCannotBeWrittenCanBeDeleted()
    {
        // The limit holds for the whole test, so the new row can never be written.
        const testsupport::FileSizeLimit refusing(0);
        testsupport::ModalAnswerer answerer;
        QVERIFY(ShowDictionary());
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        lookup::GridModel* model = ModelOf(window_);
        const int newLine = model->rowCount() - 1;
        // Enter tries to write the row; the refusal brings one message and leaves the row pending.
        EditCell(grid, model->index(newLine, 0), QStringLiteral("nové slovo"));
        QTRY_COMPARE(answerer.Messages().size(), 1);
        QVERIFY(model->HasPendingEdits());
        answerer.AnswerQuestion(QMessageBox::Yes);
        grid->selectRow(newLine);
        QTest::keyClick(grid, Qt::Key_Delete);
        QVERIFY(!model->HasPendingEdits());
        // After the deletion the line is the new-row line again, and 14 rows are shown.
        QVERIFY(model->IsNewRowLine(newLine));
        QCOMPARE(ColumnTexts(window_, 0).size(), Words().size());
        window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing neither retries nor reports again, and the file keeps its 14 rows.
        QCOMPARE(answerer.Messages().size(), 1);
        QCOMPARE(FileRows(kDictionaryFile).size(), Words().size());
    }

    void rowBeingAddedCanBeDropped_data()
    {
        QTest::addColumn<bool>("escape");  // else the row is deleted
        QTest::newRow("escape in its next cell") << true;
        QTest::newRow("deleted") << false;
    }

    void rowBeingAddedCanBeDropped()
    {
        QFETCH(bool, escape);
        QVERIFY(ShowDictionary());
        auto* grid = window_->findChild<lookup::DataGrid*>(QStringLiteral("DBGrid1"));
        lookup::GridModel* model = ModelOf(window_);
        const int newLine = model->rowCount() - 1;
        QLineEdit* editor = StartEdit(grid, model->index(newLine, 0));
        QVERIFY(editor);
        Type(editor, QStringLiteral("nové"));
        QTest::keyClick(editor, Qt::Key_Tab);  // on to the next cell, the row not written yet
        QCoreApplication::processEvents();
        QVERIFY(model->HasPendingEdits());
        if (escape) {
            // Escape in the next cell's editor drops the whole unwritten row, not just that cell.
            editor = StartEdit(grid, model->index(newLine, 1));
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_Escape);
        } else {
            // The open editor is committed before the row is selected and deleted.
            grid->CommitEditor();
            testsupport::ModalAnswerer answerer;
            answerer.AnswerQuestion(QMessageBox::Yes);
            grid->selectRow(newLine);
            QTest::keyClick(grid, Qt::Key_Delete);
            QCOMPARE(answerer.Questions().size(), 1);
        }
        QCoreApplication::processEvents();
        QVERIFY(!model->HasPendingEdits());
        QVERIFY(model->IsNewRowLine(newLine));
        // Storing afterwards shows that nothing of the dropped row reached the file.
        window_->StoreEdits();
        QCOMPARE(FileRows(kDictionaryFile).size(), Words().size());
    }

    void keystrokeReadsTheGridOnce()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        lookup::GridModel* model = ModelOf(window_);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy aboutToReset(model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        Type(SearchBox(window_, 0), QStringLiteral("a"));
        // One keystroke resets the model exactly once: one aboutToBeReset and one reset.
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Sorted({"abeceda", "Abrahám", "auto"}));
    }

    void damagedFileIsReportedInTheCaption()
    {
        QList<Pair> many;
        // With 3000 rows, damaging the second half still leaves readable rows in the first, so
        // some rows but not all are expected.
        for (int i = 0; i < 3000; ++i)
            many << Pair{QStringLiteral("slovo %1").arg(i), QStringLiteral("word %1").arg(i)};
        MakeFile(kDictionaryFile, files::FileKind::Dictionary, many);
        testsupport::DamageSecondHalf(kDictionaryFile);
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        const QStringList shown = ColumnTexts(window_, 0);
        QVERIFY2(!shown.isEmpty() && shown.size() < many.size(), qPrintable(QString::number(shown.size())));
        const QString caption = window_->findChild<QLabel*>(QStringLiteral("Caption"))->text();
        // The caption must name the file and carry the word "malformed" from the database error.
        QVERIFY2(caption.contains(kDictionaryFile) && caption.contains(QStringLiteral("malformed")),
                 qPrintable(caption));
    }

    void unusableFile_data()
    {
        // The data rows cover no file at all, a file of plain text, and a valid database holding
        // only an unrelated table.
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<bool>("emptyDatabase");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a database") << QByteArray("just some text\n") << false;
        QTest::newRow("no table") << QByteArray() << true;
    }

    void unusableFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, emptyDatabase);
        // Removed first, so nothing from init remains when the test wants no file.
        QFile::remove(kDictionaryFile);
        if (!content.isEmpty()) {
            QFile file(kDictionaryFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (emptyDatabase) {
            // A separately named connection builds the foreign table. The handle is cleared before
            // removeDatabase, since Qt warns about removing a connection that is still referenced.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
            db.setDatabaseName(kDictionaryFile);
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE other (x)"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("empty"));
        }

        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        auto* caption = window_->findChild<QLabel*>(QStringLiteral("Caption"));
        QVERIFY2(caption->text().contains(kDictionaryFile), qPrintable(caption->text()));
        QVERIFY(ColumnTexts(window_, 0).isEmpty());
        // Typing an apostrophe and a bracket, then searching the other box, must leave the caption
        // and the empty grid as they were.
        Type(SearchBox(window_, 0), QStringLiteral("a'["));
        Type(SearchBox(window_, 1), QStringLiteral("b"));
        QVERIFY(caption->text().contains(kDictionaryFile));
        QVERIFY(ColumnTexts(window_, 0).isEmpty());
        // Closing through "kon" must still delete the window when the file never loaded.
        window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
    }

    void fileWithoutKeysOrSavedQueries()
    {
        // A plain word-pair file: no saved query "Datum" to start with, no key columns to search by.
        QFile::remove(kDictionaryFile);
        QList<QVariantList> rows;
        for (const Pair& pair : Words())
            rows << QVariantList{pair.english, pair.slovak};
        files::CreateFile(kDictionaryFile, files::FileKind::Vocabulary, rows);

        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        auto* caption = window_->findChild<QLabel*>(QStringLiteral("Caption"));
        // The caption reports the saved query "Datum" that the file lacks.
        QVERIFY2(caption->text().contains(QStringLiteral("Datum")), qPrintable(caption->text()));
        Type(SearchBox(window_, 0), QStringLiteral("č"));
        // Searching still works without that query, and a successful search puts the table name
        // back in the caption.
        QCOMPARE(Sorted(ColumnTexts(window_, 0)), Sorted({"čaj", "Čerešňa"}));
        QCOMPARE(caption->text(), QStringLiteral("Angličtina"));
        EditCell(window_->findChild<QTableView*>(QStringLiteral("DBGrid1")), ModelOf(window_)->index(0, 1),
                 QStringLiteral("green tea"));
        window_->StoreEdits();
        QVERIFY(FileRows(kDictionaryFile).contains(QStringList{"čaj", "green tea"}));
    }

    void konUnloadsAndTheNextWindowStartsAfresh()
    {
        QWidget trainer;
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary, &trainer);
        window_->show();
        Type(SearchBox(window_, 0), QStringLiteral("ab"));
        // The window is moved and a search typed before closing, so the next window can be checked
        // for keeping neither.
        window_->move(0, 0);
        window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
        // The closed window is also gone from its parent's children.
        QVERIFY(trainer.findChildren<lookup::LookupWindow*>().isEmpty());

        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary, &trainer);
        QVERIFY(SearchBox(window_, 0)->text().isEmpty());
        QCOMPARE(RecordSource(window_), QStringLiteral("Datum"));
        // The new window is centred again rather than placed where the last one was left.
        QVERIFY(window_->pos() != QPoint(0, 0));
    }

    void themeColoursKeepTextReadable()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        const QColor black = common::FromBgr(0x00000000);
        const QColor searchBoxBase = SearchBox(window_, 0)->palette().color(QPalette::Base);
        // Black is set as the background of the form and of each named control, as a theme would.
        for (const char* name : {"MainFrm", "Frame1", "Label1", "Label2", "DBGrid1"}) {
            auto* control =
                name == QByteArray("MainFrm") ? window_.data() : window_->findChild<QWidget*>(QLatin1String(name));
            common::SetBackground(control, black);
        }
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QCOMPARE(grid->palette().color(QPalette::Base), black);
        // Text on the black grid and labels turns white so it stays readable. The search box keeps
        // its base colour, and the grid's headings do not turn black.
        QCOMPARE(grid->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(SearchBox(window_, 0)->palette().color(QPalette::Base), searchBoxBase);
        QVERIFY(grid->horizontalHeader()->palette().color(QPalette::Button) != black);

        common::SetBackground(grid, common::FromBgr(0x00C0FFFF));
        // On a light background the grid's text goes back to the application's usual text colour.
        QCOMPARE(grid->palette().color(QPalette::Text), QApplication::palette(grid).color(QPalette::Text));
    }

    void menuBarHasOneColourAcrossItsWidth()
    {
        // Lexora shows the dictionary in the classic style, whose menu bar paints only its items.
        const QString style = QApplication::style()->name();
        QApplication::setStyle(QStringLiteral("Windows"));
        // The guard restores the previous style on every exit, failed checks included.
        const auto restore = qScopeGuard([&style] { QApplication::setStyle(style); });
        QVERIFY(ShowDictionary());
        common::SetBackground(window_, common::FromBgr(0x00000000));
        const QImage shot = window_->grab().toImage();
        const QRect bar = window_->findChild<QMenuBar*>()->geometry();
        const QRect funkce = window_->findChild<QMenuBar*>()->actionGeometry(
            window_->findChild<QMenu*>(QStringLiteral("opt"))->menuAction());
        // Beside "Funkce" and at the far end the bar shows the same colour, never the window's black.
        const QColor besideItem = shot.pixelColor(bar.left() + funkce.right() + 4, bar.center().y());
        const QColor farEnd = shot.pixelColor(bar.right() - 1, bar.center().y());
        QCOMPARE(farEnd, besideItem);
        // That colour is the application palette's window colour.
        QCOMPARE(farEnd, QApplication::palette().color(QPalette::Window));
    }

private:
    // Opens the dictionary and shows it, as the trainer does; false when it does not appear.
    bool ShowDictionary()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Dictionary);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_))
            return false;
        WaitForRows(window_);
        // The window only counts as shown once its rows have loaded and no search is still
        // running.
        return !ModelOf(window_)->IsSearching();
    }

    static QLineEdit* StartEdit(QTableView* grid, const QModelIndex& cell)
    {
        grid->setCurrentIndex(cell);
        // edit() opens the delegate's editor in the viewport; the QLineEdit is found as a child of
        // the viewport.
        grid->edit(cell);
        // Editors closed before are hidden, and deleted only later.
        for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>()) {
            if (!editor->isHidden())
                return editor;
        }
        // Null when no visible editor opened; callers check for it with QVERIFY.
        return nullptr;
    }

    static void EditCell(QTableView* grid, const QModelIndex& cell, const QString& text)
    {
        QLineEdit* editor = StartEdit(grid, cell);
        // A QVERIFY failing in this void helper only returns from the helper; the calling test
        // goes on.
        QVERIFY(editor);
        editor->selectAll();
        // The old text is removed first, so the typed text replaces the cell instead of adding to
        // it.
        editor->del();
        Type(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits and closes the editor a moment later
    }
};

QTEST_MAIN(TestLookupWindow)
#include "test_lookupwindow.moc"
