// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <optional>

class QFileDialog;

namespace testsupport {

// Answers the modal boxes a window opens while a test drives it, and records what they showed.
// Message boxes are closed with their default button, questions with the buttons queued for them (the
// default button when none is left) clicked as a user clicks; input boxes and file dialogs take the answers
// queued for them, in order, and are cancelled when none is left.
class ModalAnswerer : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString kind;  // "message", "question", "input" or "file"
        QString title;
        QString text;                          // a message's text, an input box's prompt, a file dialog's name filters
        int icon = 0;                          // QMessageBox::Icon of a message box
        Qt::TextFormat format = Qt::AutoText;  // how a message box reads its text: rich text or as typed
        int width = 0;                         // the box's width as shown
        QStringList buttons = {};              // a question's buttons; the file types a file dialog offers, as shown
        bool masked = false;                   // an input box shows dots for what is typed
    };

    ModalAnswerer();

    void AnswerQuestion(QMessageBox::StandardButton button) { answers_.enqueue(button); }
    // The next box with buttons of its own (AskChoice; it is seen as a message) that has a button of
    // that text is answered with it; without an answer such a box is closed with its Escape choice.
    void ClickButton(const QString& text) { buttons_.enqueue(text); }
    void AnswerInput(const QString& text) { inputs_.enqueue(text); }
    void CancelInput() { inputs_.enqueue(std::nullopt); }
    void ChooseFile(const QString& path) { files_.enqueue(FileAnswer{path, false}); }
    // Types the path into the dialog's name box and clicks Open, as a user does; the dialog is cancelled
    // (and the answer noted in openRefused) when Open stays greyed out.
    void TypeFileName(const QString& path) { files_.enqueue(FileAnswer{path, true}); }
    void CancelFile() { files_.enqueue(std::nullopt); }

    QList<Seen> seen;
    QStringList openRefused;
    // The texts of the message boxes (or of the questions) shown so far, in order.
    QStringList Messages() const;
    QStringList Questions() const;
    // Forgets what was seen so far.
    void Clear() { seen.clear(); }

private:
    struct FileAnswer {
        QString path;
        bool typed = false;
    };

    void Poll();
    void AnswerFile(QFileDialog* dialog, const FileAnswer& answer);

    QTimer timer_;
    QQueue<QMessageBox::StandardButton> answers_;
    QQueue<QString> buttons_;
    QQueue<std::optional<QString>> inputs_;
    QQueue<std::optional<FileAnswer>> files_;
};

}  // namespace testsupport
