// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the dictation window over a small dictation with a sentence half typed, and saves a screenshot
// into the folder given as the argument:  shot_dictation FOLDER
#include "files/WordFiles.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/Screenshot.h"
#include "trainer/dictation/DictationWindow.h"
#include "trainer/dictation/MediaControl.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// The screenshot needs no sound.
class SilentPlayer : public trainer::MediaControl {
public:
    using MediaControl::MediaControl;
    // Each override does nothing, so the window can send its whole playback sequence without any
    // sound being opened.
    void SetFileName(const QString&) override {}
    void SetDatabaseFolder(const QString&) override {}
    void SetCommand(Command) override {}
};

}  // namespace

// Exits with 2 on a wrong argument count, 1 when the database cannot be made, the window is not
// shown or the picture cannot be written, and 0 once the screenshot is saved.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: shot_dictation FOLDER\n";
        return 2;
    }
    // The folder is made absolute against the current folder before the window and its dialogs
    // run.
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // The database lives in this temporary folder, which goes away with `run` when main returns.
    QTemporaryDir run;
    const QString path = run.filePath(QStringLiteral("diktat.dat"));
    try {
        // One record is written: the sound file's name, then the sentence the window will ask for.
        files::CreateFile(path, files::FileKind::Dictation,
                          {{QStringLiteral("diktat/veta01.wav"), QStringLiteral("The cat sleeps on the chair.")}});
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        // Any failure to make the database is reported and ends the run before a window exists.
        return 1;
    }

    testsupport::ModalAnswerer answerer;
    auto* window = new trainer::DictationWindow(nullptr, new SilentPlayer);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        err << "the window was not shown\n";
        return 1;
    }
    // The answerer is primed before the click, so the file dialog that "Command5" opens takes this
    // path at once.
    answerer.ChooseFile(path);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    // The text is only part of the sentence and is never sent with Ok, so the window shows it half
    // typed with no message box.
    QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("The cat sle"));
    // The short wait lets the typed text and the window be painted before the picture is taken.
    QTest::qWait(100);
    const QString file = output + QStringLiteral("/dictation.png");
    const bool saved = testsupport::FramedShot(window).save(file);
    if (!saved)
        err << "could not write " << file << '\n';
    // The window was made without a parent, so it is deleted here before the result is returned.
    delete window;
    return saved ? 0 : 1;
}
