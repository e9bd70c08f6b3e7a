// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/DataControl.h"
#include "files/WordFiles.h"
#include "lookup/GridModel.h"
#include "lookup/LookupWindow.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/WorkingFolder.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <optional>

// Shared by the lookup window's tests: fixture files and what the window's grid shows.
namespace lookupfixture {

struct Pair {
    QVariant slovak;
    QVariant english;
};

// The layout of a file: today's, or as dbtool made it before the sort keys (its views sort by the
// folded keys).
enum class Layout { Current, BeforeSortKeys };

// Makes a dictionary or postal-code file holding the pairs, in this order.
inline void MakeFile(const QString& path, files::FileKind kind, const QList<Pair>& pairs,
                     Layout layout = Layout::Current)
{
    QList<QVariantList> rows;
    for (const Pair& pair : pairs)
        rows << QVariantList{pair.english, pair.slovak};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (layout == Layout::Current) {
        files::CreateFile(path, kind, rows);
        return;
    }
    testsupport::ExecSql(path, testsupport::FormerLookupSchema(static_cast<int>(kind)));
    files::ImportRows(path, rows);
}

// The pairs (Cesky, Anglicky) of the file's table, in stored order, read after the window is gone.
inline QList<QStringList> FileRows(const QString& path)
{
    QList<QStringList> rows;
    for (const QVariantList& row : files::ReadRows(path))
        rows << QStringList{row.value(1).isNull() ? QStringLiteral("<Null>") : row.value(1).toString(),
                            row.value(0).isNull() ? QStringLiteral("<Null>") : row.value(0).toString()};
    return rows;
}

inline lookup::GridModel* ModelOf(QWidget* window)
{
    return qobject_cast<lookup::GridModel*>(window->findChild<QTableView*>(QStringLiteral("DBGrid1"))->model());
}

// Waits until the rows the grid's model asked for have come.
inline void WaitForRows(lookup::GridModel* model)
{
    while (model->IsSearching())
        QVERIFY(QSignalSpy(model, &lookup::GridModel::Searching).wait());
}

inline void WaitForRows(QWidget* window)
{
    WaitForRows(ModelOf(window));
}

// Every text of one grid column, reading on until the record source has no more rows; the new-row
// line is left out.
inline QStringList ColumnTexts(QWidget* window, int column)
{
    lookup::GridModel* model = ModelOf(window);
    WaitForRows(model);
    while (model->canFetchMore(QModelIndex())) {
        model->fetchMore(QModelIndex());
        WaitForRows(model);
    }
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!model->IsNewRowLine(row))
            texts << model->index(row, column).data().toString();
    }
    return texts;
}

inline QStringList Sorted(QStringList texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Types the text key by key, as a user does, Slovak letters included.
inline void Type(QWidget* box, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clicks the middle of a grid column's heading; the window is shown first, as a user sees it.
inline void ClickHeading(QWidget* window, int column)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QHeaderView* header = window->findChild<QTableView*>(QStringLiteral("DBGrid1"))->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->viewport()->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

inline QLineEdit* SearchBox(QWidget* window, int index)
{
    return window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(index));
}

inline QString RecordSource(QWidget* window)
{
    return window->findChild<common::DataControl*>(QStringLiteral("Data1"))->RecordSource();
}

// What each test of a lookup window starts and ends with: a fresh working folder holding one lookup
// file, and the window under test, which goes before the folder does.
class WindowTest : public QObject {
protected:
    // For init(): makes the folder current and the file in it.
    void StartWith(const QString& file, files::FileKind kind, const QList<Pair>& pairs)
    {
        folder_.emplace();
        QVERIFY(folder_->IsValid());
        MakeFile(file, kind, pairs);
    }

    // For cleanup().
    void Finish()
    {
        delete window_.data();
        folder_.reset();
    }

    std::optional<testsupport::WorkingFolder> folder_;
    QPointer<lookup::LookupWindow> window_;
};

}  // namespace lookupfixture
