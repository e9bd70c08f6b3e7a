// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/TableKeys.h"
#include "common/speech/Synthesizer.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QColor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QModelIndex;
class QTimer;

namespace common {
class DataControl;
}
namespace speech {
class Speaker;
}

namespace lookup {

class DataGrid;
class GridModel;
struct Design;

// The trainer's dictionary, or the whole of the postal-code program.
enum class Configuration { Dictionary, Postcodes };

// The lookup window: a word-pair table in a grid, narrowed keystroke by keystroke by the beginning of
// either column as typed into the two search boxes, re-sorted by a click on a column heading.
class LookupWindow : public QWidget {
    Q_OBJECT

public:
    explicit LookupWindow(Configuration configuration, QWidget* parent = nullptr);
    ~LookupWindow() override;

    // The background of the trainer's colour theme, on the window, its frame, its labels and its grid.
    void SetThemeBackground(const QColor& background);
    // Speaks through `speaker` (the trainer's, which reports its own problems) with English as chosen.
    void SetSpeech(speech::Speaker* speaker, speech::Accent accent, speech::Pace pace);

    // Writes every edit not yet stored, with no question.
    void StoreEdits();
    // Writes what is pending before the window ends; when that fails the user chooses to try again, to
    // keep the window open (false) or to end without it. The trainer asks it before the program ends.
    bool StoreBeforeTheEnd();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    void CreateSpeech();
    void SpeakCell();

    void FormLoad();
    void CentreOnScreen();
    void Text1Change(int index);
    void DBGrid1HeadClick(int column);
    void DBGrid1RowColChange(const QModelIndex& current, const QModelIndex& previous);
    // Deletes the selected rows once the user says so.
    void DBGrid1Delete();
    QString DeleteQuestion(const QList<int>& rows) const;
    // Brings back the rows deleted last.
    void DBGrid1UndoDelete();
    void KonClick();
    void AboutClick();
    void Data1StoreFailed(const QString& message);
    void ModelSearching(bool searching);

    // Refreshes the record source; a failure is shown in the grid's caption bar.
    void RefreshData();
    void ShowProblem(const QString& problem);

    Configuration configuration_;
    const Design& design_;
    common::TableKeys tableKeys_;
    bool tableKeysRead_ = false;

    QWidget* client_ = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1[2] = {nullptr, nullptr};
    DataGrid* DBGrid1 = nullptr;
    GridModel* model_ = nullptr;
    QTimer* lookingTimer_ = nullptr;  // a search that takes this long is said in the caption bar
    common::DataControl* Data1 = nullptr;

    QMenuBar* menuBar_ = nullptr;
    QMenu* opt = nullptr;
    QMenu* files = nullptr;
    QMenu* help = nullptr;
    QAction* kon = nullptr;
    QAction* about = nullptr;
    QAction* vyslov = nullptr;  // in the grid's context menu

    bool ending_ = false;  // the window's end is storing what is pending
    QString endFailure_;   // why that failed

    QPointer<speech::Speaker> speaker_;
    speech::Accent accent_ = speech::Accent::British;
    speech::Pace pace_ = speech::Pace::Normal;
};

}  // namespace lookup
