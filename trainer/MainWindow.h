// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PeekPassword.h"
#include "SpeechSettings.h"
#include "Themes.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace common {
class DataControl;
class FileDialog;
}  // namespace common
namespace lookup {
class LookupWindow;
}
namespace speech {
class Speaker;
}

namespace trainer {

class DictationWindow;
class HangmanWindow;
class SettingsPanel;

// The trainer's main window `frmPublishers`: the quiz over a vocabulary file, record editing with the
// answer peek, the settings panel with the colour themes, and the gateway to the three exercises.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a file given on the command line: a hangman word database in the hangman window, a word
    // list (.csv, .tsv, .txt, .ods, .xlsx) in the lesson preview, any other file as the vocabulary file,
    // as "Otvoriť Lexora" opens it. A file that will not open is reported.
    void OpenFile(const QString& path);

signals:
    // Every edit is stored (and, from the close box, the settings written): the program ends now.
    void ProgramEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Exercise { Dictation, Hangman, Dictionary };
    // What the window is doing; which of the quiz's and the editing mode's buttons show follows from it.
    // "Začať skúšanie" during editing starts the quiz beside it: its "Ok" shows with the editing buttons.
    enum class Mode { Idle, Quiz, Editing, EditingWithQuiz };

    void BuildControls();
    void BuildStatistics();
    void BuildEditingButtons();
    void BuildMenus();
    void PlaceWindow();
    void ConnectControls();
    void SetMode(Mode mode);
    bool IsEditing() const { return mode_ == Mode::Editing || mode_ == Mode::EditingWithQuiz; }

    // The quiz.
    void OpenVocabularyFile();
    void StartQuiz();
    void CheckAnswer();
    void RestartQuiz();
    void ChooseDirection();
    void BindQuestionAndAnswer();
    void WriteStatistics();
    void ShowWordCount();
    bool HasVocabulary() const;
    bool CanAsk();

    // A lesson made from a word list.
    static bool IsWordListName(const QString& path);
    // Reads the list and shows its preview, whose "Ok" stores the lesson and opens it; an unreadable
    // list is reported.
    void OpenWordList(const QString& path);
    // Opens a vocabulary file as "Otvoriť Lexora" does, reporting a file that will not open.
    void OpenLesson(const QString& path);

    // Record editing and the answer peek.
    void EnterEditMode();
    void NextRecord();
    void PreviousRecord();
    void AddRecord();
    void DeleteRecord();
    void LeaveEditMode();
    void PeekAnswer();
    void ShowPeekedAnswer();
    void HideAnswer();

    // Settings and colour themes.
    void OpenSettings();
    void CloseSettings();
    void LoadSettings();
    void SaveSettings();
    void ApplySelectedTheme();
    void ApplyTheme(const Theme& theme);
    void ColourExerciseWindows(const QColor& background);
    // The exercise windows are made, hidden and coloured, once the main window has painted itself, so that
    // making them never holds up its first showing.
    void MakeExerciseWindows();

    // Printing the lesson: its own window over the open file.
    void PrintLesson();

    // Speech.
    void BuildSpeechMenu();
    void LoadSpeechChoice();
    void ChooseSpeech();
    void SpeakWord();

    // The rest of the window.
    void UpdateClock();
    void ShowExerciseWindow(Exercise exercise);
    // Gives the window this one's help key and, each time it is shown, moves it off this window's menu
    // bar and buttons, where it can.
    void AttachExercise(QWidget* exercise);
    void PlaceClearOfControls(QWidget* exercise);
    void ShowHelpPage();
    // False when the user keeps the dictionary open to store its rows later: the program goes on.
    bool EndProgram(bool saveSettings);
    void StoreAllEdits();
    void Report(const QString& text);
    lookup::LookupWindow* Dictionary();
    HangmanWindow* Hangman();
    DictationWindow* Dictation();

    Mode mode_ = Mode::Idle;
    bool loading_ = true;  // the constructor runs: the exercise windows wait for the first paint
    int AnswersTotal = 0;
    int AnswersCorrect = 0;
    int SuccessPercent = 0;
    QString QuestionField;
    QString AnswerField;
    QString VocabularyPath;

    PeekPassword peekPassword_;
    SpeechSettings speechSettings_;
    SpeechChoice speechChoice_;
    speech::Speaker* speaker_ = nullptr;  // shared with the dictionary
    QString timeFormat_;
    QString dateFormat_;

    // The controls keep their design names. The numbered ones are:
    //   Command8   "Otvoriť Lexora": opens a vocabulary file
    //   Command7   "Začať skúšanie": starts the quiz (once; the menu item "begin" starts it again)
    //   Command6   "Od začiatku": the quiz from the first word, counters reset
    //   Command5   "Pomoc": the answer peek, behind the password
    //   Command1   "Edituj": the editing mode
    //   Command12  "Schovaj": hides the peeked answer
    //   Command4   "Ok" of the quiz: checks the typed answer
    //   Command2, Command3  next and previous record of the editing mode
    //   Command9, Command10  delete and add a record
    //   Command13  "Ok" of the editing mode: back to the quiz
    //   Text2      the typed answer; Text3 to Text6 success rate, right answers, answers, words
    //   Frame1     the clock (Label5 date, Label4 time); Frame2 the statistics; Frame4 the settings panel
    //   Label3, Label6 to Label9  captions
    QWidget* client_ = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* otazka = nullptr;
    QLineEdit* odpoved = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command13 = nullptr;
    SettingsPanel* Frame4 = nullptr;
    QTimer* Timer1 = nullptr;
    common::DataControl* datPublishers = nullptr;
    common::FileDialog* CommonDialog1 = nullptr;

    QMenu* file = nullptr;
    QAction* open = nullptr;
    QAction* tlac = nullptr;
    QAction* end = nullptr;
    QMenu* soft = nullptr;
    QAction* begin = nullptr;
    QAction* skon = nullptr;
    QAction* lisning = nullptr;
    QAction* hangman = nullptr;
    QAction* slovnik = nullptr;
    QAction* he = nullptr;
    QAction* vyslov = nullptr;
    QMenu* rec = nullptr;
    QAction* britska = nullptr;
    QAction* americka = nullptr;
    QAction* normalne = nullptr;
    QAction* pomaly = nullptr;
    QAction* nastav = nullptr;
    QMenu* About = nullptr;
    QAction* Help = nullptr;

    // The exercise windows delete themselves when closed by their own button.
    QPointer<lookup::LookupWindow> dictionary_;
    QPointer<HangmanWindow> hangman_;
    QPointer<DictationWindow> dictation_;
};

}  // namespace trainer
