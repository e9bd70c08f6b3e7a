// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace testsupport {

// The timer fires every 5 ms from whatever event loop is running, including the one a modal box's
// exec() starts, so Poll sees each box while the code that opened it is still blocked in that
// call.
ModalAnswerer::ModalAnswerer()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start();
}

namespace {

// Picks the texts of the recorded boxes of one kind, in the order they were shown; Messages and
// Questions differ only in the kind they pass.
QStringList TextsOf(const QList<ModalAnswerer::Seen>& seen, QLatin1String kind)
{
    QStringList texts;
    for (const ModalAnswerer::Seen& s : seen) {
        if (s.kind == kind)
            texts << s.text;
    }
    return texts;
}

}  // namespace

QStringList ModalAnswerer::Messages() const
{
    return TextsOf(seen, QLatin1String("message"));
}

QStringList ModalAnswerer::Questions() const
{
    return TextsOf(seen, QLatin1String("question"));
}

void ModalAnswerer::Poll()
{
    // Only a visible active modal widget is answered: one that is being hidden waits for a later
    // tick, and a modal widget of any other class is left open.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    // A message box counts as a question only when it offers a No standard button, e.g. Yes|No; a
    // box of Ok alone, or of custom buttons only, takes the message branch.
    if (box && box->standardButtons().testFlag(QMessageBox::No)) {
        QStringList texts;
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        seen.append({QStringLiteral("question"), box->windowTitle(), box->text(), static_cast<int>(box->icon()),
                     box->textFormat(), box->width(), texts});
        // A queued answer naming a button the box lacks gives null, so the box is ended with No
        // instead; an empty queue takes the default button, which may be null too.
        QAbstractButton* button = answers_.isEmpty() ? box->defaultButton() : box->button(answers_.dequeue());
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->done(QMessageBox::No);
    } else if (box) {
        seen.append({QStringLiteral("message"), box->windowTitle(), box->text(), static_cast<int>(box->icon()),
                     box->textFormat(), box->width()});
        // An answer waits for the question that has its button; a plain message is closed meanwhile.
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            // Only the head of buttons_ is compared, so queued texts are used strictly in order;
            // with several buttons of that text the last one wins, and the head stays queued when
            // none matches.
            if (!buttons_.isEmpty() && button->text() == buttons_.head())
                chosen = button;
        }
        if (chosen) {
            buttons_.dequeue();
            chosen->click();
        } else {
            box->done(QMessageBox::Ok);
        }
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        Seen shown{QStringLiteral("input"), input->windowTitle(), input->labelText(), 0};
        shown.masked = input->textEchoMode() == QLineEdit::Password;
        seen.append(shown);
        // An empty queue and a queued CancelInput both end in reject().
        const std::optional<QString> answer = inputs_.isEmpty() ? std::nullopt : inputs_.dequeue();
        if (answer) {
            input->setTextValue(*answer);
            input->accept();
        } else {
            input->reject();
        }
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        QStringList types;
        // When the dialog has no child of that name, the offered types stay empty.
        if (const auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < combo->count(); ++i)
                types << combo->itemText(i);
        }
        // The name filters are joined with ";;", the separator QFileDialog itself uses between
        // filters.
        seen.append({QStringLiteral("file"), dialog->windowTitle(), dialog->nameFilters().join(QStringLiteral(";;")), 0,
                     Qt::AutoText, dialog->width(), types});
        const std::optional<FileAnswer> answer = files_.isEmpty() ? std::nullopt : files_.dequeue();
        if (answer)
            AnswerFile(dialog, *answer);
        else
            dialog->reject();
    }
}

void ModalAnswerer::AnswerFile(QFileDialog* dialog, const FileAnswer& answer)
{
    if (!answer.typed) {
        dialog->selectFile(answer.path);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides accept(); the override still runs
        return;
    }
    // The name edit and the Open button are found by object name, so the dialog's own checks on
    // the typed name run as they would for a user; without these widgets the answer is refused.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!name || !open) {
        openRefused << answer.path;
        dialog->reject();
        return;
    }
    name->setText(answer.path);
    if (!open->isEnabled()) {
        openRefused << answer.path;
        dialog->reject();
        return;
    }
    QTest::mouseClick(open, Qt::LeftButton);
}

}  // namespace testsupport
