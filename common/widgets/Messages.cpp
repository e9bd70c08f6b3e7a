// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Messages.h"

#include <QGridLayout>
#include <QInputDialog>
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

// Sets up a box as every box of the suite is: its text as typed, wide enough for its caption.
void PrepareBox(QMessageBox& box, const QString& caption)
{
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);  // a word such as "<b>" from a vocabulary file is shown as typed
    // QMessageBox sizes itself to its text and ignores a minimum width; a spacer across its grid does not.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(MessageMinimumWidth(box, caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    PrepareBox(box, caption);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Worded as Qt's own Slovak buttons, whether or not its translation is loaded.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Án&o"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    // Enter after a Delete pressed by mistake must not delete.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    PrepareBox(box, caption);
    return box.exec() == QMessageBox::Yes;
}

QString AskText(QWidget* parent, const QString& caption, const QString& prompt)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace common
