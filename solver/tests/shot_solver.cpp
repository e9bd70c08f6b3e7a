// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows Vortana's windows over the sample puzzle and saves a screenshot of each into the folder given as
// the argument:  shot_solver FOLDER
// The main window with the sample solved by its word list, the file chooser and the About window.
#include "solver/AboutWindow.h"
#include "solver/MainWindow.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextStream>

namespace {

bool Save(QWidget* window, const QString& file, QTextStream& err)
{
    if (!QTest::qWaitForWindowExposed(window)) {
        err << "the window " << window->objectName() << " was not shown\n";
        return false;
    }
    QTest::qWait(100);
    if (!testsupport::FramedShot(window).save(file)) {
        err << "could not write " << file << '\n';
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
        err << "usage: shot_solver FOLDER\n";
        return 2;
    }
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QDir samples(QStringLiteral(LEXORA_SOURCE_DIR "/data/solver"));
    // The chooser lists the folder the program works in.
    QDir::setCurrent(samples.path());

    solver::MainWindow window;
    window.show();
    window.OpenPuzzle(samples.filePath(QStringLiteral("osemsmerovka.txt")));
    window.State().WordListPath = samples.filePath(QStringLiteral("slovnik.txt"));
    window.RunWordList();
    bool ok = Save(&window, output + QStringLiteral("/vortana-solved.png"), err);

    window.findChild<QAction*>(QStringLiteral("OtvOsm"))->trigger();
    if (auto* chooser = window.findChild<QWidget*>(QStringLiteral("NovForm")))
        ok = Save(chooser, output + QStringLiteral("/vortana-chooser.png"), err) && ok;
    else
        ok = false;

    solver::AboutWindow about(&window);
    about.show();
    ok = Save(&about, output + QStringLiteral("/vortana-about.png"), err) && ok;
    return ok ? 0 : 1;
}
