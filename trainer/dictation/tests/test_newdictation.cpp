// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer/dictation/DictationWindow.h"
#include "trainer/dictation/MediaControl.h"
#include "trainer/dictation/SoundFile.h"

#include "files/WordFiles.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WorkingFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Compared word for word with what the window says when a written sentence does not match, so any
// change to the window's wording must be made here too.
const QString kWrong = QStringLiteral("veta neni spravne napísaná!");
// Expected as the only message once the last sentence of the dictation has been written correctly.
const QString kEnd = QStringLiteral("koniec testu");
// Making the recordings may take a while on a loaded machine or under the sanitizers.
constexpr int kMakingTimeoutMs = 60000;

// Stands in for the sound player: keeps the file it was asked to open and "plays" it until closed.
class RecordingPlayer : public trainer::MediaControl {
public:
    // Holds the last name from SetFileName; nothing is opened until an Open command copies it into
    // `opened`.
    QString fileName;
    QString databaseFolder;
    // Close does not clear this: it keeps the name of the last Open until the next Open.
    QString opened;
    // Becomes true only on Play with a non-empty `opened`; Close resets it. makeThenWrite checks
    // it after each "vet" trigger.
    bool playing = false;

    void SetFileName(const QString& name) override { fileName = name; }
    void SetDatabaseFolder(const QString& folder) override { databaseFolder = folder; }
    // The three checks are independent. Any other command, such as Prev, leaves every field
    // unchanged.
    void SetCommand(Command command) override
    {
        if (command == Command::Close)
            playing = false;
        if (command == Command::Open)
            opened = fileName;
        if (command == Command::Play)
            playing = !opened.isEmpty();
    }
};

// Fills the "Nový diktát" box as a teacher does, once it is open, and clicks `button`.
void WhenAsked(const QString& sentences, int voice, int pace, const QString& file,
               QDialogButtonBox::StandardButton button)
{
    // The box is modal and opens inside trigger(), so the filling must come from a timer. The
    // timer polls every 10 ms, from the box's own event loop, until the box shows up.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Ticks before the box is up, or while another modal window is on top, return early, and
        // the timer keeps polling.
        if (!dialog || dialog->objectName() != QLatin1String("NewDictation"))
            return;
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("vety"))->setPlainText(sentences);
        dialog->findChild<QComboBox*>(QStringLiteral("hlas"))->setCurrentIndex(voice);
        dialog->findChild<QComboBox*>(QStringLiteral("rychlost"))->setCurrentIndex(pace);
        // The name is typed key by key, so an empty `file` types nothing and leaves the field
        // blank, as the "no name" row needs.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("subor")), file);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("tlacidla"))->button(button)->click();
        // The box is filled once; the parentless timer is then scheduled for deletion.
        poll->deleteLater();
    });
    poll->start();
}

// Returns at most the first 12 bytes, or an empty array if the file cannot be opened. It checks
// both the RIFF header of a made sound and that "stara.dat" still reads "keep me".
QByteArray Head(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(12) : QByteArray();
}

}  // namespace

// "Program › Nový diktát…" of the dictation window: the teacher's sentences become a dictation that
// the pupil then plays and writes.
class TestNewDictation : public QObject {
    Q_OBJECT

private slots:
    // Standard paths point at test locations, so anything the window stores there does not touch
    // the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A fresh working folder for each test. Relative names such as "stara.dat" resolve in it,
        // as the folder listing in refusesWhatCannotBeMade shows.
        folder_.emplace();
        QVERIFY(folder_->IsValid());
        player_ = new RecordingPlayer;
        // The window gets the RecordingPlayer, so no sound backend is needed and each Open and
        // Play can be inspected.
        window_ = new trainer::DictationWindow(nullptr, player_);
        window_->show();
        answerer_.emplace();
    }

    void cleanup()
    {
        // `window_` is a QPointer. If the test has already closed the window, data() is null and
        // the delete does nothing.
        delete window_.data();
        answerer_.reset();
        folder_.reset();
    }

    void makeThenWrite()
    {
        QAction* nov = window_->findChild<QAction*>(QStringLiteral("nov"));
        QVERIFY(nov);
        QCOMPARE(nov->text(), QStringLiteral("Nový diktát…"));
        // The action must sit in the "prog" menu, which is found by the menu's objectName.
        QCOMPARE(nov->parent()->objectName(), QStringLiteral("prog"));

        const QStringList sentences{QStringLiteral("The cat sleeps."), QStringLiteral("I like tea."),
                                    QStringLiteral("We go home.")};
        // Blank lines and spaces at the ends go; the American voice, slow.
        WhenAsked(QStringLiteral("  The cat sleeps.\n\nI like tea.  \nWe go home.\n"), 1, 1, QStringLiteral("lekcia"),
                  QDialogButtonBox::Ok);
        nov->trigger();
        auto* sentence = window_->findChild<QLineEdit*>(QStringLiteral("Text2"));
        // The first sentence shows in Text2 only once the dictation has been made and opened,
        // which may take up to kMakingTimeoutMs.
        QTRY_COMPARE_WITH_TIMEOUT(sentence->text(), sentences[0], kMakingTimeoutMs);
        // Waits for the progress box "priebeh" to go, which marks the end of the making.
        QTRY_VERIFY(!window_->findChild<QProgressDialog*>(QStringLiteral("priebeh")));
        QVERIFY(answerer_->Messages().isEmpty());

        // Only "lekcia" was typed, yet the rows are read from "lekcia.dat". Each sound is named in
        // a folder of the same name, with a literal zero before the number: row 0 gives
        // "lekcia/veta01.wav".
        const QList<QVariantList> rows = files::ReadRows(folder_->FilePath(QStringLiteral("lekcia.dat")));
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i].value(0).toString(), QStringLiteral("lekcia/veta0%1.wav").arg(i + 1));
            QCOMPARE(rows[i].value(1).toString(), sentences[i]);
        }

        // The pupil plays each sentence and writes it; one mistake on the way.
        auto* typing = window_->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* ok = window_->findChild<QPushButton*>(QStringLiteral("Command1"));
        for (int i = 0; i < 3; ++i) {
            window_->findChild<QAction*>(QStringLiteral("vet"))->trigger();
            QVERIFY(player_->playing);
            // The stored name is resolved against the current folder, which is the working folder.
            // This proves that a real file was written for each sentence.
            const QString sound = trainer::FindSoundFile(player_->opened, {QDir::currentPath()});
            QVERIFY2(!sound.isEmpty(), qPrintable(player_->opened));
            QVERIFY(Head(sound).startsWith("RIFF"));
            // On the second sentence a lower-case answer is refused with kWrong and Text2 keeps
            // the same sentence. Only the correct retyping that follows moves on.
            if (i == 1) {
                typing->setText(sentences[i].toLower());
                ok->click();
                QCOMPARE(answerer_->Messages(), QStringList{kWrong});
                answerer_->Clear();
                QCOMPARE(sentence->text(), sentences[i]);
            }
            typing->setText(sentences[i]);
            ok->click();
        }
        // Messages collect from the Clear in the second pass onward, so kEnd must be the only one.
        QCOMPARE(answerer_->Messages(), QStringList{kEnd});
    }

    void cancelLeavesNothing_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("Zrušiť") << false;
        QTest::newRow("window closed") << true;
    }

    // Cancelling, or closing the window meanwhile, leaves nothing half-made; the dictation open before
    // stays open.
    void cancelLeavesNothing()
    {
        QFETCH(bool, closeWindow);
        // Gives the window an open dictation, which must survive the cancelled making.
        files::CreateFile(QStringLiteral("stara.dat"), files::FileKind::Dictation,
                          {{QStringLiteral("a.wav"), QStringLiteral("Old sentence.")}});
        // Opened through the window's own dialog.
        answerer_->ChooseFile(folder_->FilePath(QStringLiteral("stara.dat")));
        window_->findChild<QAction*>(QStringLiteral("otv"))->trigger();
        auto* sentence = window_->findChild<QLineEdit*>(QStringLiteral("Text2"));
        QCOMPARE(sentence->text(), QStringLiteral("Old sentence."));

        // A hundred long sentences make the making last long enough to interrupt. The progress
        // maximum equals the number of sentences.
        QString many;
        for (int i = 0; i < 100; ++i)
            many += QStringLiteral("Sentence number %1 is long enough to take a moment.\n").arg(i);
        WhenAsked(many, 2, 0, QStringLiteral("nova.dat"), QDialogButtonBox::Ok);
        window_->findChild<QAction*>(QStringLiteral("nov"))->trigger();
        // A QPointer, so the test can see when the progress box is deleted after the cancel.
        QPointer<QProgressDialog> progress = window_->findChild<QProgressDialog*>(QStringLiteral("priebeh"));
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->maximum(), 100);
        if (closeWindow) {
            // Closing through "kon" while the making runs. The QPointer `window_` turns null once
            // the window is deleted.
            window_->findChild<QAction*>(QStringLiteral("kon"))->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!window_, kMakingTimeoutMs);
        } else {
            // The first push button inside the progress box is taken as its cancel button.
            progress->findChild<QPushButton*>()->click();
            QTRY_VERIFY_WITH_TIMEOUT(!progress, kMakingTimeoutMs);
            QCOMPARE(sentence->text(), QStringLiteral("Old sentence."));
        }
        // Neither the new file nor the folder for its sounds may remain.
        QVERIFY(!QFileInfo::exists(QStringLiteral("nova.dat")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("nova")));
        QVERIFY(answerer_->Messages().isEmpty());
    }

    // A box left without sentences or with the name of a file that is there makes nothing.
    void refusesWhatCannotBeMade_data()
    {
        QTest::addColumn<QString>("sentences");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("no sentence") << "  \n\n"
                                     << "nova.dat"
                                     << "Napíšte aspoň jednu vetu.";
        QTest::newRow("no name") << "One."
                                 << ""
                                 << "Zvoľte názov nového súboru.";
        QTest::newRow("file is there") << "One."
                                       << "stara.dat"
                                       << "Súbor „stara.dat“ už existuje; zvoľte nový názov.";
    }

    void refusesWhatCannotBeMade()
    {
        QFETCH(QString, sentences);
        QFETCH(QString, file);
        QFETCH(QString, message);
        // "stara.dat" exists with known content. The "file is there" row needs it, and every row
        // must leave it untouched.
        QFile old(QStringLiteral("stara.dat"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("keep me"), 7);
        old.close();
        WhenAsked(sentences, 0, 0, file, QDialogButtonBox::Ok);
        // After the refusal the teacher gives up.
        auto* giveUp = new QTimer(window_);
        connect(giveUp, &QTimer::timeout, this, [this, giveUp] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->objectName() == QLatin1String("NewDictation") && !answerer_->seen.isEmpty()) {
                dialog->reject();
                giveUp->stop();
            }
        });
        giveUp->start(10);
        // Returns only after giveUp has rejected the box, so the checks below see the final state.
        window_->findChild<QAction*>(QStringLiteral("nov"))->trigger();
        QCOMPARE(answerer_->Messages(), QStringList{message});
        QVERIFY(!window_->findChild<QProgressDialog*>(QStringLiteral("priebeh")));
        // Only "stara.dat" may be in the folder: no new file and no folder of sounds.
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("stara.dat")});
        QCOMPARE(Head(QStringLiteral("stara.dat")), QByteArray("keep me"));
    }

private:
    std::optional<testsupport::WorkingFolder> folder_;
    std::optional<testsupport::ModalAnswerer> answerer_;
    RecordingPlayer* player_ = nullptr;
    // A QPointer, because cancelLeavesNothing lets the window be deleted while the test still
    // holds it.
    QPointer<trainer::DictationWindow> window_;
};

QTEST_MAIN(TestNewDictation)
#include "test_newdictation.moc"
