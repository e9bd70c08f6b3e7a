// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace trainer {

// What the dictation window asks of its sound player: a file name and four commands, given in the
// order Close, Open, Prev, Play. The window reads nothing back; a player reports its own failures.
class MediaControl : public QObject {
    Q_OBJECT

public:
    enum class Command {
        Close,  // closes what is open, stopping a playback under way
        Open,   // opens the file named by the file name
        Prev,   // goes back to the start
        Play,   // starts playing and returns at once
    };

    using QObject::QObject;

    virtual void SetFileName(const QString& name) = 0;
    // The folder of the open database: a relative file name missing from the current folder is looked
    // for there, since a database tool names its sounds relative to the database. Empty for none.
    virtual void SetDatabaseFolder(const QString& folder) = 0;
    virtual void SetCommand(Command command) = 0;
};

}  // namespace trainer
