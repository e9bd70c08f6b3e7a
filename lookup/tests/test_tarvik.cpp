// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"

#include "common/desktop/HelpPage.h"
#include "common/desktop/HelpWindow.h"
#include "common/widgets/Geometry.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/NativeFiles.h"
#include "tests/support/UrlRecorder.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace lookupfixture;

namespace {

// A relative name: each test opens the file in the current folder, where init created it.
const QString kPostcodesFile = QStringLiteral("rsp.dat");

// The towns of the GeoNames list of Slovak postal codes, one per row of the list.
QList<Pair> GeoNamesTowns()
{
    // The path is fixed at build time through LEXORA_SOURCE_DIR; an unreadable list gives an empty
    // result, which geoNamesTownsByTheirBeginning rejects.
    QFile file(QStringLiteral(LEXORA_SOURCE_DIR "/data/postcodes/sk-postcodes.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Pair> towns;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Skips the header line.
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(u';');
        // value() gives an empty string for a missing field. Both fields are trimmed and stored as
        // town, then code.
        towns << Pair{fields.value(0).trimmed(), fields.value(1).trimmed()};
    }
    return towns;
}

}  // namespace

// Runs the program's event loop from `start` until the program ends (0), or gives up (1) after a stall
// bound: a refused write waits for the file a few seconds before it is given up. The bound ends with
// the run, so that it cannot end a later test's loop.
int RunToTheEnd(const std::function<void()>& start)
{
    // The timer lives on the stack, so it is destroyed when this function returns.
    QTimer stalled;
    stalled.setSingleShot(true);
    QObject::connect(&stalled, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // The stall bound is 60 seconds.
    stalled.start(60000);
    // `start` is queued with the timer as its context, so it runs only once exec's loop is
    // running. An exit it causes therefore reaches this loop and is not lost before it. If the
    // timer is gone, `start` never runs.
    QTimer::singleShot(0, &stalled, start);
    // Returns the code given to exit: 0 when the program quits, 1 from the stall timer.
    return QCoreApplication::exec();
}

// Tarvik: the lookup window in its postal-code configuration, the program's only window.
class TestTarvik : public lookupfixture::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Before each test, a postcode file with these two rows, in this order, is made in the
        // current folder; several tests compare against that order.
        StartWith(kPostcodesFile, files::FileKind::Postcodes,
                  {{QStringLiteral("Žilina"), QStringLiteral("010 01")},
                   {QStringLiteral("Trnava"), QStringLiteral("917 01")}});
    }

    void cleanup() { Finish(); }

    void design()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        QCOMPARE(window_->objectName(), QStringLiteral("MainFrm"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Tarvik"));
        // Masking with WindowType_Mask keeps only the window type, which must be a plain top-level
        // window rather than a dialog or tool window.
        QCOMPARE(window_->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(window_->windowFlags() & Qt::WindowTitleHint);
        QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(window_->windowFlags() & Qt::FramelessWindowHint));

        QCOMPARE(window_->findChild<QGroupBox*>(QStringLiteral("Frame1"))->geometry(),
                 common::TwipsRect(0, 0, 7695, 495));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Mesto:"));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Tarvik:"));
        // "Tarvik:" in a font wider than the design's ends before its box: moved left a little, no more.
        const QRect label2 = window_->findChild<QLabel*>(QStringLiteral("Label2"))->geometry();
        const QRect designed = common::TwipsRect(3720, 240, 735, 200);
        QCOMPARE(label2.top(), designed.top());
        QCOMPARE(label2.height(), designed.height());
        // The label may start up to 8 pixels left of its designed place, never further and never
        // to the right; its top and height stay exactly as designed.
        QVERIFY2(label2.left() <= designed.left() && label2.left() >= designed.left() - 8,
                 qPrintable(QString::number(label2.left())));
        // QRect::right() is left + width - 1, so right() + 1 equal to the box's x means the label
        // ends exactly where the search box begins.
        QCOMPARE(label2.right() + 1, window_->findChild<QLineEdit*>(QStringLiteral("Text1_1"))->x());
        QCOMPARE(SearchBox(window_, 0)->geometry(), common::TwipsRect(720, 155, 1935, 285));
        QCOMPARE(SearchBox(window_, 1)->geometry(), common::TwipsRect(4200, 155, 2055, 285));
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QCOMPARE(grid->geometry(), common::TwipsRect(0, 600, 7695, 5055));
        QCOMPARE(grid->parentWidget()->size(), common::TwipsRect(0, 0, 7725, 5670).size());
        QCOMPARE(grid->findChild<QLabel*>(QStringLiteral("Caption"))->text(), QStringLiteral("Tarvik"));
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mesta"));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tarvik"));
        QCOMPARE(window_->findChild<common::DataControl*>(QStringLiteral("Data1"))->DatabaseName(), kPostcodesFile);
        QCOMPARE(RecordSource(window_), QStringLiteral("Datum"));
        // The rows show in the file's order from init, not sorted.
        QCOMPARE(ColumnTexts(window_, 0), (QStringList{"Žilina", "Trnava"}));

        auto* files = window_->findChild<QMenu*>(QStringLiteral("files"));
        auto* help = window_->findChild<QMenu*>(QStringLiteral("help"));
        QCOMPARE(files->title(), QStringLiteral("File"));
        QCOMPARE(help->title(), QStringLiteral("Help"));
        QCOMPARE(files->actions().first()->objectName(), QStringLiteral("kon"));
        QCOMPARE(files->actions().first()->text(), QStringLiteral("&Konec"));
        QCOMPARE(help->actions().first()->objectName(), QStringLiteral("about"));
        QCOMPARE(help->actions().first()->text(), QStringLiteral("About"));
        // This configuration has no "opt" menu.
        QVERIFY(!window_->findChild<QMenu*>(QStringLiteral("opt")));
    }

    void resizingMovesNothing()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        const QStringList names{"Frame1", "Label1", "Label2", "Text1_0", "Text1_1", "DBGrid1"};
        // Collects the geometry of every named widget plus the grid's parent, so any move or
        // resize shows up as a difference.
        const auto places = [&] {
            QList<QRect> rects;
            for (const QString& name : names)
                rects << window_->findChild<QWidget*>(name)->geometry();
            rects << window_->findChild<QWidget*>(QStringLiteral("DBGrid1"))->parentWidget()->geometry();
            return rects;
        };
        const QList<QRect> before = places();
        // Larger, smaller, then in between, so the check covers growing and shrinking.
        for (const QSize size : {QSize(900, 700), QSize(300, 200), QSize(600, 420)}) {
            window_->resize(size);
            // The window system applies a resize later, so the test waits for it before comparing.
            QTRY_COMPARE(window_->size(), size);
            QCOMPARE(places(), before);
        }
    }

    // A click on a cell and Delete: the question names the row, "Nie" keeps it, "Áno" deletes it from the
    // file, and Ctrl+Z in the grid brings it back where it was, in the file too.
    void deleteAsksAndCtrlZBringsTheRowBack()
    {
        // Replaces init's file with three rows, so the row to delete sits in the middle.
        MakeFile(kPostcodesFile, files::FileKind::Postcodes,
                 {{QStringLiteral("Žilina"), QStringLiteral("010 01")},
                  {QStringLiteral("Abovce"), QStringLiteral("980 44")},
                  {QStringLiteral("Trnava"), QStringLiteral("917 01")}});
        const QList<QStringList> before = FileRows(kPostcodesFile);
        QCOMPARE(before.size(), 3);
        const QStringList towns{"Žilina", "Abovce", "Trnava"};
        // The answerer replies to modal dialogs on the test's behalf; each answer is set before
        // the action that opens the dialog.
        testsupport::ModalAnswerer answerer;
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QCOMPARE(ColumnTexts(window_, 0), towns);
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        const QString question = QStringLiteral("Naozaj vymazať riadok „Abovce – 980 44“?");

        answerer.AnswerQuestion(QMessageBox::No);
        // Clicks row 1, column 1, which is the code cell of "Abovce"; the question still names the
        // whole row as "town – code".
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(answerer.Questions(), QStringList{question});
        QCOMPARE(answerer.seen.constLast().title, QStringLiteral("Tarvik"));
        // Answering "Nie" leaves both the grid and the file unchanged.
        QCOMPARE(ColumnTexts(window_, 0), towns);
        QCOMPARE(FileRows(kPostcodesFile), before);

        answerer.AnswerQuestion(QMessageBox::Yes);
        // The same row is still current, so the same question is asked again.
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(answerer.Questions(), (QStringList{question, question}));
        QCOMPARE(ColumnTexts(window_, 0), (QStringList{"Žilina", "Trnava"}));
        // Only before[1] is missing from the file; the other rows keep their order.
        QCOMPARE(FileRows(kPostcodesFile), (QList<QStringList>{before[0], before[2]}));

        // Undo puts the row back at index 1, so both grid and file match `before` again.
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ColumnTexts(window_, 0), towns);
        QCOMPARE(FileRows(kPostcodesFile), before);
        // Once back, there is nothing more to bring back.
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ColumnTexts(window_, 0), towns);
        QCOMPARE(FileRows(kPostcodesFile), before);
        // No message boxes were shown apart from the questions.
        QCOMPARE(answerer.Messages(), QStringList());
    }

    // A code search lists the towns of one code in Slovak order.
    void townsOfOneCodeInSlovakOrder()
    {
        // "Žilina" has a different code, so the code search must leave it out.
        MakeFile(kPostcodesFile, files::FileKind::Postcodes,
                 {{QStringLiteral("Bitarová"), QStringLiteral("010 04")},
                  {QStringLiteral("Žilina"), QStringLiteral("010 01")},
                  {QStringLiteral("Brezany"), QStringLiteral("010 04")},
                  {QStringLiteral("Bánová"), QStringLiteral("010 04")}});
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        Type(SearchBox(window_, 1), QStringLiteral("010 04"));
        // Plain code-point order would put "Bánová" last, because á has a higher value than r.
        // Slovak order places á with a, so "Bánová" comes first.
        QCOMPARE(ColumnTexts(window_, 0), (QStringList{"Bánová", "Bitarová", "Brezany"}));
        QCOMPARE(ColumnTexts(window_, 1), QStringList(3, QStringLiteral("010 04")));
    }

    void konEndsTheProgram()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        window_->show();
        QCOMPARE(RunToTheEnd([this] { window_->findChild<QAction*>(QStringLiteral("kon"))->trigger(); }), 0);
        // The window is deleted through deferred delete, which runs only when those events are
        // sent; after the loop has ended they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
    }

    void closeBoxEndsTheProgram()
    {
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        window_->show();
        // The close box must end the loop with 0, just as "&Konec" does.
        QCOMPARE(RunToTheEnd([this] { window_->close(); }), 0);
    }

    void endWithAnEditTheFileRefuses_data()
    {
        // Two ways to end times two refusals, each with two answer sequences, gives eight rows.
        QTest::addColumn<bool>("closeBox");  // else "&Konec"
        QTest::addColumn<bool>("full");      // else locked by another program
        QTest::addColumn<QStringList>("answers");
        for (const bool closeBox : {false, true}) {
            for (const bool full : {false, true}) {
                const QString name =
                    QStringLiteral("%1, %2").arg(closeBox ? "close box" : "Konec", full ? "full" : "locked");
                QTest::newRow(qPrintable(name + ", ended without it"))
                    << closeBox << full << QStringList{QStringLiteral("Skončiť bez uloženia")};
                // "Skúsiť znova" fails again while the file is still refused, so a second question
                // follows and "Nechať okno otvorené" answers it.
                QTest::newRow(qPrintable(name + ", kept open"))
                    << closeBox << full
                    << QStringList{QStringLiteral("Skúsiť znova"), QStringLiteral("Nechať okno otvorené")};
            }
        }
    }

    // An edit that cannot be written at the end is not lost unasked: the user tries again, keeps the
    // window open, or ends without it, and then the program does end.
    void endWithAnEditTheFileRefuses()
    {
        QFETCH(bool, closeBox);
        QFETCH(bool, full);
        QFETCH(QStringList, answers);
        const QList<QStringList> before = FileRows(kPostcodesFile);
        testsupport::ModalAnswerer answerer;
        // The answers are queued in order, one for each question the window will ask.
        for (const QString& answer : answers)
            answerer.ClickButton(answer);
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        // The grid must be filled before a cell can be edited.
        WaitForRows(window_);
        auto* grid = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        const QModelIndex cell = ModelOf(window_)->index(0, 0);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // The cell editor is a QLineEdit created as a child of the grid's viewport.
        QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        Type(editor, QStringLiteral("Žilina-Bánová"));  // still in the cell when the window ends
        const auto end = [this, closeBox] {
            if (closeBox)
                window_->close();
            else
                window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
        };
        const auto runToTheEnd = [&end] { return RunToTheEnd(end); };
        // A file-size limit is said in the system's words; a lock in the user's.
        const QString refused = full ? QString() : QStringLiteral("súbor práve používa iný program");
        {
            // Held in optionals so the lock or the size limit ends at this block's closing brace,
            // before the second run below.
            std::optional<testsupport::LockedFile> lock;
            std::optional<testsupport::FileSizeLimit> limit;
            if (full)
                limit.emplace(0);
            else
                lock.emplace(kPostcodesFile);
            // With one answer, the user ends without saving, so the loop runs to the program's
            // end.
            if (answers.size() == 1) {
                QCOMPARE(runToTheEnd(), 0);
            } else {
                // With two answers, end() is called without the loop. The retry is refused again,
                // and "keep open" leaves the window visible with the edit still pending.
                end();
                QVERIFY(window_ && window_->isVisible());
                QVERIFY(ModelOf(window_)->HasPendingEdits());
            }
        }
        // There is exactly one question per answer, so the retry asked again instead of ending
        // silently.
        QVERIFY2(answerer.Messages().size() == answers.size(), qPrintable(answerer.Messages().join(u'|')));
        for (const testsupport::ModalAnswerer::Seen& question : answerer.seen) {
            // Every question names the file; for a refused lock it also gives the "in use"
            // wording, while a full file is checked for its name only.
            QVERIFY2(question.text.contains(kPostcodesFile) && question.text.contains(refused),
                     qPrintable(question.text));
            QCOMPARE(question.title, QStringLiteral("Tarvik"));
        }
        if (answers.size() == 1) {
            // Lost by the user's choice: nothing is written when the window goes either.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(window_.isNull());
            // The file is byte-for-byte as it was, shown by its rows.
            QCOMPARE(FileRows(kPostcodesFile), before);
            return;
        }
        // Once the file takes it, the window's end writes it and the program ends.
        QCOMPARE(runToTheEnd(), 0);
        // No new question appears once the write succeeds.
        QCOMPARE(answerer.Messages().size(), answers.size());
        // The edit that was still open in the cell is now the file's first row.
        QCOMPARE(FileRows(kPostcodesFile).first(), QStringList({"Žilina-Bánová", "010 01"}));
    }

    void aboutOpensTheHelpPage()
    {
        testsupport::ModalAnswerer answerer;
        testsupport::UrlRecorder opener;
        // Routes file URLs to the recorder's Open slot instead of the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "Open");
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        window_->findChild<QAction*>(QStringLiteral("about"))->trigger();
        // Without the handler, the second trigger below has no desktop to open the page.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(desktop::FindHelpPage(QStringLiteral("tarvik.htm")))});
        QVERIFY(opener.opened.constFirst().toLocalFile().endsWith(QStringLiteral("/tarvik.htm")));

        // With nothing on the desktop to open it, the page shows in the program's own help window.
        window_->findChild<QAction*>(QStringLiteral("about"))->trigger();
        desktop::HelpWindow* help = nullptr;
        // The help window is a separate top-level window, so it is found among all top-level
        // widgets.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<desktop::HelpWindow*>(top))
                help = window;
        }
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Tarvik – poštové smerovacie čísla"));
        // It is deleted by hand because it is not a child of the main window.
        delete help;
        // No message box appeared; the main window is still there.
        QVERIFY(answerer.seen.isEmpty());
        QVERIFY(window_);
    }

    void lockedFileIsInUse()
    {
        const QByteArray before = Bytes(kPostcodesFile);
        {
            // The file is locked while the window is created, so opening it meets the lock.
            const testsupport::LockedFile lock(kPostcodesFile);
            window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
            QCOMPARE(Caption(), QStringLiteral("Súbor „rsp.dat“ práve používa iný program."));
        }
        // The grid stays empty even after the lock ends: the window does not retry on its own.
        QVERIFY(ColumnTexts(window_, 0).isEmpty());
        // The locked file is left byte-for-byte unchanged.
        QCOMPARE(Bytes(kPostcodesFile), before);
    }

    void foreignFileIsToldWhatItLacks_data()
    {
        QTest::addColumn<QStringList>("schema");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<QString>("typedCaption");  // after typing into the first search box
                                                    // clang-format off
        QTest::newRow("no saved query")
            << QStringList{"CREATE TABLE Anglictina (Anglicky TEXT, Cesky TEXT)"}
            << QStringLiteral("V súbore „rsp.dat“ nie je uložený dotaz „Datum“.") << QStringLiteral("Tarvik");
        QTest::newRow("no word-pair table")
            << QStringList{"CREATE TABLE Mesta (Nazov TEXT, Psc TEXT)",
                                                    // clang-format on
                           "CREATE VIEW Datum AS SELECT rowid AS RowKey, Nazov AS Cesky, Psc AS Anglicky FROM Mesta"}
            << QStringLiteral("Tarvik") << QStringLiteral("V súbore „rsp.dat“ nie je tabuľka „Anglictina“.");
        // Here both checks find the same missing column, reported once for the saved query and
        // once for the table.
        QTest::newRow("a column missing")
            << QStringList{"CREATE TABLE Anglictina (Anglicky TEXT, Mesto TEXT)",
                           "CREATE VIEW Datum AS SELECT rowid AS RowKey, Mesto, Anglicky FROM Anglictina"}
            << QStringLiteral("Uložený dotaz „Datum“ v súbore „rsp.dat“ nemá stĺpec „Cesky“.")
            << QStringLiteral("Tabuľka „Anglictina“ v súbore „rsp.dat“ nemá stĺpec „Cesky“.");
    }

    void foreignFileIsToldWhatItLacks()
    {
        QFETCH(QStringList, schema);
        QFETCH(QString, startCaption);
        QFETCH(QString, typedCaption);
        // Replaces init's file with one built from raw SQL, so it lacks part of what the window
        // expects.
        QVERIFY(QFile::remove(kPostcodesFile));
        testsupport::ExecSql(kPostcodesFile, schema);
        const QByteArray before = Bytes(kPostcodesFile);

        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        // The caption is checked only after the first load has finished.
        WaitForRows(window_);
        QCOMPARE(Caption(), startCaption);
        // Typing into the first search box runs the query that checks the table.
        Type(SearchBox(window_, 0), QStringLiteral("a"));
        WaitForRows(window_);
        QCOMPARE(Caption(), typedCaption);
        // The window is deleted before the bytes are compared, so anything it writes on closing is
        // already on disk; equal bytes mean nothing was written.
        delete window_.data();
        QCOMPARE(Bytes(kPostcodesFile), before);
    }

    void geoNamesTownsByTheirBeginning()
    {
        const QList<Pair> towns = GeoNamesTowns();
        QVERIFY(!towns.isEmpty());
        MakeFile(kPostcodesFile, files::FileKind::Postcodes, towns);
        // Counts the towns with this beginning, ignoring case.
        const auto countStarting = [&](const QString& prefix) {
            return std::count_if(towns.begin(), towns.end(), [&](const Pair& town) {
                return town.slovak.toString().startsWith(prefix, Qt::CaseInsensitive);
            });
        };

        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        for (const QString& typed : {QStringLiteral("Ž"), QStringLiteral("Ži")}) {
            // Key_unknown with text sends the letter as typed text, since "Ž" has no Qt key code
            // of its own; "Ži" arrives as "Ž" followed by "i".
            QTest::sendKeyEvent(QTest::Click, SearchBox(window_, 0), Qt::Key_unknown, typed.right(1), Qt::NoModifier);
            QCOMPARE(SearchBox(window_, 0)->text(), typed);
            const QStringList shown = ColumnTexts(window_, 0);
            // Every GeoNames town with this beginning is shown, with no limit on the count.
            QCOMPARE(shown.size(), countStarting(typed));
            // Each shown town starts with exactly the typed text, case included.
            for (const QString& town : shown)
                QVERIFY2(town.startsWith(typed), qPrintable(town));
        }
        QVERIFY(ColumnTexts(window_, 0).contains(QStringLiteral("Žilina")));
    }

    void startsInAFolderWhoseNameIsNotUtf8()
    {
        // As an old Windows archive unpacks it: the folder's name keeps its Windows-1250 bytes.
        const QByteArray folder = folder_->Native("PS\xc8");
        // mkdir and chdir take the raw bytes, so no encoding conversion touches the name.
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        QCOMPARE(::chdir(folder.constData()), 0);
        // The file is made inside the new current folder.
        files::CreateFile(kPostcodesFile, files::FileKind::Postcodes,
                          {{QStringLiteral("949 01"), QStringLiteral("Nitra")}});
        window_ = new lookup::LookupWindow(lookup::Configuration::Postcodes);
        QCOMPARE(ColumnTexts(window_, 0), QStringList{QStringLiteral("Nitra")});
        // Listed as raw bytes: the folder holds only rsp.dat, and no other file was created there.
        QCOMPARE(testsupport::NativeEntries(folder), QList<QByteArray>{"rsp.dat"});
    }

private:
    // Reads the text of the grid's caption label, which shows the window's error messages.
    QString Caption() const { return window_->findChild<QLabel*>(QStringLiteral("Caption"))->text(); }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        // An unreadable file gives empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(TestTarvik)
#include "test_tarvik.moc"
