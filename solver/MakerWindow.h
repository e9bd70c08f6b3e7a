// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleMaker.h"

#include <QDialog>

#include <atomic>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QThread;

namespace solver {

// "Vytvoriť osemsmerovku…": the teacher's words, message, grid and rules in, a puzzle out, saved in
// Vortana's files, printed or written as a PDF with its answer key. The search runs on a thread of its
// own, so the window answers and "Zrušiť" stops it.
class MakerWindow : public QDialog {
    Q_OBJECT

public:
    explicit MakerWindow(QWidget* parent = nullptr);
    ~MakerWindow() override;

    // What the controls ask for.
    PuzzleRequest Request() const;
    // The last puzzle made, if the controls have not changed since.
    const std::optional<Puzzle>& Made() const { return made_; }

    // Save the puzzle under `name`: NAME.txt and NAME-slova.txt; false with the reason shown.
    bool SaveFiles(const QString& puzzlePath);
    bool SavePdf(const QString& path);

signals:
    // A search ended: with a puzzle, a refusal or a cancel.
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MakeClick();
    void CancelClick();
    void LoadWordsClick();
    void SaveClick();
    void SavePdfClick();
    void PrintClick();
    void SearchEnded();
    void ShowCounts();
    void Forget();
    void SetBusy(bool busy);
    void StopSearch();

    QPlainTextEdit* WordsEdit = nullptr;
    QPushButton* LoadWords = nullptr;
    QComboBox* LexoraColumn = nullptr;
    QLineEdit* MessageEdit = nullptr;
    QLabel* MessageCount = nullptr;
    QCheckBox* AutoSize = nullptr;
    QSpinBox* WidthBox = nullptr;
    QSpinBox* HeightBox = nullptr;
    QComboBox* Directions = nullptr;
    QCheckBox* Diacritics = nullptr;
    QCheckBox* LowerCase = nullptr;
    QCheckBox* AllowNested = nullptr;
    QSpinBox* SeedBox = nullptr;
    QPushButton* NewSeed = nullptr;
    QCheckBox* CodePage = nullptr;
    QPushButton* MakeButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* Status = nullptr;
    QPlainTextEdit* Preview = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* SavePdfButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;

    std::optional<Puzzle> made_;
    QThread* thread_ = nullptr;
    std::shared_ptr<std::atomic_bool> cancel_;
    std::shared_ptr<MakeResult> result_;
};

}  // namespace solver
