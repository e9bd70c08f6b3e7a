// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrainerFixture.h"

#include "common/widgets/Colors.h"
#include "files/WordFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

namespace trainertest {

// Eight pairs with no word repeated on either side, so a test can count answers without duplicates
// getting in the way.
QList<QVariantList> EightWords()
{
    return {{QStringLiteral("house"), QStringLiteral("dom")},      {QStringLiteral("window"), QStringLiteral("okno")},
            {QStringLiteral("door"), QStringLiteral("dvere")},     {QStringLiteral("table"), QStringLiteral("stôl")},
            {QStringLiteral("chair"), QStringLiteral("stolička")}, {QStringLiteral("bread"), QStringLiteral("chlieb")},
            {QStringLiteral("water"), QStringLiteral("voda")},     {QStringLiteral("apple"), QStringLiteral("jablko")}};
}

Fixture::Fixture()
{
    // Qt's test mode points QStandardPaths at test locations, so nothing the window stores there
    // reaches the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Every path the fixture hands out lies in this folder, so the test stops at once without it.
    if (!folder_.IsValid())
        qFatal("cannot work in a folder of the test's own");
}

Fixture::~Fixture()
{
    // The window goes while the working folder is still the current one.
    window_.reset();
}

QString Fixture::Path(const QString& name) const
{
    return folder_.FilePath(name);
}

QString Fixture::Vocabulary(const QString& name, const QList<QVariantList>& rows) const
{
    const QString path = Path(name);
    // An exception from files::CreateFile is not caught here and ends the test that asked for the
    // file.
    files::CreateFile(path, files::FileKind::Vocabulary, rows);
    return path;
}

void Fixture::WriteSetup(const QByteArray& content) const
{
    // WriteOnly empties any earlier setup.dll, and a short write counts as a failure just like a
    // failed open.
    QFile file(Path(QStringLiteral("setup.dll")));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write setup.dll");
}

bool Fixture::SetupExists() const
{
    return QFileInfo::exists(Path(QStringLiteral("setup.dll")));
}

QByteArray Fixture::ReadSetup() const
{
    QFile file(Path(QStringLiteral("setup.dll")));
    // A missing or unreadable file gives an empty array, the same as an empty file; SetupExists
    // tells the two apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

trainer::MainWindow* Fixture::Start()
{
    // Any earlier window is destroyed only after the new one has been built, by the assignment.
    window_ = std::make_unique<trainer::MainWindow>();
    window_->show();
    // Stops the test if the window is not on screen within qWaitForWindowExposed's wait.
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qFatal("the main window was not shown");
    // Cleared after the start-up so that a test sees only the boxes its own steps bring up.
    answerer.Clear();
    return window_.get();
}

QString Fixture::StartWith(const QString& name, const QList<QVariantList>& rows)
{
    // The file exists before the window starts, so the dialog can choose it.
    const QString path = Vocabulary(name, rows);
    Start();
    OpenThroughDialog(path);
    return path;
}

QAction* Fixture::Action(const char* name) const
{
    // Only the main window's own menus: the exercise windows have menus of their own.
    return window_->menuBar()->findChild<QAction*>(QLatin1String(name));
}

QString Fixture::Text(const char* name) const
{
    // Expects the box to exist; the name must be a QLineEdit in the central widget.
    return Box(name)->text();
}

bool Fixture::Shown(const char* name) const
{
    return Get(name)->isVisible();
}

QWidget* Fixture::ExerciseWindow(const char* name) const
{
    // Direct children only, so a control of the same name deeper in the main window is not taken
    // for an exercise window.
    return window_->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

bool Fixture::WaitForExerciseWindows() const
{
    // qWaitFor keeps polling while it lets events run, up to its default timeout of five seconds.
    return QTest::qWaitFor([this] {
        return ExerciseWindow("MainFrm") != nullptr && ExerciseWindow("Form1") != nullptr
            && ExerciseWindow("Form2") != nullptr;
    });
}

void Fixture::Click(const char* button)
{
    // mouseClick presses at the button's centre, so it goes through the same path as a user's
    // click.
    QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton);
}

void Fixture::Type(const char* box, const QString& text)
{
    QLineEdit* edit = Box(box);
    // Cleared as a user clears it, so a box that takes no typing keeps its text.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Key by key, as a user types; keyClicks() takes Latin-1 only, and the words have Slovak letters.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Fixture::OpenThroughDialog(const QString& path)
{
    // The answer is set before the click because the file dialog is modal and the click returns
    // only once it is answered.
    answerer.ChooseFile(path);
    Click("Command8");
}

void Fixture::Answer(const QString& typed)
{
    Type("Text2", typed);
    Click("Command4");
}

QColor WindowColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

QColor DrawnCorner(QWidget* widget)
{
    // grab() paints the widget into a pixmap, so style sheets and custom painting show here even
    // where the palette says otherwise.
    return widget->grab().toImage().pixelColor(0, 0);
}

QColor BaseColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::Base);
}

QColor TextColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

QColor Bgr(quint32 value)
{
    // Converts through common::FromBgr, the way the project's own colour values are turned into
    // QColor.
    return common::FromBgr(value);
}

}  // namespace trainertest
