// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speaking the current cell in its column's language, from the grid's context menu or by F5.
#include "LookupWindow.h"

#include "DataGrid.h"
#include "Design.h"
#include "GridModel.h"
#include "common/speech/Speaker.h"
#include "common/widgets/Messages.h"

#include <QAction>

namespace lookup {

void LookupWindow::CreateSpeech()
{
    speaker_ = new speech::Speaker(this);
    speaker_->setObjectName(QStringLiteral("speaker"));
    connect(speaker_, &speech::Speaker::Problem, this,
            [this](const QString& message) { common::ShowMessage(this, design_.messageCaption, message); });

    vyslov = new QAction(QStringLiteral("Vysloviť"), this);
    vyslov->setObjectName(QStringLiteral("vyslov"));
    vyslov->setShortcut(Qt::Key_F5);
    // In the grid's context menu; the key works anywhere in the window, the search boxes included.
    vyslov->setShortcutContext(Qt::WindowShortcut);
    DBGrid1->insertAction(DBGrid1->actions().value(0), vyslov);
    addAction(vyslov);
    connect(vyslov, &QAction::triggered, this, &LookupWindow::SpeakCell);
}

void LookupWindow::SetSpeech(speech::Speaker* speaker, speech::Accent accent, speech::Pace pace)
{
    if (speaker != speaker_ && speaker_ && speaker_->parent() == this)
        delete speaker_.data();
    speaker_ = speaker;
    accent_ = accent;
    pace_ = pace;
}

void LookupWindow::SpeakCell()
{
    const QModelIndex cell = DBGrid1->currentIndex();
    if (!cell.isValid() || !speaker_)
        return;
    const speech::Language language =
        cell.column() == GridModel::SlovakColumn ? speech::Language::Slovak : design_.column2Language;
    speaker_->Say(cell.data(Qt::DisplayRole).toString(), speech::VoiceFor(language, accent_, pace_));
}

}  // namespace lookup
