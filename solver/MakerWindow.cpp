// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MakerWindow.h"

#include "Messages.h"
#include "Module1.h"
#include "PuzzleFiles.h"
#include "PuzzleSheet.h"
#include "VocabularyWords.h"

#include "common/DataError.h"
#include "common/desktop/HelpPage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

namespace solver {

namespace {

// Long enough for any puzzle the window allows; the search says so when it gives up.
constexpr int kSearchLimitMs = 10000;
// QSpinBox holds an int, so the seed range must fit one. setValue clamps any value outside
// 0..kMaxSeed into that range.
constexpr int kMaxSeed = 999999999;
// Appended to the puzzle's base name to name its word list. For example, base "a/hra" gives
// "a/hra-slova.txt".
constexpr char kWordListSuffix[] = "-slova.txt";

// Sets the object name and returns the same pointer. This lets creating and naming a control fit
// in one assignment.
template <typename Control>
Control* Named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// Drops a trailing .txt in any letter case. "a/Hra.TXT" becomes "a/Hra", so a save writes
// a/Hra.txt and a/Hra-slova.txt. Any other path is kept whole, so "x.dat" leads to "x.dat.txt".
QString WithoutSuffix(QString path)
{
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        path.chop(4);
    return path;
}

}  // namespace

MakerWindow::MakerWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MakerWindow"));
    setWindowTitle(QStringLiteral("Vytvoriť osemsmerovku"));

    auto* words = new QVBoxLayout;
    words->addWidget(new QLabel(QStringLiteral("&Slová, jedno na riadok:")));
    WordsEdit = Named(new QPlainTextEdit, "WordsEdit");
    // The label is item 0 of this layout. Making WordsEdit its buddy lets the label's shortcut key
    // focus the edit.
    static_cast<QLabel*>(words->itemAt(0)->widget())->setBuddy(WordsEdit);
    words->addWidget(WordsEdit, 1);
    LoadWords = Named(new QPushButton(QStringLiteral("Na&čítať zo súboru…")), "LoadWords");
    words->addWidget(LoadWords);
    // A lesson of Lexora holds word pairs: the teacher takes one language of them.
    LexoraColumn = Named(new QComboBox, "LexoraColumn");
    // The item data holds the VocabularyColumn as an int, and LoadWordsClick casts it back.
    LexoraColumn->addItem(QStringLiteral("slovenské slová"), int(VocabularyColumn::Slovak));
    LexoraColumn->addItem(QStringLiteral("anglické slová"), int(VocabularyColumn::English));
    auto* column = new QHBoxLayout;
    auto* columnLabel = new QLabel(QStringLiteral("Zo súboru Lexora &brať:"));
    columnLabel->setBuddy(LexoraColumn);
    column->addWidget(columnLabel);
    column->addWidget(LexoraColumn, 1);
    words->addLayout(column);

    auto* form = new QFormLayout;
    MessageEdit = Named(new QLineEdit, "MessageEdit");
    form->addRow(QStringLiteral("&Tajnička:"), MessageEdit);
    MessageCount = Named(new QLabel, "MessageCount");
    MessageCount->setWordWrap(true);
    form->addRow(MessageCount);

    AutoSize = Named(new QCheckBox(QStringLiteral("&automaticky")), "AutoSize");
    AutoSize->setChecked(true);
    WidthBox = Named(new QSpinBox, "WidthBox");
    HeightBox = Named(new QSpinBox, "HeightBox");
    // The boxes start disabled because AutoSize starts checked. The toggled handler below and
    // SetBusy keep them in step afterwards.
    for (QSpinBox* box : {WidthBox, HeightBox}) {
        box->setRange(2, kMaxPuzzleSize);
        box->setValue(15);
        box->setEnabled(false);
    }
    auto* size = new QHBoxLayout;
    size->addWidget(AutoSize);
    size->addWidget(WidthBox);
    size->addWidget(new QLabel(QStringLiteral("×")));
    size->addWidget(HeightBox);
    form->addRow(QStringLiteral("M&riežka:"), size);
    // addRow made a QLabel from the string, so the cast holds. Its shortcut goes to the AutoSize
    // box, the first control in the row.
    static_cast<QLabel*>(form->labelForField(size))->setBuddy(AutoSize);

    Directions = Named(new QComboBox, "Directions");
    Directions->addItem(QStringLiteral("všetkých osem"), int(DirectionSet::All));
    Directions->addItem(QStringLiteral("štyri (doprava, dole, šikmo doprava)"), int(DirectionSet::Four));
    Directions->addItem(QStringLiteral("ľahké (zľava doprava, zhora dole)"), int(DirectionSet::Easy));
    form->addRow(QStringLiteral("Sm&ery:"), Directions);

    Diacritics = Named(new QCheckBox(QStringLiteral("s &diakritikou")), "Diacritics");
    Diacritics->setChecked(true);
    LowerCase = Named(new QCheckBox(QStringLiteral("&malé písmená")), "LowerCase");
    auto* letters = new QHBoxLayout;
    letters->addWidget(Diacritics);
    letters->addWidget(LowerCase);
    form->addRow(QStringLiteral("Písmená:"), letters);
    AllowNested = Named(new QCheckBox(QStringLiteral("slovo môže byť celé v &inom slove")), "AllowNested");
    form->addRow(AllowNested);

    SeedBox = Named(new QSpinBox, "SeedBox");
    SeedBox->setRange(0, kMaxSeed);
    SeedBox->setValue(static_cast<int>(PuzzleMaker::NewSeed()));
    NewSeed = Named(new QPushButton(QStringLiteral("&Nové číslo")), "NewSeed");
    auto* seed = new QHBoxLayout;
    seed->addWidget(SeedBox, 1);
    seed->addWidget(NewSeed);
    form->addRow(QStringLiteral("Čísl&o:"), seed);
    static_cast<QLabel*>(form->labelForField(seed))->setBuddy(SeedBox);

    CodePage = Named(new QCheckBox(QStringLiteral("súbory v kódovaní &Windows-1250")), "CodePage");
    form->addRow(CodePage);

    MakeButton = Named(new QPushButton(QStringLiteral("&Vytvoriť")), "MakeButton");
    MakeButton->setDefault(true);
    CancelButton = Named(new QPushButton(QStringLiteral("&Zrušiť")), "CancelButton");
    // Enabled only while a search runs; SetBusy switches it together with MakeButton.
    CancelButton->setEnabled(false);
    auto* make = new QHBoxLayout;
    make->addWidget(MakeButton);
    make->addWidget(CancelButton);
    form->addRow(make);
    Status = Named(new QLabel, "Status");
    Status->setWordWrap(true);
    // Selectable so that a refusal message can be copied.
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(Status);

    auto* output = new QVBoxLayout;
    Preview = Named(new QPlainTextEdit, "Preview");
    Preview->setReadOnly(true);
    Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    Preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    output->addWidget(Preview, 1);
    SaveButton = Named(new QPushButton(QStringLiteral("&Uložiť…")), "SaveButton");
    SavePdfButton = Named(new QPushButton(QStringLiteral("Uložiť ako &PDF…")), "SavePdfButton");
    PrintButton = Named(new QPushButton(QStringLiteral("T&lačiť…")), "PrintButton");
    CloseButton = Named(new QPushButton(QStringLiteral("Zavrieť")), "CloseButton");
    for (QPushButton* button : {SaveButton, SavePdfButton, PrintButton, CloseButton}) {
        // With auto-default off, Enter keeps triggering MakeButton, the default button, even when
        // an output button has focus.
        button->setAutoDefault(false);
        output->addWidget(button);
    }

    // The three columns share the width 2:3:3.
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(words, 2);
    columns->addLayout(form, 3);
    columns->addLayout(output, 3);

    // The help key works here as in the main window; the page has a section on making puzzles.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [] { desktop::ShowHelpPage(QStringLiteral("vortana.htm")); });

    connect(MakeButton, &QPushButton::clicked, this, &MakerWindow::MakeClick);
    connect(CancelButton, &QPushButton::clicked, this, &MakerWindow::CancelClick);
    connect(LoadWords, &QPushButton::clicked, this, &MakerWindow::LoadWordsClick);
    connect(SaveButton, &QPushButton::clicked, this, &MakerWindow::SaveClick);
    connect(SavePdfButton, &QPushButton::clicked, this, &MakerWindow::SavePdfClick);
    connect(PrintButton, &QPushButton::clicked, this, &MakerWindow::PrintClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(NewSeed, &QPushButton::clicked, this,
            [this] { SeedBox->setValue(static_cast<int>(PuzzleMaker::NewSeed())); });
    connect(AutoSize, &QCheckBox::toggled, this, [this](bool automatic) {
        WidthBox->setEnabled(!automatic);
        HeightBox->setEnabled(!automatic);
    });
    // Any change makes the shown puzzle stale.
    connect(WordsEdit, &QPlainTextEdit::textChanged, this, &MakerWindow::Forget);
    // AutoSize is connected twice: once above to enable the boxes, and here to forget the puzzle.
    connect(MessageEdit, &QLineEdit::textChanged, this, &MakerWindow::Forget);
    for (QCheckBox* box : {AutoSize, Diacritics, LowerCase, AllowNested})
        connect(box, &QCheckBox::toggled, this, &MakerWindow::Forget);
    for (QSpinBox* box : {WidthBox, HeightBox, SeedBox})
        connect(box, &QSpinBox::valueChanged, this, &MakerWindow::Forget);
    connect(Directions, &QComboBox::currentIndexChanged, this, &MakerWindow::Forget);
    // Run once at the start so the count label is filled and the output buttons are disabled
    // before any puzzle exists.
    Forget();

    // On a small screen the window takes what there is; its columns share the room.
    const QSize wanted = sizeHint().expandedTo(QSize(820, 480));
    // The window grows to at least 820×480, but stays 40×60 short of the free screen area. For
    // example, a 700×400 hint on an 800×600 area becomes 820×480, bounded to 760×540, giving
    // 760×480.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(wanted.boundedTo(screen.size() - QSize(40, 60)));
}

// StopSearch blocks until the worker returns, so no search thread outlives the window.
MakerWindow::~MakerWindow()
{
    StopSearch();
}

// Gathers the request from the controls on the GUI thread. Lines go to the maker as typed, blank
// ones included. With automatic size, width and height keep their PuzzleRequest defaults. The seed
// comes from the box, so the same number repeats a puzzle.
PuzzleRequest MakerWindow::Request() const
{
    PuzzleRequest request;
    request.words = WordsEdit->toPlainText().split(QLatin1Char('\n'));
    request.message = MessageEdit->text();
    if (!AutoSize->isChecked()) {
        request.width = WidthBox->value();
        request.height = HeightBox->value();
    }
    request.directions = static_cast<DirectionSet>(Directions->currentData().toInt());
    request.keepDiacritics = Diacritics->isChecked();
    request.upperCase = !LowerCase->isChecked();
    request.allowNested = AllowNested->isChecked();
    request.seed = static_cast<quint64>(SeedBox->value());
    request.timeLimitMs = kSearchLimitMs;
    return request;
}

// With a fixed size, the free cells are counted as width × height minus the grid letters of all
// words, counted as UCS-4 code points. For example, 15 × 15 = 225, and words with 180 letters
// leave 45. The count is clamped at 0 when the words overfill the grid.
void MakerWindow::ShowCounts()
{
    const PuzzleRequest request = Request();
    const qsizetype messageLetters = PuzzleMaker::MessageLetters(request.message, request.keepDiacritics).size();
    QString text = QStringLiteral("Tajnička má %1 písmen.").arg(messageLetters);
    if (!AutoSize->isChecked()) {
        qsizetype letters = 0;
        for (const QString& word : request.words)
            letters += PuzzleMaker::GridForm(word.trimmed(), request.keepDiacritics).toUcs4().size();
        const qsizetype free = qsizetype(request.width) * request.height - letters;
        text += QStringLiteral(" Mriežka %1 × %2 ich potrebuje %3, ak sa slová nekrížia; každé kríženie o jedno viac.")
                    .arg(request.width)
                    .arg(request.height)
                    .arg(std::max<qsizetype>(free, 0));
    }
    MessageCount->setText(text);
}

// Called on every input change and before each search. It drops the made puzzle so that saving or
// printing never uses a puzzle that no longer matches the inputs.
void MakerWindow::Forget()
{
    made_.reset();
    Preview->clear();
    for (QPushButton* button : {SaveButton, SavePdfButton, PrintButton})
        button->setEnabled(false);
    ShowCounts();
}

// The size boxes need both conditions. Ending a search must not enable them while automatic size
// is checked.
void MakerWindow::SetBusy(bool busy)
{
    MakeButton->setEnabled(!busy);
    CancelButton->setEnabled(busy);
    for (QWidget* control :
         std::initializer_list<QWidget*>{WordsEdit, LoadWords, LexoraColumn, MessageEdit, AutoSize, Directions,
                                         Diacritics, LowerCase, AllowNested, SeedBox, NewSeed})
        control->setEnabled(!busy);
    WidthBox->setEnabled(!busy && !AutoSize->isChecked());
    HeightBox->setEnabled(!busy && !AutoSize->isChecked());
}

// Ignored while a search runs. Each search gets its own cancel flag and result. The lambda takes a
// copy of the request, so the worker never reads widgets, and it writes only into result_.
void MakerWindow::MakeClick()
{
    if (thread_)
        return;
    Forget();
    SetBusy(true);
    Status->setText(QStringLiteral("Hľadám rozloženie slov…"));
    cancel_ = std::make_shared<std::atomic_bool>(false);
    result_ = std::make_shared<MakeResult>();
    thread_ = QThread::create([request = Request(), cancel = cancel_, result = result_] {
        *result = PuzzleMaker::Make(request, cancel.get());
    });
    // The thread emits finished from itself. The receiver lives in the GUI thread, so SearchEnded
    // runs queued on the GUI thread.
    connect(thread_, &QThread::finished, this, &MakerWindow::SearchEnded);
    thread_->start();
}

void MakerWindow::CancelClick()
{
    // Only raises the flag that Make was given. The thread still ends through finished, so
    // SearchEnded reports the outcome.
    if (cancel_)
        cancel_->store(true);
}

// Sets the flag, waits, and deletes the thread. A finished signal queued before this finds thread_
// null, so SearchEnded returns without reading result_.
void MakerWindow::StopSearch()
{
    if (!thread_)
        return;
    cancel_->store(true);
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

void MakerWindow::SearchEnded()
{
    if (!thread_)
        return;
    // finished is emitted just before the thread stops. Waiting ensures it has fully stopped
    // before it is deleted.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    SetBusy(false);
    // result_ is read only after wait, so the worker's write is complete.
    made_ = result_->puzzle;
    if (made_) {
        Preview->setPlainText(made_->rows.join(QLatin1Char('\n')));
        Status->setText(QStringLiteral("Osemsmerovka %1 × %2 je hotová, číslo %3.")
                            .arg(made_->width)
                            .arg(made_->height)
                            .arg(made_->seed));
        for (QPushButton* button : {SaveButton, SavePdfButton, PrintButton})
            button->setEnabled(true);
    } else {
        Status->setText(result_->refusal);
    }
    // Emitted both when a puzzle was made and when the maker refused.
    emit Finished();
}

void MakerWindow::LoadWordsClick()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Načítať slová"), QString(),
        QStringLiteral("Zoznamy slov a súbory Lexora (*.txt *.ang);;Zoznamy slov (*.txt);;Súbory Lexora (*.ang);;"
                       "Všetky súbory (*)"));
    if (path.isEmpty())
        return;
    // A Lexora file yields the words of the chosen language column, and a data error is shown in a
    // message box. Any other file is read as a plain list. Setting the text fires textChanged, so
    // the old puzzle is forgotten.
    if (IsVocabularyFile(path)) {
        try {
            const QStringList words =
                ReadVocabularyWords(path, static_cast<VocabularyColumn>(LexoraColumn->currentData().toInt()));
            WordsEdit->setPlainText(words.join(QLatin1Char('\n')));
        } catch (const common::DataError& error) {
            QMessageBox::critical(this, QLatin1String(kProgramTitle), error.message());
        }
        return;
    }
    const std::optional<QStringList> words = ReadWordList(path);
    if (!words) {
        ShowFileError(this);
        return;
    }
    WordsEdit->setPlainText(words->join(QLatin1Char('\n')));
}

// Returns false when no puzzle is made or when writing fails. The chosen path loses .txt and then
// gets both file names, as in WithoutSuffix.
bool MakerWindow::SaveFiles(const QString& puzzlePath)
{
    if (!made_)
        return false;
    const QString name = WithoutSuffix(puzzlePath);
    QString reason;
    const FileEncoding encoding = CodePage->isChecked() ? FileEncoding::Windows1250 : FileEncoding::Utf8;
    if (!SavePuzzleFiles(*made_, name + QStringLiteral(".txt"), name + QLatin1String(kWordListSuffix), encoding,
                         &reason)) {
        QMessageBox::critical(this, QLatin1String(kProgramTitle), reason);
        return false;
    }
    Status->setText(QStringLiteral("Uložené: %1.txt a %1%2").arg(name, QLatin1String(kWordListSuffix)));
    return true;
}

bool MakerWindow::SavePdf(const QString& path)
{
    // Without a puzzle nothing is written, and no message is shown.
    if (!made_)
        return false;
    QString reason;
    if (!WriteSheetPdf(*made_, path, &reason)) {
        QMessageBox::critical(this, QLatin1String(kProgramTitle), reason);
        return false;
    }
    Status->setText(QStringLiteral("Uložené: %1").arg(path));
    return true;
}

void MakerWindow::SaveClick()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Uložiť osemsmerovku"), QStringLiteral("osemsmerovka.txt"),
                                     QStringLiteral("Osemsmerovky (*.txt)"));
    // A cancelled dialog gives an empty path, which saves nothing.
    if (!path.isEmpty())
        SaveFiles(path);
}

void MakerWindow::SavePdfClick()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Uložiť ako PDF"),
                                                QStringLiteral("osemsmerovka.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // Adds .pdf when it is missing: "hra" becomes "hra.pdf", while "hra.PDF" stays as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    SavePdf(path);
}

void MakerWindow::PrintClick()
{
    // The button is disabled without a puzzle; this check also covers a direct call.
    if (!made_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Pages are painted only after the print dialog is accepted. A cancel simply returns.
    if (!PaintSheetPages(printer, *made_))
        QMessageBox::critical(this, QLatin1String(kProgramTitle), QStringLiteral("Tlač sa nepodarila."));
}

void MakerWindow::closeEvent(QCloseEvent* event)
{
    // Any running search is stopped and its result discarded. SetBusy(false) re-enables the
    // controls for when the dialog is shown again.
    StopSearch();
    SetBusy(false);
    QDialog::closeEvent(event);
}

}  // namespace solver
