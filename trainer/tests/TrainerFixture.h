// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/ModalAnswerer.h"
#include "tests/support/WorkingFolder.h"
#include "trainer/MainWindow.h"

#include <QAction>
#include <QByteArray>
#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QVariantList>

#include <memory>

// What the trainer's window tests share: a working folder of their own (the settings file lives in the
// current folder), vocabulary files made by the project's tools, and the main window driven by names.
namespace trainertest {

// Eight everyday word pairs, [Anglicky, Cesky].
QList<QVariantList> EightWords();

class Fixture {
public:
    Fixture();
    ~Fixture();

    QString Path(const QString& name) const;
    // Makes a vocabulary file in the working folder holding `rows`.
    QString Vocabulary(const QString& name, const QList<QVariantList>& rows) const;
    void WriteSetup(const QByteArray& content) const;
    bool SetupExists() const;
    QByteArray ReadSetup() const;

    // Builds the main window (running its start-up), shows it and forgets the boxes shown so far.
    trainer::MainWindow* Start();
    // How most tests begin: a vocabulary file holding `rows`, the main window started, and the file
    // opened through its dialog. Returns the file's path.
    QString StartWith(const QString& name, const QList<QVariantList>& rows);
    trainer::MainWindow* window() const { return window_.get(); }

    // A control of the main window itself, never one of the exercise windows it owns.
    template <typename T = QWidget>
    T* Get(const char* name) const
    {
        return window_->centralWidget()->findChild<T*>(QLatin1String(name));
    }
    QAction* Action(const char* name) const;
    QLineEdit* Box(const char* name) const { return Get<QLineEdit>(name); }
    QString Text(const char* name) const;
    bool Shown(const char* name) const;
    // An exercise window the main window holds (by its name), or nullptr.
    QWidget* ExerciseWindow(const char* name) const;
    // Waits until the main window holds all three exercise windows, which it makes (hidden) after its first
    // paint; false if they do not come.
    bool WaitForExerciseWindows() const;

    void Click(const char* button);
    void Type(const char* box, const QString& text);
    // Opens a file through "Otvoriť Lexora" and its file dialog.
    void OpenThroughDialog(const QString& path);
    // Types an answer into the typed-answer box and clicks "Ok".
    void Answer(const QString& typed);

    testsupport::ModalAnswerer answerer;

private:
    testsupport::WorkingFolder folder_;
    std::unique_ptr<trainer::MainWindow> window_;
};

QColor WindowColor(const QWidget* widget);
// The colour a control is drawn with at its top left corner, as the user sees it.
QColor DrawnCorner(QWidget* widget);
QColor BaseColor(const QWidget* widget);
QColor TextColor(const QWidget* widget);
QColor Bgr(quint32 value);

}  // namespace trainertest
