// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LessonPreviewWindow.h"

#include "LessonFile.h"
#include "Texts.h"

#include "common/DataError.h"
#include "common/FileSystem.h"
#include "common/widgets/Messages.h"
#include "common/widgets/OnScreen.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace trainer {

namespace {

const QString kWindowTitle = QStringLiteral("Nová lekcia – %1");
const QString kWordList = QStringLiteral("Zoznam slov „%1“");
// Used only for delimited text: %2 is SeparatorName of the detected separator, %3 the encoding the
// sheet was read with.
const QString kDelimited = QStringLiteral("Zoznam slov „%1“ (oddeľovač: %2, kódovanie: %3)");
const QString kTarget = QStringLiteral("Ok uloží lekciu vedľa zoznamu ako „%1“ a otvorí ju.");
const QString kEnglishFirst = QStringLiteral("Prvý stĺpec: angličtina, druhý stĺpec: slovenčina");
const QString kSlovakFirst = QStringLiteral("Prvý stĺpec: slovenčina, druhý stĺpec: angličtina");
const QString kSwap = QStringLiteral("Vymeniť stĺpce");
const QString kHeader = QStringLiteral("Prvý riadok je hlavička (názvy stĺpcov) a do lekcie nepôjde");
const QString kEnglish = QStringLiteral("Angličtina");
const QString kSlovak = QStringLiteral("Slovenčina");
const QString kCount = QStringLiteral("Slov v lekcii: %1");
// %1 is the lesson's pair count, %2 how many rows the table shows.
const QString kCountShown = QStringLiteral("Slov v lekcii: %1 (ukážka ukazuje prvých %2)");
const QString kNoPairs = QStringLiteral("V zozname nie je ani jedna dvojica slov.");
const QString kTrimmed = QStringLiteral("Hodnoty s medzerami na začiatku alebo na konci (medzery sú odstránené): %1");
const QString kEmptySide = QStringLiteral("Riadky s jednou prázdnou stranou (vynechané): %1");
const QString kRepeats = QStringLiteral("Opakované dvojice (vynechané): %1");
const QString kSpelling = QStringLiteral("Možné preklepy (len upozornenie, lekcia ich smie mať): %1");
const QString kLineItem = QStringLiteral("riadok %1: %2");
// The line number, the word, then the language it was checked in.
const QString kSpellingItem = QStringLiteral("riadok %1: %2 (%3)");
const QString kEnglishWord = QStringLiteral("angličtina");
const QString kSlovakWord = QStringLiteral("slovenčina");
const QString kNoEnglishDictionary =
    QStringLiteral("Anglický slovník nie je nainštalovaný: anglické slová sa nekontrolujú.");
const QString kNoSlovakDictionary =
    QStringLiteral("Slovenský slovník nie je nainštalovaný: slovenské slová sa nekontrolujú.");
const QString kPassword = QStringLiteral("Heslo lekcie pre tlačidlo Pomoc (nepovinné):");
const QString kPasswordRepeat = QStringLiteral("Heslo ešte raz:");
const QString kPasswordsDiffer = QStringLiteral("Heslá sa nezhodujú.");
const QString kOk = QStringLiteral("Ok");
const QString kCancel = QStringLiteral("Zrušiť");
const QString kReplace = QStringLiteral("Súbor „%1“ už existuje. Nahradiť ho touto lekciou?");
const QString kWhere = QStringLiteral("Kam uložiť lekciu?");
// Names the folder, in native separators, that cannot take the lesson.
const QString kWhereNotWritable = QStringLiteral("Kam uložiť lekciu? Do priečinka „%1“ sa zapisovať nedá.");
const QString kLessonFilter = QStringLiteral("Súbor Lexora (*.ang)");
// Without a dot, since QFileDialog::setDefaultSuffix adds the dot itself.
const QString kLessonSuffix = QStringLiteral("ang");

// Preferred size, cut down in BuildControls to the screen: on an available area of 1024×600 the
// window becomes min(820, 984) by min(600, 540), so 820×540.
constexpr int kWidth = 820;
constexpr int kHeight = 600;
// Room left on a small screen for the window manager's frame and title bar, and a panel.
constexpr int kFrameRoom = 40;
constexpr int kTitleRoom = 60;

// The three usual separators get their Slovak names; any other character is shown in quotes.
QString SeparatorName(QChar separator)
{
    if (separator == u';')
        return QStringLiteral("bodkočiarka");
    if (separator == u'\t')
        return QStringLiteral("tabulátor");
    if (separator == u',')
        return QStringLiteral("čiarka");
    return QStringLiteral("„%1“").arg(separator);
}

// Wrapped, so a long note grows downward instead of widening the window.
QLabel* Label(QWidget* parent, const char* name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

// The lists only inform; nothing in them can be selected.
QListWidget* List(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

QLineEdit* PasswordBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // A secret typed in front of a class stays hidden.
    box->setEchoMode(QLineEdit::Password);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The controls must exist before they are connected, and ApplyOptions both sets lesson_ and fills
// them. The later setChecked does not emit clicked, so showing the detected header leaves options_
// untouched and MakeLesson's detection in charge.
LessonPreviewWindow::LessonPreviewWindow(const QString& wordListPath, files::Sheet sheet, QWidget* parent)
    : QDialog(parent),
      wordListPath_(wordListPath),
      sheet_(std::move(sheet)),
      spellCheck_(std::make_unique<files::SpellCheck>())
{
    BuildControls();
    ConnectControls();
    ApplyOptions();
    // The detected header stands until the teacher changes it.
    HeaderBox->setChecked(lesson_.header);
}

LessonPreviewWindow::~LessonPreviewWindow() = default;

void LessonPreviewWindow::BuildControls()
{
    setObjectName(QStringLiteral("LessonPreview"));
    const QString fileName = QFileInfo(wordListPath_).fileName();
    setWindowTitle(kWindowTitle.arg(fileName));
    // As large as a list wants, but wholly on the trainer's screen, a small one too.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    resize(std::min(kWidth, area.width() - kFrameRoom), std::min(kHeight, area.height() - kTitleRoom));
    // Centred over the trainer, but never past the screen's edge.
    common::KeepOnScreen(this);

    // A null separator marks a sheet that was not read as delimited text, so neither separator nor
    // encoding is named.
    FileLabel =
        Label(this, "FileLabel",
              sheet_.separator.isNull() ? kWordList.arg(fileName)
                                        : kDelimited.arg(fileName, SeparatorName(sheet_.separator), sheet_.encoding));
    // The same default name SaveLesson tries first.
    TargetLabel = Label(this, "TargetLabel", kTarget.arg(QFileInfo(LessonFileFor(wordListPath_)).fileName()));
    ColumnsLabel = Label(this, "ColumnsLabel");
    SwapButton = Button(this, "SwapButton", kSwap);
    HeaderBox = new QCheckBox(kHeader, this);
    HeaderBox->setObjectName(QStringLiteral("HeaderBox"));

    // Two read-only columns, English then Slovak, whatever order the sheet has; ShowLesson adds
    // the rows.
    PairsTable = new QTableWidget(0, 2, this);
    PairsTable->setObjectName(QStringLiteral("PairsTable"));
    PairsTable->setHorizontalHeaderLabels({kEnglish, kSlovak});
    PairsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PairsTable->setSelectionMode(QAbstractItemView::NoSelection);
    PairsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    CountLabel = Label(this, "CountLabel");

    TrimmedLabel = Label(this, "TrimmedLabel");
    EmptySideLabel = Label(this, "EmptySideLabel");
    EmptySideList = List(this, "EmptySideList");
    RepeatLabel = Label(this, "RepeatLabel");
    RepeatList = List(this, "RepeatList");
    SpellingLabel = Label(this, "SpellingLabel");
    SpellingList = List(this, "SpellingList");

    PasswordEdit = PasswordBox(this, "PasswordEdit");
    PasswordRepeatEdit = PasswordBox(this, "PasswordRepeatEdit");
    PasswordHint = Label(this, "PasswordHint", kPasswordsDiffer);
    PasswordHint->hide();
    OkButton = Button(this, "OkButton", kOk);
    CancelButton = Button(this, "CancelButton", kCancel);

    auto* columns = new QHBoxLayout;
    columns->addWidget(ColumnsLabel, 1);
    columns->addWidget(SwapButton);

    auto* pairs = new QVBoxLayout;
    pairs->addWidget(PairsTable, 1);
    pairs->addWidget(CountLabel);
    auto* notes = new QVBoxLayout;
    for (QWidget* note : std::initializer_list<QWidget*>{TrimmedLabel, EmptySideLabel, EmptySideList, RepeatLabel,
                                                         RepeatList, SpellingLabel, SpellingList})
        notes->addWidget(note);
    auto* body = new QHBoxLayout;
    // The pairs take three parts of the width, the notes two.
    body->addLayout(pairs, 3);
    body->addLayout(notes, 2);

    auto* password = new QFormLayout;
    password->addRow(Label(this, "PasswordLabel", kPassword), PasswordEdit);
    password->addRow(Label(this, "PasswordRepeatLabel", kPasswordRepeat), PasswordRepeatEdit);
    // An empty label keeps the mismatch hint under the fields.
    password->addRow(QString(), PasswordHint);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FileLabel);
    layout->addWidget(TargetLabel);
    layout->addLayout(columns);
    layout->addWidget(HeaderBox);
    layout->addLayout(body, 1);
    layout->addLayout(password);
    layout->addLayout(buttons);
}

void LessonPreviewWindow::ConnectControls()
{
    connect(SwapButton, &QPushButton::clicked, this, &LessonPreviewWindow::SwapColumns);
    // clicked, not toggled: only the teacher's own click sets the header choice, never the
    // constructor's setChecked.
    connect(HeaderBox, &QCheckBox::clicked, this, &LessonPreviewWindow::ChooseHeader);
    // Both fields, so the hint and Ok follow each keystroke in either one.
    connect(PasswordEdit, &QLineEdit::textChanged, this, &LessonPreviewWindow::CheckPasswords);
    connect(PasswordRepeatEdit, &QLineEdit::textChanged, this, &LessonPreviewWindow::CheckPasswords);
    connect(OkButton, &QPushButton::clicked, this, &LessonPreviewWindow::SaveLesson);
    connect(CancelButton, &QPushButton::clicked, this, &LessonPreviewWindow::reject);
}

// Rebuilds the lesson from the unchanged sheet_ and the current options_, then every view of it;
// each option change comes through here, so swapping twice gives the first lesson back.
// CheckPasswords runs last because Ok also depends on the new pairs.
void LessonPreviewWindow::ApplyOptions()
{
    lesson_ = files::MakeLesson(sheet_, options_);
    ShowLesson();
    ShowLeftOut();
    ShowSpelling();
    CheckPasswords();
}

void LessonPreviewWindow::ShowLesson()
{
    ColumnsLabel->setText(lesson_.slovakFirst ? kSlovakFirst : kEnglishFirst);
    // At most kShownPairs rows go to the table; CountLabel still gets the full count, and the
    // second text says how many are shown.
    const int shown = static_cast<int>(std::min<qsizetype>(lesson_.pairs.size(), kShownPairs));
    // Shrinks or grows the table to the new count; setItem replaces any earlier item in a cell,
    // and the table owns the new one.
    PairsTable->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const files::LessonPair& pair = lesson_.pairs.at(row);
        PairsTable->setItem(row, 0, new QTableWidgetItem(pair.english));
        PairsTable->setItem(row, 1, new QTableWidgetItem(pair.slovak));
        // The row's line in the list, so that the teacher finds it there.
        PairsTable->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(pair.line)));
    }
    const auto count = lesson_.pairs.size();
    // With no pairs the text says so, and CheckPasswords keeps Ok disabled.
    if (count == 0)
        CountLabel->setText(kNoPairs);
    else if (count > shown)
        CountLabel->setText(kCountShown.arg(count).arg(shown));
    else
        CountLabel->setText(kCount.arg(count));
}

// Searches sheet_.rows for the row with this source line; a line it does not find gives an empty
// text. Only the first two cells show, trimmed and quoted: cells "cat" and "" give „cat“ – „“.
QString LessonPreviewWindow::RowText(int line) const
{
    const auto row = std::find_if(sheet_.rows.begin(), sheet_.rows.end(),
                                  [line](const files::SheetRow& r) { return r.line == line; });
    if (row == sheet_.rows.end())
        return {};
    QStringList cells;
    for (const QString& cell : row->cells.mid(0, 2))
        cells << QStringLiteral("„%1“").arg(cell.trimmed());
    return cells.join(QStringLiteral(" – "));
}

// Called again on each option change, so the lists are cleared before they are filled.
void LessonPreviewWindow::ShowLeftOut()
{
    TrimmedLabel->setText(kTrimmed.arg(lesson_.trimmed));
    EmptySideLabel->setText(kEmptySide.arg(lesson_.emptySideLines.size()));
    EmptySideList->clear();
    for (const int line : lesson_.emptySideLines)
        EmptySideList->addItem(kLineItem.arg(line).arg(RowText(line)));
    RepeatLabel->setText(kRepeats.arg(lesson_.repeatLines.size()));
    RepeatList->clear();
    for (const int line : lesson_.repeatLines)
        RepeatList->addItem(kLineItem.arg(line).arg(RowText(line)));
}

void LessonPreviewWindow::ShowSpelling()
{
    // Spelling is checked again on every rebuild, since a swap moves words from one language to
    // the other.
    const QList<files::SpellingFlag> flags = spellCheck_->Check(lesson_.pairs);
    SpellingLabel->setText(kSpelling.arg(flags.size()));
    SpellingList->clear();
    for (const files::SpellingFlag& flag : flags) {
        const bool english = flag.language == files::Language::English;
        SpellingList->addItem(kSpellingItem.arg(flag.line).arg(flag.word, english ? kEnglishWord : kSlovakWord));
    }
    // The missing-dictionary notes go after the flags, so the teacher sees why a language shows no
    // flags.
    if (!spellCheck_->HasDictionary(files::Language::English))
        SpellingList->addItem(kNoEnglishDictionary);
    if (!spellCheck_->HasDictionary(files::Language::Slovak))
        SpellingList->addItem(kNoSlovakDictionary);
}

void LessonPreviewWindow::CheckPasswords()
{
    // Two empty fields also match, which gives a lesson without a password.
    const bool same = PasswordEdit->text() == PasswordRepeatEdit->text();
    PasswordHint->setVisible(!same);
    // Ok needs matching passwords and at least one pair.
    OkButton->setEnabled(same && !lesson_.pairs.isEmpty());
}

void LessonPreviewWindow::SwapColumns()
{
    options_.swapped = !options_.swapped;
    ApplyOptions();
}

void LessonPreviewWindow::ChooseHeader(bool present)
{
    // An explicit choice replaces the detected header from now on.
    options_.header = present ? files::HeaderChoice::Present : files::HeaderChoice::Absent;
    ApplyOptions();
}

// Returns the chosen path, or an empty string when the teacher cancels or picks nothing. A folder
// that cannot be written to is named in the title, and the dialog opens in the home folder
// instead.
QString LessonPreviewWindow::AskWhere(const QString& proposed)
{
    const QFileInfo info(proposed);
    const bool writable = common::IsWritable(info.absolutePath());
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setWindowTitle(writable ? kWhere : kWhereNotWritable.arg(QDir::toNativeSeparators(info.absolutePath())));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // one dialog on every desktop, and one a test can drive
    // A file that exists is asked about once, with the same question as the one beside the list.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(kLessonFilter);
    dialog.setDefaultSuffix(kLessonSuffix);
    dialog.setDirectory(writable ? info.absolutePath() : QDir::homePath());
    // Proposes the same file name in whichever folder the dialog opened.
    dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Starts at the default name beside the list and asks for another place only when its folder
// cannot be written to. Each name, default or chosen, that already exists gets the replace
// question: yes ends the loop with replace set, no opens the dialog again. Cancelling there
// returns with nothing written.
void LessonPreviewWindow::SaveLesson()
{
    QString target = LessonFileFor(wordListPath_);
    bool choose = !common::IsWritable(QFileInfo(target).absolutePath());
    bool replace = false;
    for (;;) {
        if (choose) {
            target = AskWhere(target);
            if (target.isEmpty())
                return;  // back to the preview, nothing written
        }
        // Checked after every dialog too, which is why AskWhere turns off the dialog's own
        // overwrite question.
        if (!common::PathExists(target))
            break;
        if (common::AskYesNo(this, texts::kTitle, kReplace.arg(QFileInfo(target).fileName()))) {
            replace = true;
            break;
        }
        // Kept: the teacher may give the lesson another name.
        choose = true;
    }
    try {
        // Ok is enabled only when both fields match, so this is the password typed twice; an empty
        // one gives a lesson without a password.
        WriteLessonFile(target, lesson_.pairs, PasswordEdit->text(), replace);
    } catch (const common::DataError& error) {
        // The window stays open on failure, so the teacher can try again.
        common::ShowMessage(this, texts::kTitle, error.message());
        return;
    }
    // Set only once the file is written, before accept closes the dialog.
    lessonPath_ = target;
    accept();
}

}  // namespace trainer
