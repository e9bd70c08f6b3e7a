// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Messages.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace common {

namespace {

// A window manager draws the title in a bolder, often larger face than the box's own and puts an icon and
// up to three buttons beside it; this much room keeps a short caption such as "Lexora" whole above a
// message as short as "urobil".
constexpr int kTitleBarExtras = 150;
constexpr double kTitleFontGrowth = 1.25;

// The width below which a message box would cut its caption in a window manager's title bar.
int MessageMinimumWidth(const QWidget& box, const QString& caption)
{
    return int(box.fontMetrics().horizontalAdvance(caption) * kTitleFontGrowth) + kTitleBarExtras;
}

// A box as every box of the suite is: its text as typed, wide enough for its caption. It lives on the
// heap, parented to the window that asks: should that window be deleted while the box is open (a window
// deleted on close whose close comes from inside the box's own event loop), the box goes with it once,
// and the caller's QPointer tells it not to delete the box again.
QMessageBox* MakeBox(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon,
                     QMessageBox::StandardButtons buttons)
{
    auto* box = new QMessageBox(icon, caption, text, buttons, parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setTextFormat(Qt::PlainText);  // a word such as "<b>" from a vocabulary file is shown as typed
    // QMessageBox sizes itself to its text and ignores a minimum width; a spacer across its grid does not.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(MessageMinimumWidth(*box, caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    const QPointer<QMessageBox> box = MakeBox(parent, caption, text, icon, QMessageBox::Ok);
    box->exec();
    delete box.data();
}

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    const QPointer<QMessageBox> box =
        MakeBox(parent, caption, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    // Worded as Qt's own Slovak buttons, whether or not its translation is loaded.
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Án&o"));
    box->button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    // Enter after a Delete pressed by mistake must not delete.
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    const bool yes = box->exec() == QMessageBox::Yes && box;
    delete box.data();
    return yes;
}

int AskChoice(QWidget* parent, const QString& caption, const QString& text, const QStringList& choices,
              int defaultChoice, int escapeChoice, QMessageBox::Icon icon)
{
    const QPointer<QMessageBox> box = MakeBox(parent, caption, text, icon, QMessageBox::NoButton);
    QList<QPushButton*> buttons;
    for (const QString& choice : choices)
        buttons << box->addButton(choice, QMessageBox::ActionRole);
    box->setDefaultButton(buttons.value(defaultChoice));
    box->setEscapeButton(buttons.value(escapeChoice));
    box->exec();
    if (!box)
        return escapeChoice;  // the asking window has gone
    const int chosen = static_cast<int>(buttons.indexOf(box->clickedButton()));
    delete box.data();
    return chosen < 0 ? escapeChoice : chosen;
}

namespace {

QString AskWithEcho(QWidget* parent, const QString& caption, const QString& prompt, QLineEdit::EchoMode echo)
{
    const QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setObjectName(QStringLiteral("InputBox"));
    dialog->setWindowTitle(caption);
    dialog->setLabelText(prompt);
    dialog->setTextEchoMode(echo);
    dialog->setTextValue(QString());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QString text = accepted && dialog ? dialog->textValue() : QString();
    delete dialog.data();
    return text;
}

}  // namespace

QString AskText(QWidget* parent, const QString& caption, const QString& prompt)
{
    return AskWithEcho(parent, caption, prompt, QLineEdit::Normal);
}

QString AskPassword(QWidget* parent, const QString& caption, const QString& prompt)
{
    return AskWithEcho(parent, caption, prompt, QLineEdit::Password);
}

}  // namespace common
