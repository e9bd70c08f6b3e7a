// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer/dictation/DictationWindow.h"
#include "trainer/dictation/MediaControl.h"

#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Geometry.h"
#include "files/WordFiles.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SqlFixtures.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

using trainer::MediaControl;

namespace {

// The three texts the window shows in message boxes: a wrong answer, the end of the dictation, and
// no dictation open.
const QString kWrong = QStringLiteral("veta neni spravne napísaná!");
const QString kEnd = QStringLiteral("koniec testu");
const QString kNoDictation = QStringLiteral("Nie je otvorený žiadny diktát. Otvorte ho tlačidlom „Otvoriť databázu“.");
// The design's window colour, given in blue-green-red order and turned into a QColor by FromBgr.
const QColor kDesignBackground = common::FromBgr(0x00C0C0FF);

// Stands in for the sound player: records what the window asks of it and "plays" until closed.
class FakePlayer : public MediaControl {
public:
    // Each command and file name the window sends, in the order sent; tests compare the whole
    // list.
    QStringList log;
    // Set by Play and cleared by Close, so it tells whether a sentence is still "playing".
    bool playing = false;
    // The last folder the window gave for finding relative sound names.
    QString databaseFolder;

    void SetFileName(const QString& name) override { log << QStringLiteral("FileName=") + name; }
    void SetDatabaseFolder(const QString& folder) override { databaseFolder = folder; }
    void SetCommand(Command command) override
    {
        switch (command) {
        case Command::Close:
            log << QStringLiteral("Close");
            playing = false;
            break;
        case Command::Open:
            log << QStringLiteral("Open");
            break;
        case Command::Prev:
            log << QStringLiteral("Prev");
            break;
        case Command::Play:
            log << QStringLiteral("Play");
            playing = true;
            break;
        }
    }
};

// The five entries one press of the play command leaves in the log, in this order; the file name
// comes between Close and Open.
QStringList Sequence(const QString& fileName)
{
    return {QStringLiteral("Close"), QStringLiteral("FileName=") + fileName, QStringLiteral("Open"),
            QStringLiteral("Prev"), QStringLiteral("Play")};
}

// Rows of a dictation database: [sound file (Anglicky), sentence (Cesky)].
QList<QVariantList> Dictation(const QVariantList& sentences)
{
    // Row i gets a sound name numbered from 1 with a backslash separator, so the second sentence
    // is paired with "zvuky\veta2.wav".
    QList<QVariantList> rows;
    for (qsizetype i = 0; i < sentences.size(); ++i)
        rows << QVariantList{QStringLiteral("zvuky\\veta%1.wav").arg(i + 1), sentences[i]};
    return rows;
}

// Three short sentences used by most tests; the window shows them in this order.
const QVariantList kSentences = {QStringLiteral("The cat sleeps."), QStringLiteral("I like tea."),
                                 QStringLiteral("We go home.")};

}  // namespace

class TestDictationWindow : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole test run; every database made by any test function lands
    // here.
    QTemporaryDir folder_;
    // Counts databases made so far, so each has its own name: diktat1.dat, diktat2.dat and so on.
    int fileCount_ = 0;
    // QPointer turns null once the window is deleted, which the closing test relies on to see it
    // end.
    QPointer<trainer::DictationWindow> window_;
    // Likewise turns null when the player is deleted along with the window.
    QPointer<FakePlayer> player_;
    testsupport::ModalAnswerer* answerer_ = nullptr;

    // The database is first made empty as a dictation file, then the rows are added.
    QString MakeDatabase(const QVariantList& sentences)
    {
        const QString path = folder_.filePath(QStringLiteral("diktat%1.dat").arg(++fileCount_));
        files::CreateFile(path, files::FileKind::Dictation);
        files::ImportRows(path, Dictation(sentences));
        return path;
    }

    template <typename T>
    T* Find(const char* name)
    {
        // Searches all descendants of the window for a child of type T with this object name.
        return window_->findChild<T*>(QLatin1String(name));
    }

    // Clicks a button or chooses a menu item, by name.
    void Press(const char* name)
    {
        // A push button with the name is preferred; only if there is none is an action tried, and
        // with neither the test fails.
        if (auto* button = Find<QPushButton>(name))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (auto* item = Find<QAction>(name))
            item->trigger();
        else
            QFAIL(qPrintable(QStringLiteral("no control %1").arg(QLatin1String(name))));
    }

    void Type(const QString& text)
    {
        QLineEdit* box = Find<QLineEdit>("Text1");
        // The box is cleared first, so the typed text replaces whatever was there.
        box->clear();
        // keyClicks takes Latin-1 only; other letters come as key events carrying their text.
        for (const QChar c : text) {
            // Code points below 0x80 go through keyClick; for example "ď" in "Dobrý deň" goes
            // through sendKeyEvent instead.
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Confirms the box now holds exactly the text, so a lost key shows up here rather than as
        // a wrong answer later.
        QCOMPARE(box->text(), text);
    }

    void Answer(const QString& text)
    {
        Type(text);
        Press("Command1");
    }

    // The answerer must be primed before the press, because the press opens the file dialog that
    // reads its answer.
    void Open(const QString& path, const char* via = "Command5")
    {
        answerer_->ChooseFile(path);
        Press(via);
    }

    // Reads the text of the named line edit, whether it is shown or hidden.
    QString Shown(const char* box) { return Find<QLineEdit>(box)->text(); }

private slots:
    void initTestCase()
    {
        // Test mode keeps standard locations such as settings away from the user's real ones.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    void init()
    {
        // A fresh answerer, player and window for every test function, so no state passes from one
        // test to the next.
        answerer_ = new testsupport::ModalAnswerer;
        player_ = new FakePlayer;
        window_ = new trainer::DictationWindow(nullptr, player_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanup()
    {
        // If the window already deleted itself (as in the closing test), the QPointer is null and
        // this delete does nothing.
        delete window_;
        delete answerer_;
    }

    // Each row names a control and gives its caption, its rectangle in twips and whether it is
    // shown; "Text2" and "wav" are hidden.
    void design_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("visible");
        // clang-format off
        QTest::newRow("Command5") << "Command5" << "Otvoriť databázu" << QRect(0, 0, 1335, 375) << true;
        QTest::newRow("Command2") << "Command2" << "Prehraj vetu" << QRect(1320, 0, 1335, 375) << true;
        QTest::newRow("Command3") << "Command3" << "koniec" << QRect(2640, 0, 1335, 375) << true;
        QTest::newRow("Command4") << "Command4" << "Pomoc" << QRect(3960, 0, 1335, 375) << true;
        QTest::newRow("Text1") << "Text1" << "" << QRect(1080, 480, 3615, 375) << true;
        QTest::newRow("Label1") << "Label1" << "Celá veta:" << QRect(0, 600, 975, 255) << true;
        QTest::newRow("Text2") << "Text2" << "" << QRect(1080, 960, 3615, 375) << false;
        QTest::newRow("Command1") << "Command1" << "Ok" << QRect(2160, 1080, 1335, 495) << true;
        QTest::newRow("wav") << "wav" << "" << QRect(1080, 1440, 3615, 375) << false;
        // clang-format on
    }
    void design()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        QFETCH(bool, visible);
        auto* control = window_->findChild<QWidget*>(name);
        QVERIFY(control);
        // The expected rectangle is turned from twips to pixels with the same conversion the
        // window uses.
        QCOMPARE(control->geometry(), common::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(control->isVisible(), visible);
        QCOMPARE(control->property("text").toString(), text);
        // Only buttons and line edits have their own palette checked; the label shares the
        // window's colour.
        if (qobject_cast<QPushButton*>(control) || qobject_cast<QLineEdit*>(control)) {
            // The window's background is not the buttons' and boxes' own.
            QVERIFY(control->palette().color(QPalette::Button) != kDesignBackground);
            QVERIFY(control->palette().color(QPalette::Base) != kDesignBackground);
        }
    }

    void window()
    {
        QCOMPARE(window_->objectName(), QStringLiteral("Form2"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Počúvanie"));
        QVERIFY(window_->isWindow());
        QVERIFY(window_->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window_->windowType(), Qt::Window);  // which a click on the trainer can bring behind it
        QVERIFY(window_->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window_->palette().color(QPalette::Window), kDesignBackground);
        QCOMPARE(Find<QLabel>("Label1")->palette().color(QPalette::Window), kDesignBackground);
        QVERIFY(Find<QLabel>("Label1")->autoFillBackground());

        // The client area has the design's size and lies below the menu bar, which stays inside the window.
        auto* menuBar = window_->findChild<QMenuBar*>();
        QVERIFY(menuBar && menuBar->isVisible() && !menuBar->isNativeMenuBar());
        QWidget* client = Find<QPushButton>("Command5")->parentWidget();
        // The client area is 5295 by 3030 twips, converted to pixels.
        QCOMPARE(client->size(), QSize(common::TwipsToPixels(5295), common::TwipsToPixels(3030)));
        QVERIFY(client->geometry().top() >= menuBar->geometry().bottom());
        // The window's width is the client's, and its height ends at the client's bottom edge.
        QCOMPARE(window_->size(), QSize(client->width(), client->geometry().bottom() + 1));

        auto* prog = Find<QMenu>("prog");
        QVERIFY(prog);
        QCOMPARE(prog->title(), QStringLiteral("Program"));
        // The bar holds the "Program" menu and nothing else.
        QCOMPARE(menuBar->actions(), QList<QAction*>{prog->menuAction()});
        QStringList items;
        for (const QAction* action : prog->actions())
            items << action->objectName() + u'=' + action->text();
        QCOMPARE(
            items,
            (QStringList{"otv=Otvoriť databázu", "nov=Nový diktát…", "vet=Prehrať vetu", "po=Pomoc", "kon=Koniec"}));

        QVERIFY(Find<common::DataControl>("dat"));
        QVERIFY(Find<common::FileDialog>("CommonDialog1"));
        // The player given to the constructor is found under the name "MMCwave", as the same
        // object.
        QCOMPARE(Find<MediaControl>("MMCwave"), player_.data());
    }

    // Each row opens a database of `sentences`, sends each of `typed` with Ok, then checks the
    // message boxes and both boxes.
    void check_data()
    {
        QTest::addColumn<QVariantList>("sentences");
        QTest::addColumn<QStringList>("typed");  // each typed, then "Ok"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("sentence");  // the sentence box afterwards
        QTest::addColumn<QString>("left");      // the typing box afterwards

        const QString first = kSentences[0].toString();
        const QString second = kSentences[1].toString();
        const QString third = kSentences[2].toString();
        // clang-format off
        QTest::newRow("correct moves on silently") << kSentences << QStringList{first} << QStringList{} << second << "";
        QTest::newRow("wrong keeps record and text")
            << kSentences << QStringList{"The cat sleeps"} << QStringList{kWrong} << first << "The cat sleeps";
        QTest::newRow("other letter case is wrong")
            << kSentences << QStringList{"the cat sleeps."} << QStringList{kWrong} << first << "the cat sleeps.";
        QTest::newRow("trailing space is wrong")
            << kSentences << QStringList{first + u' '} << QStringList{kWrong} << first << first + u' ';
        QTest::newRow("empty answer is wrong") << kSentences << QStringList{""} << QStringList{kWrong} << first << "";
        QTest::newRow("wrong, then right") << kSentences << QStringList{"x", first} << QStringList{kWrong} << second << "";
        // After a correct answer to the last record, the end message appears and the sentence box
        // empties.
        QTest::newRow("last record, then the end")
            << kSentences << QStringList{first, second, third} << QStringList{kEnd} << "" << "";
        // Past the end, a wrong answer gives the wrong message and then the end message again; an
        // empty answer gives nothing more.
        QTest::newRow("wrong at the end gives both")
            << kSentences << QStringList{first, second, third, "We"} << QStringList{kEnd, kWrong, kEnd} << "" << "We";
        QTest::newRow("Ok at the end with an empty box gives nothing")
            << kSentences << QStringList{first, second, third, ""} << QStringList{kEnd} << "" << "";
        QTest::newRow("one record") << QVariantList{first} << QStringList{first} << QStringList{kEnd} << "" << "";
        QTest::newRow("diacritics typed exactly")
            << QVariantList{"Dobrý deň, Ľuboš!", second} << QStringList{"Dobrý deň, Ľuboš!"} << QStringList{} << second << "";
        // clang-format on

        const QVariantList withGap = {first, second, "", third};
        // clang-format off
        QTest::newRow("empty sentence in the middle ends the test")
            << withGap << QStringList{first, second} << QStringList{kEnd} << "" << "";
        // The empty third sentence counts as the end; an empty answer matches it and moves on to
        // the fourth record.
        QTest::newRow("and an empty answer goes on past it")
            << withGap << QStringList{first, second, ""} << QStringList{kEnd} << third << "";
        // clang-format on
        const QVariantList withNull = {first, QVariant(), second};
        // clang-format off
        QTest::newRow("Null sentence in the middle")
            << withNull << QStringList{first, "", second} << QStringList{kEnd, kEnd} << "" << "";
        // clang-format on
    }
    void check()
    {
        QFETCH(QVariantList, sentences);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, sentence);
        QFETCH(QString, left);

        // Opening alone must show no message box.
        Open(MakeDatabase(sentences));
        QCOMPARE(answerer_->Messages(), QStringList{});
        for (const QString& text : typed)
            Answer(text);
        QCOMPARE(answerer_->Messages(), messages);
        for (const auto& seen : answerer_->seen)
            QCOMPARE(seen.title, seen.kind == QLatin1String("message") ? QStringLiteral("Lexora") : seen.title);
        QCOMPARE(Shown("Text2"), sentence);
        QCOMPARE(Shown("Text1"), left);
        QCOMPARE(player_->log, QStringList{});  // the sound is never played by itself
    }

    void checkWithoutDatabase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("some text") << "Hello." << QStringList{kNoDictation};
        QTest::newRow("empty") << "" << QStringList{kNoDictation};
    }
    // With no dictation open, Ok gives the no-dictation message and the typed text stays in the
    // box.
    void checkWithoutDatabase()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        Answer(typed);
        QCOMPARE(answerer_->Messages(), messages);
        QCOMPARE(Shown("Text1"), typed);
    }

    void opening_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("button") << "Command5";
        QTest::newRow("menu") << "otv";
    }
    void opening()
    {
        QFETCH(QString, via);
        Type(QStringLiteral("typed before"));
        Open(MakeDatabase(kSentences), qPrintable(via));

        // Exactly one dialog was shown, a file dialog with the dictation file filter.
        QCOMPARE(answerer_->seen.size(), 1);
        QCOMPARE(answerer_->seen[0].kind, QStringLiteral("file"));
        QCOMPARE(answerer_->seen[0].text, common::FileDialog::NameFilter(QStringLiteral("Súbor Lexora|*.dat")));
        // Opening shows and plays nothing and leaves the typing box alone.
        QCOMPARE(Shown("Text2"), kSentences[0].toString());
        QCOMPARE(Shown("wav"), QStringLiteral("zvuky\\veta1.wav"));
        QCOMPARE(Shown("Text1"), QStringLiteral("typed before"));
        QVERIFY(Find<QLineEdit>("Text2")->isHidden() && Find<QLineEdit>("wav")->isHidden());
        QCOMPARE(player_->log, QStringList{});

        // Another database starts at its own first record.
        Answer(kSentences[0].toString());
        // A correct answer moves to the second record, whose sound name the hidden "wav" box
        // shows.
        QCOMPARE(Shown("wav"), QStringLiteral("zvuky\\veta2.wav"));
        Open(MakeDatabase({QStringLiteral("Other one.")}), qPrintable(via));
        QCOMPARE(Shown("Text2"), QStringLiteral("Other one."));
        QCOMPARE(Shown("wav"), QStringLiteral("zvuky\\veta1.wav"));
        QCOMPARE(answerer_->Messages(), QStringList{});
    }

    void cancel()
    {
        // The first cancel in the window's life opens nothing and says nothing.
        answerer_->CancelFile();
        Press("Command5");
        // The file dialog was shown once even though it was cancelled.
        QCOMPARE(answerer_->seen.size(), 1);
        QVERIFY(!Find<common::DataControl>("dat")->IsOpen());
        Answer(QString());
        QCOMPARE(answerer_->Messages(), QStringList{kNoDictation});
        answerer_->Clear();

        // A later cancel leaves the open database on its current record.
        Open(MakeDatabase(kSentences));
        Answer(kSentences[0].toString());
        answerer_->CancelFile();
        Press("otv");
        // Two dialogs since Clear: the one that opened the database and the cancelled one.
        QCOMPARE(answerer_->seen.size(), 2);
        QCOMPARE(answerer_->Messages(), QStringList{});
        QCOMPARE(Shown("Text2"), kSentences[1].toString());
        Answer(kSentences[1].toString());
        QCOMPARE(Shown("Text2"), kSentences[2].toString());
    }

    void openingFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("no dictation table") << "hangman";
        QTest::newRow("not a database") << "text";
    }
    void openingFails()
    {
        QFETCH(QString, file);
        // The name carries the kind and the count, so each row of the data makes its own file.
        const QString path = folder_.filePath(QStringLiteral("%1-%2.dat").arg(file).arg(++fileCount_));
        if (file == QLatin1String("hangman")) {
            files::CreateFile(path, files::FileKind::Hangman);
        } else {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("The cat sleeps.\n");
        }

        // Chosen first, the file leaves nothing to check against.
        Open(path);
        QCOMPARE(Shown("Text2"), QString());
        Answer(QString());
        const bool opened = Find<common::DataControl>("dat")->IsOpen();
        // Whether the control reports such a file as open is not fixed here; the expected message
        // follows from what it reports.
        QCOMPARE(answerer_->Messages(), opened ? QStringList{} : QStringList{kNoDictation});
        answerer_->Clear();

        // Chosen while a dictation is open, it leaves that dictation where it was.
        Open(MakeDatabase(kSentences));
        Answer(kSentences[0].toString());
        // Opening the bad file over an open dictation shows no message and keeps the current
        // record.
        Open(path);
        QCOMPARE(answerer_->Messages(), QStringList{});
        QCOMPARE(Shown("Text2"), kSentences[1].toString());
        Answer(kSentences[1].toString());
        QCOMPARE(Shown("Text2"), kSentences[2].toString());
    }

    void help_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<bool>("database");
        QTest::newRow("button, open") << "Command4" << true;
        QTest::newRow("menu, open") << "po" << true;
        QTest::newRow("button, nothing open") << "Command4" << false;
        QTest::newRow("menu, nothing open") << "po" << false;
    }
    // Help shows the current sentence as a message box, or the no-dictation message when nothing
    // is open.
    void help()
    {
        QFETCH(QString, via);
        QFETCH(bool, database);
        if (database) {
            Open(MakeDatabase(kSentences));
            Answer(kSentences[0].toString());
        }
        Press(qPrintable(via));
        // After one correct answer the current sentence is the second one.
        QCOMPARE(answerer_->Messages(), QStringList{database ? kSentences[1].toString() : kNoDictation});
        QCOMPARE(answerer_->seen.constLast().title, QStringLiteral("Lexora"));
    }

    void play_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<bool>("database");
        QTest::newRow("button, open") << "Command2" << true;
        QTest::newRow("menu, open") << "vet" << true;
        QTest::newRow("button, nothing open") << "Command2" << false;
    }
    void play()
    {
        QFETCH(QString, via);
        QFETCH(bool, database);
        if (database)
            Open(MakeDatabase(kSentences));
        Press(qPrintable(via));
        // Without a database nothing at all is sent to the player.
        if (!database) {
            QCOMPARE(player_->log, QStringList{});
            QCOMPARE(answerer_->Messages(), QStringList{kNoDictation});
            return;
        }
        // Only the first record's sound is sent, since nothing was answered before the press.
        QCOMPARE(player_->log, Sequence(QStringLiteral("zvuky\\veta1.wav")));
        // A relative sound name is looked for beside the database too, when the current folder lacks it.
        QCOMPARE(player_->databaseFolder, QDir(folder_.path()).absolutePath());
        QVERIFY(player_->playing);
        QCOMPARE(answerer_->Messages(), QStringList{});
    }

    void playingGoesOnWhileTheWindowIsUsed()
    {
        Open(MakeDatabase(kSentences));
        Press("Command2");
        // The window takes further clicks while the sentence plays, and leaves the playback alone.
        Answer(QStringLiteral("The cat"));
        Press("Command4");
        // The wrong answer and then help each showed a box while the sound kept playing.
        QCOMPARE(answerer_->Messages(), (QStringList{kWrong, kSentences[0].toString()}));
        QVERIFY(player_->playing);
        // Pressed again, the sentence is closed and started anew.
        player_->log.clear();
        Press("Command2");
        QCOMPARE(player_->log, Sequence(QStringLiteral("zvuky\\veta1.wav")));
        // After a correct sentence, the next press plays the next record's file.
        Answer(kSentences[0].toString());
        player_->log.clear();
        Press("vet");
        // The name sent now is the second row's, since the correct answer moved the record on.
        QCOMPARE(player_->log, Sequence(QStringLiteral("zvuky\\veta2.wav")));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("button") << "Command3";
        QTest::newRow("menu") << "kon";
    }
    void closing()
    {
        QFETCH(QString, via);
        const QString path = MakeDatabase(kSentences);
        Open(path);
        Answer(kSentences[0].toString());
        Press("Command2");
        // Connection names are taken while the database is open, to check later that each one was
        // removed.
        const QStringList connections = QSqlDatabase::connectionNames();
        QVERIFY(!connections.isEmpty());

        Press(qPrintable(via));
        // Unloading ends everything: the window, its player and its database connection.
        QTRY_VERIFY(window_.isNull());
        QVERIFY(player_.isNull());
        for (const QString& name : connections)
            QVERIFY(!QSqlDatabase::connectionNames().contains(name));
        // The exercise wrote nothing to the database.
        QCOMPARE(files::ReadRows(path), Dictation(kSentences));
        QCOMPARE(answerer_->Messages(), QStringList{});
    }

    void damagedDatabaseIsReportedNotTakenForTheEnd()
    {
        QVariantList sentences;
        // Four hundred rows make a file large enough that damaging its second half leaves the
        // first half readable.
        for (int i = 0; i < 400; ++i)
            sentences << QStringLiteral("Sentence number %1 of a long dictation.").arg(i);
        const QString path = MakeDatabase(sentences);
        testsupport::DamageSecondHalf(path);
        Open(path);
        QCOMPARE(Shown("Text2"), sentences[0].toString());
        int checked = 0;
        // Each shown sentence is answered correctly until a message appears or every row has been
        // tried.
        while (answerer_->Messages().isEmpty() && checked < sentences.size()) {
            Find<QLineEdit>("Text1")->setText(Shown("Text2"));
            Press("Command1");
            ++checked;
        }
        // Exactly one message: a warning naming the file and "malformed", not the end-of-test
        // message.
        QCOMPARE(answerer_->Messages().size(), 1);
        const QString message = answerer_->Messages().first();
        QVERIFY2(message.contains(path) && message.contains(QStringLiteral("malformed")), qPrintable(message));
        QCOMPARE(answerer_->seen.last().icon, static_cast<int>(QMessageBox::Warning));
        // More than one answer means some rows were read before the damage was reached.
        QVERIFY(checked > 1);
        QVERIFY(!Shown("Text2").isEmpty());  // still on the last sentence read
    }

    void longSentenceKeptWhole()
    {
        // The help box must show the whole long sentence.
        const QString sentence = testsupport::LongText();
        const QVariantList sentences{sentence, QStringLiteral("I like tea.")};
        const QString path = MakeDatabase(sentences);
        Open(path);
        Answer(QStringLiteral("The cat sleeps."));
        Press("Command4");
        QCOMPARE(answerer_->Messages(), (QStringList{kWrong, sentence}));
        // The whole sentence, pasted, is the right one.
        QLineEdit* typed = Find<QLineEdit>("Text1");
        typed->clear();
        // The sentence is inserted at once rather than typed key by key.
        typed->insert(sentence);
        Press("Command1");
        QCOMPARE(Shown("Text2"), sentences[1].toString());
        // StoreEdits after the answer leaves the long sentence in the file whole.
        window_->StoreEdits();
        QCOMPARE(files::ReadRows(path), Dictation(sentences));
    }

    void fileOfAnotherKindTypedInTheDialog()
    {
        const QString path = folder_.filePath(QStringLiteral("diktat.ang"));
        QVERIFY(QFile::rename(MakeDatabase(kSentences), path));
        // The name is typed in the dialog instead of being chosen, and its extension is not
        // ".dat".
        answerer_->TypeFileName(path);
        Press("Command5");
        // The dialog refused nothing, and the file opened as a dictation.
        QCOMPARE(answerer_->openRefused, QStringList());
        QCOMPARE(Shown("Text2"), kSentences[0].toString());
    }

    void storeEditsWritesNothing()
    {
        const QString path = MakeDatabase(kSentences);
        Open(path);
        Answer(kSentences[0].toString());
        // StoreEdits writes nothing back and keeps the window on the second record.
        window_->StoreEdits();
        QCOMPARE(files::ReadRows(path), Dictation(kSentences));
        QCOMPARE(Shown("Text2"), kSentences[1].toString());
    }
};

// Runs every private slot as a test; a slot with a matching _data function runs once for each of
// its rows.
QTEST_MAIN(TestDictationWindow)
#include "test_dictationwindow.moc"
