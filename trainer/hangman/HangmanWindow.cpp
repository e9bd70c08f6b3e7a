// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HangmanWindow.h"

#include "Gallows.h"
#include "GallowsElement.h"
#include "HangmanRules.h"
#include "MouthRelay.h"

#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "common/Schema.h"
#include "common/widgets/Borderless.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/Geometry.h"
#include "common/widgets/Messages.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace trainer {

using namespace hangman;

namespace {

namespace controls = common::controls;
namespace schema = common::schema;

// The caption of every message this window shows.
const auto kCaption = QStringLiteral("Lexora");
const auto kFilter = QStringLiteral("Súbor Lexora|*.man");
const auto kWordDone = QStringLiteral("urobil");
const auto kLost = QStringLiteral("prehrali ste!");
const auto kNoMoreWords = QStringLiteral("to boli všetky slová!");

constexpr quint32 kDesignBackground = 0x00FFFFC0;
// The client area in twips, converted in the constructor to a fixed pixel size.
constexpr int kClientWidth = 9630;
constexpr int kClientHeight = 4830;

// Slot k (0-based) sits at left kSlotLeft + k * kSlotStep, so k = 5 gives 2880 + 2400 = 5280; its
// letter box has the same left, directly below at kLetterBoxTop.
constexpr int kSlotLeft = 2880;
constexpr int kSlotStep = 480;
constexpr int kSlotTop = 1680;
constexpr int kLetterBoxTop = 2160;
constexpr int kSlotSize = 375;
constexpr int kLetterButtonSize = 490;

struct LetterButton {
    int number;  // CommandN
    char letter;
    int left, top;
};

// Three rows in keyboard order.
constexpr LetterButton kLetterButtons[] = {
    {32, 'q', 3240, 2880}, {33, 'w', 3720, 2880}, {34, 'e', 4200, 2880}, {35, 'r', 4680, 2880}, {36, 't', 5160, 2880},
    {37, 'y', 5640, 2880}, {38, 'u', 6120, 2880}, {39, 'i', 6600, 2880}, {40, 'o', 7080, 2880}, {41, 'p', 7560, 2880},
    {69, 'a', 3360, 3360}, {70, 's', 3840, 3360}, {71, 'd', 4320, 3360}, {72, 'f', 4800, 3360}, {73, 'g', 5280, 3360},
    {74, 'h', 5760, 3360}, {75, 'j', 6240, 3360}, {76, 'k', 6720, 3360}, {77, 'l', 7200, 3360}, {81, 'z', 3480, 3840},
    {82, 'x', 3960, 3840}, {83, 'c', 4440, 3840}, {84, 'v', 4920, 3840}, {85, 'b', 5400, 3840}, {86, 'n', 5880, 3840},
    {87, 'm', 6360, 3840},
};

}  // namespace

HangmanWindow::HangmanWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    common::MakeBorderless(this);
    setFixedSize(common::TwipsToPixels(kClientWidth), common::TwipsToPixels(kClientHeight));
    setFont(common::DesignFont());
    // CreateControls must run before any other member function, because every control and helper
    // pointer starts out null.
    CreateControls();
    common::SetBackground(this, common::FromBgr(kDesignBackground));
}

HangmanWindow::~HangmanWindow()
{
    // A window that goes with the program without being closed still keeps the edited clue; no message
    // can be shown any more.
    disconnect(da, nullptr, this, nullptr);
    da->Update();
}

void HangmanWindow::CreateControls()
{
    Command2 = controls::Button(this, "Command2", QStringLiteral("Otvoriť databázu"), {2880, 120, 1695, 375});
    Command1 = controls::Button(this, "Command1", QStringLiteral("koniec"), {4560, 120, 1455, 375});
    Text29 = controls::TextBox(this, "Text29", {2880, 600, 6615, 375});
    // Each slot gets an answer box named Text(1 + k) and a hidden letter box named Text(15 + k);
    // index k in both lists refers to the same letter of the word.
    for (int k = 0; k < kSlotCount; ++k) {
        const int left = kSlotLeft + k * kSlotStep;
        const QString slotName = QStringLiteral("Text%1").arg(1 + k);
        answerSlots_ << controls::TextBox(this, slotName, {left, kSlotTop, kSlotSize, kSlotSize});
        const QString letterBoxName = QStringLiteral("Text%1").arg(15 + k);
        QLineEdit* letterBox = controls::TextBox(this, letterBoxName, {left, kLetterBoxTop, kSlotSize, kSlotSize});
        letterBox->hide();
        letterBoxes_ << letterBox;
    }
    box = controls::TextBox(this, "box", {1200, 3840, 495, 375});
    // The hidden counter starts at "10"; CountMistake reads and rewrites its text, so it holds
    // game state rather than display.
    box->setText(QString::number(kMistakesToLose));
    box->hide();
    CreateLetterButtons();

    da = new common::DataControl(QStringLiteral("da"), this);
    CommonDialog1 = new common::FileDialog(QStringLiteral("CommonDialog1"), this);
    // The gallows must exist before the relay, which takes its two mouth lines; each element's
    // Changed calls update(), so shown stages and mouth moves repaint the window.
    gallows_ = std::make_unique<Gallows>(this);
    for (GallowsElement* element : gallows_->Elements())
        connect(element, &GallowsElement::Changed, this, qOverload<>(&QWidget::update));
    relay_ = new MouthRelay(this, gallows_->MouthLeft(), gallows_->MouthRight());

    connect(Command2, &QPushButton::clicked, this, &HangmanWindow::Command2Click);
    connect(Command1, &QPushButton::clicked, this, &HangmanWindow::Command1Click);
    connect(da, &common::DataControl::StoreFailed, this, &HangmanWindow::DaStoreFailed);
}

void HangmanWindow::CreateLetterButtons()
{
    for (const LetterButton& b : kLetterButtons) {
        const QString letter(QLatin1Char(b.letter));
        QPushButton* button = controls::Button(this, QStringLiteral("Command%1").arg(b.number), letter,
                                               {b.left, b.top, kLetterButtonSize, kLetterButtonSize});
        // Each lambda captures its own copy of the letter, so every button passes its own letter
        // to LetterClick.
        connect(button, &QPushButton::clicked, this, [this, letter] { LetterClick(letter); });
    }
}

void HangmanWindow::StoreEdits()
{
    da->Update();
}

void HangmanWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor windowText = common::SystemColorValue(common::SystemColor::WindowText);
    // The outline colour is worked out on every paint from the current window background and the
    // system text colour, so a palette change shows at the next repaint.
    gallows_->Paint(painter, Gallows::LineColour(palette().color(QPalette::Window), windowText));
}

void HangmanWindow::closeEvent(QCloseEvent* event)
{
    StoreEdits();
    relay_->Stop();  // the animation ends with the window, before its deferred deletion
    event->accept();
}

void HangmanWindow::Command2Click()
{
    try {
        // ClearSlots runs only when a database was actually opened; BindWordFields below also runs
        // after a cancel or a failure.
        if (common::OpenChosenDatabase(*CommonDialog1, *da, kFilter, QLatin1String(schema::kHangmanTable)))
            ClearSlots();
    } catch (const common::DataError&) {
        // A file that will not open is passed over without a word, as a cancel is: the open one stays.
    }
    BindWordFields();
}

void HangmanWindow::OpenWordFile(const QString& path)
{
    try {
        // Unlike Command2Click, a failure here is reported; the throw skips ClearSlots, so the
        // slots are cleared only on success.
        common::OpenDatabase(*da, path, QLatin1String(schema::kHangmanTable));
        ClearSlots();
    } catch (const common::DataError& error) {
        common::ShowMessage(this, kCaption, error.message(), QMessageBox::Warning);
    }
    BindWordFields();
}

void HangmanWindow::ClearSlots()
{
    // A letter left from the earlier word must not block a slot of the new one.
    for (QLineEdit* slot : answerSlots_)
        slot->clear();
}

void HangmanWindow::Command1Click()
{
    close();
}

void HangmanWindow::LetterClick(const QString& letter)
{
    // With no word to guess (nothing open yet, or past the last word) a letter neither fills nor counts.
    if (!da->HasCurrentRecord())
        return;
    // A letter already placed matches again and is rewritten, so repeating a right letter never
    // counts as a mistake.
    const QList<int> matches = MatchingSlots(LetterBoxTexts(), letter);
    for (int k : matches)
        answerSlots_[k]->setText(letter);
    // Only a letter that matches no slot is a mistake; the completion check runs in both cases.
    if (matches.isEmpty())
        CountMistake();
    CheckWordComplete();
}

void HangmanWindow::DaStoreFailed(const QString& message)
{
    common::ShowMessage(this, kCaption, message, QMessageBox::Warning);
}

void HangmanWindow::BindWordFields()
{
    // A table of short words may lack the last letters' fields; their boxes stay empty.
    // The clue, then the letters of slots 1 to 6.
    da->SetDataField(Text29, QString::number(schema::kHangmanClueField));
    for (int k = 0; k < kSlotCount; ++k)
        da->SetDataField(letterBoxes_[k], QString::number(schema::kHangmanLetterFields[k]));
    ShowLetterSlots();
}

void HangmanWindow::ShowLetterSlots()
{
    for (int k = 0; k < kSlotCount; ++k)
        answerSlots_[k]->setVisible(!letterBoxes_[k]->text().isEmpty());
}

void HangmanWindow::CheckWordComplete()
{
    if (!IsWordComplete(SlotTexts(), LetterBoxTexts()))
        return;
    common::ShowMessage(this, kCaption, kWordDone);
    try {
        // Past the end, or with nothing open, there is no next word and the step ends without a word.
        if (!da->MoveNext())
            return;
    } catch (const common::DataError& error) {
        common::ShowMessage(this, kCaption, error.message(), QMessageBox::Warning);
        return;
    }
    // The fields are rebound for the new record and the slots cleared after that, so no letter of
    // the finished word carries over.
    BindWordFields();
    for (QLineEdit* slot : answerSlots_)
        slot->clear();
    // Checked after rebinding and clearing, so this message appears over the emptied slots.
    if (da->IsAfterLast())
        common::ShowMessage(this, kCaption, kNoMoreWords);
}

void HangmanWindow::CountMistake()
{
    // A counter text outside "1" to "10" makes the mistake do nothing at all.
    const std::optional<MistakeStep> step = CountMistakeStep(box->text());
    if (!step)
        return;
    // The stage comes from the value found, before the counter moves on: "10" shows stage 10 and
    // leaves "9".
    gallows_->ShowStage(step->stage);
    box->setText(step->nextCounter);
    if (step->lost) {
        // At the loss the counter stays "1", so every later wrong letter starts the relay again
        // and repeats the message.
        relay_->Start();
        common::ShowMessage(this, kCaption, kLost);
    }
}

// Both lists come out in slot order, which the indices from MatchingSlots and the pairwise
// comparison in IsWordComplete rely on.
QStringList HangmanWindow::SlotTexts() const
{
    QStringList texts;
    for (const QLineEdit* slot : answerSlots_)
        texts << slot->text();
    return texts;
}

QStringList HangmanWindow::LetterBoxTexts() const
{
    QStringList texts;
    for (const QLineEdit* letterBox : letterBoxes_)
        texts << letterBox->text();
    return texts;
}

}  // namespace trainer
