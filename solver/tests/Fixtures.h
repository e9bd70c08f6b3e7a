// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/Letters.h"
#include "solver/Module1.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace fixtures {

// Writes bytes to a file in dir and returns its path.
inline QString WriteFile(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A puzzle file of the given rows in UTF-8, each ended by CR LF.
inline QByteArray PuzzleBytes(const QStringList& rows)
{
    QByteArray bytes;
    for (const QString& row : rows)
        bytes += row.toUtf8() + "\r\n";
    return bytes;
}

// The rows of the loaded puzzle as texts.
inline QStringList Rows(const solver::Module1& state)
{
    QStringList rows;
    for (int r = 0; r < state.RowCount; ++r) {
        QString row;
        for (int c = 0; c < state.ColCount; ++c)
            row += solver::LetterText(state.Grid[r][c].Letter);
        rows << row;
    }
    return rows;
}

// The marks of the puzzle, a row per line: '#' for a marked cell, '.' for the others.
inline QStringList Marks(const solver::Module1& state)
{
    QStringList rows;
    for (int r = 0; r < state.RowCount; ++r) {
        QString row;
        for (int c = 0; c < state.ColCount; ++c)
            row += state.Grid[r][c].Found == solver::kFound ? QLatin1Char('#') : QLatin1Char('.');
        rows << row;
    }
    return rows;
}

}  // namespace fixtures
