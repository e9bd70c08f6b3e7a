// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the hangman window after a lost game, in the design colours and in the black theme, and saves a
// screenshot of each into the folder given as the argument:  shot_hangman FOLDER
#include "trainer/hangman/HangmanWindow.h"

#include "common/DataError.h"
#include "common/Schema.h"
#include "common/widgets/Colors.h"
#include "files/WordFiles.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kAnimationLimitMs = 8000;
constexpr int kPollMs = 50;
constexpr quint32 kBlackTheme = 0x00000000;

// One letter of the word, then ten letters that are not in it: the tenth mistake loses.
const auto kWord = QStringLiteral("cat");
const auto kClue = QStringLiteral("malé domáce zviera");
const auto kLetters = QStringLiteral("cqwbzxyuhjp");

bool ClickLetter(QWidget* window, QChar letter)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == QString(letter)) {
            button->click();
            return true;
        }
    }
    return false;
}

bool AnimationRunning(const QWidget* window)
{
    for (const QTimer* timer : window->findChildren<QTimer*>()) {
        if (timer->objectName().startsWith(QLatin1String("Timer")) && timer->isActive())
            return true;
    }
    return false;
}

// Plays a lost game in a new window, lets the mouth animation run out and saves the window's picture.
bool Shoot(const QString& database, const QColor* background, const QString& file, QTextStream& err)
{
    testsupport::ModalAnswerer answerer;
    auto* window = new trainer::HangmanWindow(nullptr);
    if (background)
        common::SetBackground(window, *background);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        err << "the window was not shown\n";
        delete window;
        return false;
    }
    answerer.ChooseFile(database);
    window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    for (const QChar letter : kLetters) {
        if (!ClickLetter(window, letter)) {
            err << "no button for " << letter << '\n';
            delete window;
            return false;
        }
    }
    // Real time, as a pupil would see it: the frown comes 5 s after the loss.
    QDeadlineTimer deadline(kAnimationLimitMs);
    while (AnimationRunning(window) && !deadline.hasExpired())
        QTest::qWait(kPollMs);
    QTest::qWait(kPollMs);
    const bool frowning = answerer.Messages().contains(QStringLiteral("prehrali ste!")) && !AnimationRunning(window);
    const QPixmap picture = testsupport::FramedShot(window);
    delete window;
    if (!frowning) {
        err << "the game was not lost or the animation did not end\n";
        return false;
    }
    if (!picture.save(file, "PNG")) {
        err << "cannot write " << file << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: shot_hangman FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    if (!folder.mkpath(QStringLiteral(".")) || !work.isValid()) {
        err << "cannot prepare the folders\n";
        return 1;
    }
    const QString database = work.filePath(QStringLiteral("slova.man"));
    try {
        files::CreateFile(database, common::schema::FileKind::Hangman);
        files::ImportRows(database, {{kWord, kClue}});
    } catch (const common::DataError& error) {
        err << error.message() << '\n';
        return 1;
    }
    const QColor black = common::FromBgr(kBlackTheme);
    bool ok = Shoot(database, nullptr, folder.filePath(QStringLiteral("hangman-default.png")), err);
    ok = Shoot(database, &black, folder.filePath(QStringLiteral("hangman-cierna.png")), err) && ok;
    return ok ? 0 : 1;
}
