// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Module1.h"

#include <QMainWindow>
#include <QRect>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace solver {

class FileChooser;
class MakerWindow;

// The main window Form1: the puzzle on the left (first a title picture, then the grid box), the
// result, the word to search and the buttons on the right, and the menus that open the puzzle and the
// word list through the file chooser.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    Module1& State() { return state_; }

    // Rebuilds the grid box and the result box from the puzzle.
    void ShowGrid();
    // Takes back every mark and redisplays.
    void ResetMarks();
    // Searches every word of the chosen word list and redisplays once.
    void RunWordList();
    // Take the file chosen in the file chooser as the puzzle or as the word list.
    void OpenChosenPuzzle();
    // Takes the file at `path` as the puzzle, as a choice in the file chooser does (a file given on the
    // command line).
    void OpenPuzzle(const QString& path);
    void SetWordList();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Placement {
        QWidget* control;
        QRect design;  // in pixels
    };

    void BuildControls();
    void BuildMenus();
    void ApplyResizeRules();

    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command4Click();
    void OtvOsmClick();
    void OtvSlvClick();
    void KoniecClick();
    void OprogClick();
    void VytvOsmClick();
    void ChooserConfirmed();
    void ChooserCancelled();
    void OpenChooser(bool pickingWordList);

    Module1 state_;

    QTextEdit* RichTextBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;

    QMenu* Subor = nullptr;
    QAction* OtvOsm = nullptr;
    QAction* OtvSlv = nullptr;
    QAction* VytvOsm = nullptr;
    QAction* Koniec = nullptr;
    QMenu* Pomoc = nullptr;
    QAction* Pomocnik = nullptr;
    QAction* Oprog = nullptr;

    FileChooser* NovForm = nullptr;
    MakerWindow* Maker = nullptr;

    // Every control but the grid box, at its design place; the resize rules move them right.
    std::vector<Placement> moving_;
};

}  // namespace solver
