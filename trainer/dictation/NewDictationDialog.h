// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/speech/Synthesizer.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace trainer {

// What the teacher gives for a new dictation: the sentences, one a line, the voice, the pace and the
// name of the new file. OK is taken only with at least one sentence and a name no file has yet.
class NewDictationDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewDictationDialog(QWidget* parent);

    QStringList Sentences() const;
    speech::Voice Voice() const;
    // The file to make, with ".dat" added when the name has no extension.
    QString Path() const;

    void accept() override;

private:
    void ChooseFile();

    QPlainTextEdit* vety = nullptr;
    QComboBox* hlas = nullptr;
    QComboBox* rychlost = nullptr;
    QLineEdit* subor = nullptr;
    QPushButton* vyber = nullptr;
};

}  // namespace trainer
