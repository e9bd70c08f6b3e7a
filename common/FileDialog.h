// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace common {

class DataControl;

// The common file-open dialog of a window. ShowOpen shows a modal QFileDialog and returns whether a
// file was chosen; a cancel leaves FileName unchanged.
class FileDialog : public QObject {
    Q_OBJECT

public:
    FileDialog(const QString& name, QWidget* window);

    // "description|pattern", for example "Súbor Lexora|*.ang"; more pairs follow with "|" between them,
    // and the patterns of one pair with ";" between them, as in "Súbor Lexora|*.ang|Texty|*.txt;*.csv".
    QString Filter;
    QString FileName;

    bool ShowOpen();

    // The QFileDialog name filter for one "description|pattern" pair; the extension matches in any letter case.
    static QString NameFilter(const QString& filter);
    // The QFileDialog name filters for every pair of Filter, in its order.
    static QStringList NameFilters(const QString& filter);

private:
    QWidget* window_;
};

// The opening of a chosen database, as every window with a file dialog runs it: set the filter, show
// the dialog, then open the chosen file's table in table mode. Returns false when the dialog was
// cancelled, which changes nothing; a file that cannot be opened throws DataError and leaves the
// database that was open as it was.
bool OpenChosenDatabase(FileDialog& dialog, DataControl& data, const QString& filter, const QString& table);

// The same opening of a file named without the dialog, as one given on the command line.
void OpenDatabase(DataControl& data, const QString& file, const QString& table);

}  // namespace common
