// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the trainer's main window on the X screen in two colour themes, and the preview of a lesson made
// from a word list, and saves each as a PNG file:
//   shot_trainer OUTPUT_FOLDER
#include "files/WordFiles.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/Screenshot.h"
#include "trainer/Appearance.h"
#include "trainer/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// The pause before each shot lets queued repaints and layout changes reach the screen.
constexpr int kSettleMs = 300;

template <typename T>
T* Control(trainer::MainWindow& window, const char* name)
{
    // Looks only inside the central widget, so the exercise windows' controls are never found.
    T* control = window.centralWidget()->findChild<T*>(QLatin1String(name));
    // A missing control is reported with its name and nullptr is returned.
    if (!control)
        std::fprintf(stderr, "shot_trainer: no control %s\n", name);
    return control;
}

bool Save(QWidget* window, const QString& path)
{
    QTest::qWait(kSettleMs);
    // A null picture counts as a failure, just like a failed save.
    const QPixmap shot = testsupport::FramedShot(window);
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "shot_trainer: cannot save %s\n", qPrintable(path));
        return false;
    }
    // Each saved path goes to stdout, one per line, so a caller can collect the files.
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    trainer::UseClassicStyle();
    // The application is built before the check so Qt can take its own options out of argv first.
    if (argc != 2) {
        std::fprintf(stderr, "usage: shot_trainer OUTPUT_FOLDER\n");
        // Exit code 2 marks wrong usage; every other failure returns 1.
        return 2;
    }
    // Made absolute before the current folder changes, otherwise a relative OUTPUT_FOLDER would
    // land in the temporary folder and be removed with it.
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(output);
    QTemporaryDir run;
    // The settings file is read from the current folder, so the run works on a fresh one that
    // QTemporaryDir deletes when main returns.
    QDir::setCurrent(run.path());

    const QString lesson = run.filePath(QStringLiteral("lekcia.ang"));
    try {
        files::CreateFile(
            lesson, files::FileKind::Vocabulary,
            {{QStringLiteral("house"), QStringLiteral("dom")}, {QStringLiteral("window"), QStringLiteral("okno")}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "shot_trainer: %s\n", error.what());
        return 1;
    }
    // Written before the window is built, since the window reads its settings while it starts.
    QFile setup(QStringLiteral("setup.dll"));
    if (!setup.open(QIODevice::WriteOnly) || setup.write("0\r\n3\r\n\r\n") < 0)
        return 1;
    setup.close();

    trainer::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    testsupport::ModalAnswerer answerer;
    // Set before the click, as the file dialog is modal.
    answerer.ChooseFile(lesson);
    Control<QPushButton>(window, "Command8")->click();
    Control<QPushButton>(window, "Command7")->click();
    // setText fills the answer box directly, with no key events as Fixture::Type sends.
    Control<QLineEdit>(window, "Text2")->setText(QStringLiteral("dom"));
    // In each later step Save runs before the && test, so one failed shot does not skip the rest,
    // and a single failure still makes the result false.
    bool saved = Save(&window, output + QStringLiteral("/trainer-ruzova.png"));

    // The action lives in the menus, outside the central widget, so the search starts at the
    // window.
    window.findChild<QAction*>(QStringLiteral("nastav"))->trigger();
    Control<QRadioButton>(window, "Option5")->click();
    saved = Save(&window, output + QStringLiteral("/trainer-cierna-settings.png")) && saved;

    Control<QPushButton>(window, "Command11")->click();
    Control<QRadioButton>(window, "Option7")->click();
    Control<QPushButton>(window, "Command1")->click();
    saved = Save(&window, output + QStringLiteral("/trainer-zlta-editing.png")) && saved;

    // A list as a Slovak spreadsheet saves it, with what the preview points out: a header row, spaces
    // at the ends of a value, a row with an empty side, a repeat and a likely misspelling.
    const QString list = run.filePath(QStringLiteral("zvierata.csv"));
    // Semicolons and CRLF line ends, written out as UTF-8 so the Slovak letters survive.
    const QByteArray content = QStringLiteral(
                                   "Angličtina;Slovenčina\r\ndog;pes\r\ncat; mačka\r\nhorse;kôň\r\n"
                                   "cow;krava\r\nsheep;\r\nmouse;myš\r\nbird;vták\r\nfish;ryba\r\n"
                                   "rabit;zajac\r\ndog;pes\r\n")
                                   .toUtf8();
    QFile csv(list);
    // A short write or a failed flush ends the run before the dialog could read a partial file.
    if (!csv.open(QIODevice::WriteOnly) || csv.write(content) != content.size() || !csv.flush())
        return 1;
    csv.close();
    answerer.ChooseFile(list);
    Control<QPushButton>(window, "Command8")->click();
    // The preview is looked up by object name among the window's children once the click has
    // returned.
    auto* preview = window.findChild<QDialog*>(QStringLiteral("LessonPreview"));
    if (!preview || !QTest::qWaitForWindowExposed(preview)) {
        std::fprintf(stderr, "shot_trainer: the lesson preview was not shown\n");
        return 1;
    }
    // Both password boxes get the same text, so the preview shows them filled in and alike.
    for (const char* box : {"PasswordEdit", "PasswordRepeatEdit"})
        preview->findChild<QLineEdit*>(QLatin1String(box))->setText(QStringLiteral("ucitelka"));
    saved = Save(preview, output + QStringLiteral("/lesson-preview.png")) && saved;
    // A zero exit code means every shot was saved.
    return saved ? 0 : 1;
}
