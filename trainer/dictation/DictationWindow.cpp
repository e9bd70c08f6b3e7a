// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DictationWindow.h"

#include "MultimediaControl.h"
#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "common/Schema.h"
#include "common/widgets/Borderless.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/Geometry.h"
#include "common/widgets/Messages.h"
#include "common/widgets/Readable.h"

#include <QAction>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace trainer {

namespace {

namespace controls = common::controls;

const QString kCaption = QStringLiteral("Lexora");
// Passed unchanged to OpenChosenDatabase as the file dialog's filter.
const QString kFilter = QStringLiteral("Súbor Lexora|*.dat");
namespace schema = common::schema;

const QString kWrongSentence = QStringLiteral("veta neni spravne napísaná!");
const QString kEndOfTest = QStringLiteral("koniec testu");
const QString kNoDictation = QStringLiteral("Nie je otvorený žiadny diktát. Otvorte ho tlačidlom „Otvoriť databázu“.");

// Applied at construction until the trainer calls SetThemeBackground with a theme's colour.
constexpr quint32 kDesignBackground = 0x00C0C0FF;
// Measures in twips: the client size below is converted with TwipsToPixels, and the controls'
// rectangles use the same units.
constexpr int kClientWidth = 5295;
constexpr int kClientHeight = 3030;
constexpr int kTextBoxWidth = 3615;  // the three text boxes share a size and a left edge
constexpr int kTextBoxHeight = 375;
constexpr int kTextBoxLeft = 1080;

}  // namespace

DictationWindow::DictationWindow(QWidget* parent) : DictationWindow(parent, nullptr) {}

// Controls and menu are built before the layout that places them, and before SetThemeBackground,
// which needs Label1 to exist.
DictationWindow::DictationWindow(QWidget* parent, MediaControl* player) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    // The window deletes itself when closed, so the destructor, which stops a dictation still
    // being made, runs on every close.
    setAttribute(Qt::WA_DeleteOnClose);
    common::MakeBorderless(this);
    setWindowTitle(QStringLiteral("Počúvanie"));
    // A window does not take its parent's font, so it sets the design font itself.
    setFont(common::DesignFont());

    CreateControls();
    CreateMenu();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize keeps the window at exactly the menu bar plus the client area, so it cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);

    SetThemeBackground(common::FromBgr(kDesignBackground));

    dat = new common::DataControl(QStringLiteral("dat"), this);
    CommonDialog1 = new common::FileDialog(QStringLiteral("CommonDialog1"), this);
    // A player passed in is used as given and re-parented to the window, so the window deletes it
    // in either case.
    MMCwave = player ? player : new MultimediaControl(this);
    MMCwave->setParent(this);
    MMCwave->setObjectName(QStringLiteral("MMCwave"));
}

void DictationWindow::CreateControls()
{
    // The controls lie in a client area of the design's size below the menu bar.
    client_ = new QWidget(this);
    client_->setFixedSize(common::TwipsToPixels(kClientWidth), common::TwipsToPixels(kClientHeight));

    // Every text box shares the left edge and the size; only its top differs.
    const auto textBox = [this](const char* name, int top) {
        return controls::TextBox(client_, name, {kTextBoxLeft, top, kTextBoxWidth, kTextBoxHeight});
    };

    Command5 = controls::Button(client_, "Command5", QStringLiteral("Otvoriť databázu"), {0, 0, 1335, 375});
    Command2 = controls::Button(client_, "Command2", QStringLiteral("Prehraj vetu"), {1320, 0, 1335, 375});
    Command3 = controls::Button(client_, "Command3", QStringLiteral("koniec"), {2640, 0, 1335, 375});
    Command4 = controls::Button(client_, "Command4", QStringLiteral("Pomoc"), {3960, 0, 1335, 375});
    Text1 = textBox("Text1", 480);
    Label1 = controls::Label(client_, "Label1", QStringLiteral("Celá veta:"), {0, 600, 975, 255});
    common::KeepReadable(Label1);
    Text2 = textBox("Text2", 960);
    // Text2 holds the bound sentence and wav the sound file's name. Both stay hidden, so the pupil
    // sees the sentence only through Pomoc.
    Text2->hide();
    Command1 = controls::Button(client_, "Command1", QStringLiteral("Ok"), {2160, 1080, 1335, 495});
    wav = textBox("wav", 1440);
    wav->hide();

    // Each button runs the same slot as its menu item; Command3 and kon just close, which also
    // deletes the window.
    connect(Command5, &QPushButton::clicked, this, &DictationWindow::OpenDictation);
    connect(Command2, &QPushButton::clicked, this, &DictationWindow::PlaySentence);
    connect(Command3, &QPushButton::clicked, this, &DictationWindow::close);
    connect(Command4, &QPushButton::clicked, this, &DictationWindow::ShowSentence);
    connect(Command1, &QPushButton::clicked, this, &DictationWindow::CheckSentence);
}

void DictationWindow::CreateMenu()
{
    menuBar_ = controls::MenuBar(this);
    prog = controls::Menu(menuBar_, "prog", QStringLiteral("Program"));
    otv = controls::MenuItem(prog, "otv", QStringLiteral("Otvoriť databázu"));
    // Only the menu offers a new dictation; no button runs MakeNewDictation.
    nov = controls::MenuItem(prog, "nov", QStringLiteral("Nový diktát…"));
    vet = controls::MenuItem(prog, "vet", QStringLiteral("Prehrať vetu"));
    po = controls::MenuItem(prog, "po", QStringLiteral("Pomoc"));
    kon = controls::MenuItem(prog, "kon", QStringLiteral("Koniec"));

    connect(otv, &QAction::triggered, this, &DictationWindow::OpenDictation);
    connect(nov, &QAction::triggered, this, &DictationWindow::MakeNewDictation);
    connect(vet, &QAction::triggered, this, &DictationWindow::PlaySentence);
    connect(po, &QAction::triggered, this, &DictationWindow::ShowSentence);
    connect(kon, &QAction::triggered, this, &DictationWindow::close);
}

void DictationWindow::SetThemeBackground(const QColor& background)
{
    // The label is coloured separately from the window.
    common::SetBackground(this, background);
    common::SetBackground(Label1, background);
}

void DictationWindow::OpenDictation()
{
    // A cancel, or a file that will not open, ends the steps without a word; a database open before stays open.
    try {
        if (!common::OpenChosenDatabase(*CommonDialog1, *dat, kFilter, QLatin1String(schema::kWordPairTable)))
            return;
    } catch (const common::DataError&) {
        return;
    }
    // Binding runs only after a successful open, pointing Text2 and wav at the newly opened
    // records.
    BindSentence();
}

// Used after both ways of opening a database, from the dialog and after a new dictation is made.
void DictationWindow::BindSentence()
{
    // The sentence, then the sound file's name; a table without the first field binds no further.
    if (dat->SetDataField(Text2, QLatin1String(schema::kSentenceColumn)))
        dat->SetDataField(wav, QLatin1String(schema::kSoundFileColumn));
}

// PlaySentence, CheckSentence and ShowSentence each start with this check.
bool DictationWindow::HasDictation()
{
    if (!dat->IsOpen())
        common::ShowMessage(this, kCaption, kNoDictation);
    return dat->IsOpen();
}

void DictationWindow::PlaySentence()
{
    if (!HasDictation())
        return;
    // The order MediaControl expects: Close stops any playback, Open reads the name and folder set
    // just before it, Prev rewinds, Play starts. Setting the name after Open would play the
    // previous file.
    MMCwave->SetCommand(MediaControl::Command::Close);
    MMCwave->SetFileName(wav->text());
    // Lets a relative sound name stored in the record be found beside the database file.
    MMCwave->SetDatabaseFolder(dat->IsOpen() ? QFileInfo(dat->DatabaseName()).absolutePath() : QString());
    MMCwave->SetCommand(MediaControl::Command::Open);
    MMCwave->SetCommand(MediaControl::Command::Prev);
    MMCwave->SetCommand(MediaControl::Command::Play);
}

void DictationWindow::CheckSentence()
{
    if (!HasDictation())
        return;
    // An exact comparison: case, spacing and punctuation must all match the stored sentence.
    if (Text1->text() != Text2->text()) {
        common::ShowMessage(this, kCaption, kWrongSentence);
    } else {
        try {
            // Past the end there is no next sentence: the steps end silently.
            if (!dat->MoveNext())
                return;
        } catch (const common::DataError& error) {
            // A failed move is reported and the typed text is kept.
            common::ShowMessage(this, kCaption, error.message(), QMessageBox::Warning);
            return;
        }
        // Cleared only after a successful move, ready for the next sentence.
        Text1->clear();
    }
    // Runs after either branch, so an empty bound sentence is announced as the end of the test,
    // even right after the wrong-sentence message.
    if (Text2->text().isEmpty())
        common::ShowMessage(this, kCaption, kEndOfTest);
}

void DictationWindow::ShowSentence()
{
    if (!HasDictation())
        return;
    // Pomoc shows the whole expected sentence from the hidden box.
    common::ShowMessage(this, kCaption, Text2->text());
}

void DictationWindow::StoreEdits()
{
    // The window changes no record itself; this only flushes anything the record source still holds.
    dat->Update();
}

}  // namespace trainer
