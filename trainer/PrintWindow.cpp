// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintWindow.h"

#include "Texts.h"

#include "common/DataError.h"
#include "common/desktop/HelpPage.h"
#include "common/widgets/Messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QVBoxLayout>

namespace trainer {

namespace {

const QString kCaption = QStringLiteral("Tlač lekcie");
const QString kHelpPage = QStringLiteral("ucitel.htm");
// %1 is the lesson's file name without its folder, %2 one of the two direction texts below.
const QString kLesson = QStringLiteral("Lekcia „%1“, otázky %2.");
const QString kFromEnglish = QStringLiteral("z angličtiny do slovenčiny");
const QString kFromSlovak = QStringLiteral("zo slovenčiny do angličtiny");
const QString kNoWords = QStringLiteral("V lekcii „%1“ nie je žiadne slovo, nie je čo tlačiť.");
// kFailed is used when the printer has no output file, kFailedToFile when it writes to one, such
// as a PDF.
const QString kFailed = QStringLiteral("Tlač sa nepodarila: %1");
const QString kFailedToFile = QStringLiteral("Súbor „%1“ sa nepodarilo vytlačiť: %2");

// Names the control and hands back the same pointer, so it can wrap a `new` in one expression.
template <typename Control>
Control* Named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

PrintWindow::PrintWindow(QString lessonPath, bool fromEnglish, QWidget* parent)
    : QDialog(parent), lessonPath_(std::move(lessonPath)), fromEnglish_(fromEnglish)
{
    setObjectName(QStringLiteral("PrintWindow"));
    setWindowTitle(kCaption);

    LessonLabel =
        Named(new QLabel(kLesson.arg(QFileInfo(lessonPath_).fileName(), fromEnglish_ ? kFromEnglish : kFromSlovak)),
              "LessonLabel");
    LessonLabel->setWordWrap(true);
    LessonLabel->setTextFormat(Qt::PlainText);  // a file name is shown as it is

    auto* what = Named(new QGroupBox(QStringLiteral("Čo tlačiť")), "WhatToPrint");
    WordList = Named(new QRadioButton(QStringLiteral("&Zoznam slov (oba stĺpce)")), "WordList");
    TestSheet = Named(new QRadioButton(QStringLiteral("&Test (prázdny stĺpec na odpovede, meno a body)")), "TestSheet");
    // Both radio buttons sit in one group box, so they are exclusive and the word list is the
    // starting choice.
    WordList->setChecked(true);
    auto* choices = new QVBoxLayout(what);
    choices->addWidget(WordList);
    choices->addWidget(TestSheet);
    Shuffle = Named(new QCheckBox(QStringLiteral("Za&miešať poradie slov")), "Shuffle");

    auto* buttons = new QDialogButtonBox;
    // The buttons belong to the button box; Named only sets their object names.
    PrintButton = Named(buttons->addButton(QStringLiteral("T&lačiť…"), QDialogButtonBox::AcceptRole), "PrintButton");
    CloseButton = Named(buttons->addButton(QStringLiteral("Za&vrieť"), QDialogButtonBox::RejectRole), "CloseButton");
    // Enter in the dialog presses "Tlačiť…".
    PrintButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LessonLabel);
    layout->addWidget(what);
    layout->addWidget(Shuffle);
    layout->addWidget(buttons);

    // The help key works here as in the main window, with the teacher's page.
    desktop::SetHelpPage(this, kHelpPage);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [] { desktop::ShowHelpPage(kHelpPage); });

    // "Tlačiť…" leaves the window open, so that a test sheet can follow the word list.
    connect(PrintButton, &QPushButton::clicked, this, &PrintWindow::PrintClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

SheetOptions PrintWindow::Options() const
{
    SheetOptions options;
    options.kind = TestSheet->isChecked() ? SheetKind::Test : SheetKind::WordList;
    options.fromEnglish = fromEnglish_;
    options.shuffled = Shuffle->isChecked();
    // Every call draws a new seed, so each print of a shuffled sheet gets a seed of its own.
    options.seed = QRandomGenerator::global()->generate();
    return options;
}

void PrintWindow::PrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    // The name a PDF is offered under.
    printer.setDocName(QFileInfo(lessonPath_).completeBaseName());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // A cancelled print dialog prints nothing and shows nothing.
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

bool PrintWindow::PrintTo(QPrinter& printer)
{
    const QString name = QFileInfo(lessonPath_).fileName();
    try {
        // Read afresh: the file may have changed since the window opened.
        const LessonSheet sheet = LessonSheet::FromFile(lessonPath_);
        // An empty lesson is reported as a plain message and nothing reaches the printer.
        if (sheet.Words().isEmpty()) {
            common::ShowMessage(this, texts::kTitle, kNoWords.arg(name));
            return false;
        }
        // The copies are printed here, so that each shuffled one has an order of its own.
        const int copies = printer.copyCount();
        // Set to one so the printer does not repeat a single shuffled order; the count taken from
        // the dialog is passed to Print instead.
        printer.setCopyCount(1);
        QString reason;
        if (sheet.Print(printer, Options(), &reason, copies))
            return true;
        // An empty output file name means a real printer, so the message names no file.
        const QString file = printer.outputFileName();
        common::ShowMessage(
            this, texts::kTitle,
            file.isEmpty() ? kFailed.arg(reason) : kFailedToFile.arg(QDir::toNativeSeparators(file), reason),
            QMessageBox::Warning);
    } catch (const common::DataError& error) {
        // DataError thrown while the lesson is read or printed is shown as a warning and the print
        // is abandoned.
        common::ShowMessage(this, texts::kTitle, error.message(), QMessageBox::Warning);
    }
    // Reached after every failure, each of which has already been shown to the user.
    return false;
}

}  // namespace trainer
