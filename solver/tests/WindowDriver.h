// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/MainWindow.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

// Drives the solver's windows the way a user does: menus, the chooser's lists and buttons.
namespace driver {

template <typename T>
T* Find(const QObject* root, const char* name)
{
    return root->findChild<T*>(QString::fromLatin1(name));
}

inline QWidget* Chooser(const solver::MainWindow& window)
{
    return Find<QWidget>(&window, "NovForm");
}

// Selects a file of the chooser's file list by a click; a double-click confirms it at once.
inline bool ClickFile(QWidget* chooser, const QString& name, bool doubleClick = false)
{
    auto* list = Find<QListWidget>(chooser, "File1");
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    if (items.size() != 1)
        return false;
    const QPoint center = list->visualItemRect(items.front()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
    if (doubleClick)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, center);
    return true;
}

// Takes back the selection of the chooser's file list, kept from an earlier use, by a Ctrl+click.
inline void UnselectFile(QWidget* chooser)
{
    auto* list = Find<QListWidget>(chooser, "File1");
    for (QListWidgetItem* item : list->selectedItems())
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(item).center());
}

// Opens the chooser through a menu item, selects the file (none when name is empty) and presses OK.
inline bool Choose(solver::MainWindow& window, const char* menuItem, const QString& name)
{
    Find<QAction>(&window, menuItem)->trigger();
    QWidget* chooser = Chooser(window);
    if (!chooser->isVisible() || window.isEnabled())
        return false;
    if (name.isEmpty())
        UnselectFile(chooser);
    else if (!ClickFile(chooser, name))
        return false;
    if (!name.isEmpty() && Find<QListWidget>(chooser, "File1")->selectedItems().size() != 1)
        return false;
    if (name.isEmpty() && !Find<QListWidget>(chooser, "File1")->selectedItems().isEmpty())
        return false;
    QTest::mouseClick(Find<QPushButton>(chooser, "OK"), Qt::LeftButton);
    return !chooser->isVisible() && window.isEnabled();
}

// How the grid box shows each letter: '#' red and not bold, '.' bold in the box's own colour, '?' anything
// else. A space that is not bold also shows as '?' after its letter.
inline QStringList GridLook(QTextEdit* box)
{
    QTextDocument* document = box->document();
    const auto look = [document](int position) {
        QTextCursor cursor(document);
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        const bool bold = format.fontWeight() == QFont::Bold;
        const bool coloured = format.hasProperty(QTextFormat::ForegroundBrush);
        if (bold && !coloured)
            return QLatin1Char('.');
        if (!bold && coloured && format.foreground().color() == QColor(255, 0, 0))
            return QLatin1Char('#');
        return QLatin1Char('?');
    };
    QStringList rows;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString row;
        for (int offset = 0; offset + 1 < block.length() - 1; offset += 2) {
            row += look(block.position() + offset);
            if (look(block.position() + offset + 1) != QLatin1Char('.'))
                row += QLatin1Char('?');
        }
        if (!row.isEmpty())
            rows << row;
    }
    return rows;
}

}  // namespace driver
