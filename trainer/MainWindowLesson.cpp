// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson made from a teacher's word list: the list is read, previewed, stored beside it and opened.
#include "MainWindow.h"

#include "LessonPreviewWindow.h"

#include "common/DataControl.h"
#include "common/DataError.h"
#include "common/FileDialog.h"
#include "common/Schema.h"
#include "common/desktop/HelpPage.h"
#include "files/Spreadsheet.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace trainer {

namespace {
const QString kUnreadable = QStringLiteral("Súbor „%1“ sa nepodarilo prečítať.\n%2");
}  // namespace

bool MainWindow::IsWordListName(const QString& path)
{
    static const QStringList kSuffixes = {QStringLiteral("csv"), QStringLiteral("tsv"), QStringLiteral("txt"),
                                          QStringLiteral("ods"), QStringLiteral("xlsx")};
    return kSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

void MainWindow::OpenWordList(const QString& path)
{
    files::Sheet sheet;
    try {
        sheet = files::ReadSheet(path);
    } catch (const common::DataError& error) {
        Report(kUnreadable.arg(QFileInfo(path).fileName(), error.message()));
        return;
    }
    auto* preview = new LessonPreviewWindow(path, std::move(sheet), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // The help key works in the preview too, with the page for teachers.
    desktop::SetHelpPage(preview, QStringLiteral("ucitel.htm"));
    preview->addAction(Help);
    connect(preview, &QDialog::accepted, this, [this, preview] { OpenLesson(preview->LessonPath()); });
    // Modal to this window only, so that the trainer waits for it while the event loop runs on.
    preview->open();
}

void MainWindow::OpenLesson(const QString& path)
{
    try {
        common::OpenDatabase(*datPublishers, path, QLatin1String(common::schema::kWordPairTable));
        VocabularyPath = path;
    } catch (const common::DataError& error) {
        Report(error.message());
    }
    ShowWordCount();
}

}  // namespace trainer
