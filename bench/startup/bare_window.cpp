// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: a plain Qt Widgets program showing one ordinary main window
// with a menu bar and about as many controls as an application's first window shows, and nothing else.

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    // Four menus are built: File with three actions and a separator, Program with four items, and
    // Settings and Help with one item each. Only Exit is connected to anything.
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open…"));
    file->addAction(QStringLiteral("&Print…"));
    file->addSeparator();
    // Exit is the only action with a slot: it ends the event loop through QCoreApplication::quit.
    file->addAction(QStringLiteral("E&xit"), &app, &QCoreApplication::quit);
    QMenu* program = window.menuBar()->addMenu(QStringLiteral("&Program"));
    for (const char* item : {"Begin", "Stop", "Listen", "Dictionary"})
        program->addAction(QString::fromLatin1(item));
    window.menuBar()->addMenu(QStringLiteral("&Settings"))->addAction(QStringLiteral("Colours"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("About"));

    // The client widget has no parent until setCentralWidget gives it to the window. Every control
    // added through the layouts is reparented to it, so all are destroyed with the window.
    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    auto* buttons = new QHBoxLayout;
    // A row of five push buttons above the two text fields.
    for (const char* caption : {"Open", "Start", "Restart", "Hint", "Edit"})
        buttons->addWidget(new QPushButton(QString::fromLatin1(caption)));
    layout->addLayout(buttons);
    layout->addWidget(new QLineEdit(QStringLiteral("house")));
    layout->addWidget(new QPushButton(QStringLiteral("Ok")));
    layout->addWidget(new QLabel(QStringLiteral("Translation:")));
    layout->addWidget(new QLineEdit);
    auto* statistics = new QGroupBox(QStringLiteral("Statistics"));
    auto* form = new QFormLayout(statistics);
    // A form of four labelled fields inside the Statistics group, each showing 0.
    for (const char* caption : {"Success:", "Right answers:", "Answers:", "Words:"})
        form->addRow(QString::fromLatin1(caption), new QLineEdit(QStringLiteral("0")));
    layout->addWidget(statistics);
    layout->addStretch();
    window.setCentralWidget(client);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    // A fixed starting size, so that every run maps a window of the same size.
    window.resize(560, 460);

    window.show();
    // Runs until Exit is chosen, the window is closed, or the process is ended from outside.
    return QApplication::exec();
}
