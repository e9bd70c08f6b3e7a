// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace trainer {

struct SheetWord {
    QString english;
    QString slovak;
};

enum class SheetKind {
    WordList,  // both columns, to learn from
    Test,      // the asked column, an empty one for the answers, a line for the name and the score
};

struct SheetOptions {
    SheetKind kind = SheetKind::WordList;
    bool fromEnglish = true;  // the quiz's direction: the English word is asked
    bool shuffled = false;
    quint32 seed = 0;  // of the shuffled order, so that one seed always gives one order
};

// A lesson on paper: a word list or a test sheet over the lesson's pairs, laid out as a table whose
// headings repeat on every page, with the page's number below. Draws on any paged device, a printer or
// a PDF.
class LessonSheet {
public:
    LessonSheet(QString title, QList<SheetWord> words);

    // The lesson file's pairs in their stored order, titled with the file's name; throws
    // common::DataError with the reason when the file cannot be read.
    static LessonSheet FromFile(const QString& path);

    const QString& Title() const { return title_; }
    const QList<SheetWord>& Words() const { return words_; }

    // The words in the order they are printed.
    QList<SheetWord> Order(const SheetOptions& options) const;
    // The sheet's text and table, before it is laid out on pages.
    std::unique_ptr<QTextDocument> Document(const SheetOptions& options) const;
    // Lays the sheet out on the device's pages and draws the ones its page ranges choose (all without
    // ranges), `copies` times over, a shuffled sheet in a new order each time (options.seed, then one
    // more for each copy). False with a Slovak reason when no page is chosen or the device will not take
    // the pages (a PDF that cannot be written, a printer gone).
    bool Print(QPagedPaintDevice& device, const SheetOptions& options, QString* reason, int copies = 1) const;

private:
    QString title_;
    QList<SheetWord> words_;
};

}  // namespace trainer
