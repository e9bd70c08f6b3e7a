// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewDictationDialog.h"

#include "common/widgets/Messages.h"
#include "files/Dictation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trainer {

namespace {

const QString kCaption = QStringLiteral("Lexora");
// Added by Path when the typed name has no suffix.
const QString kExtension = QStringLiteral("dat");

// The voices offered, in the order of the list.
const speech::Language kLanguages[] = {speech::Language::English, speech::Language::English, speech::Language::Slovak};
// Parallel to kLanguages and to the items of hlas: 0 is British English, 1 American English, 2
// Slovak, whose entry here holds British as its accent value.
const speech::Accent kAccents[] = {speech::Accent::British, speech::Accent::American, speech::Accent::British};

}  // namespace

NewDictationDialog::NewDictationDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewDictation"));
    setWindowTitle(QStringLiteral("Nový diktát"));

    // One sentence per line; Sentences reads them back through DictationSentences.
    vety = new QPlainTextEdit(this);
    vety->setObjectName(QStringLiteral("vety"));
    vety->setPlaceholderText(QStringLiteral("Každá veta na samostatný riadok"));
    hlas = new QComboBox(this);
    hlas->setObjectName(QStringLiteral("hlas"));
    // The item order must match kLanguages and kAccents, which Voice indexes by the current item.
    hlas->addItems(
        {QStringLiteral("Britská angličtina"), QStringLiteral("Americká angličtina"), QStringLiteral("Slovenčina")});
    rychlost = new QComboBox(this);
    rychlost->setObjectName(QStringLiteral("rychlost"));
    // Index 1, "Pomaly", selects the slow pace; any other index gives the normal pace.
    rychlost->addItems({QStringLiteral("Normálne"), QStringLiteral("Pomaly")});
    subor = new QLineEdit(this);
    subor->setObjectName(QStringLiteral("subor"));
    vyber = new QPushButton(QStringLiteral("Vybrať…"), this);
    vyber->setObjectName(QStringLiteral("vyber"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("tlacidla"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Vytvoriť"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(subor);
    fileRow->addWidget(vyber);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Hlas:"), hlas);
    form->addRow(QStringLiteral("Rýchlosť:"), rychlost);
    form->addRow(QStringLiteral("Súbor:"), fileRow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Vety diktátu:"), this));
    layout->addWidget(vety);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(vyber, &QPushButton::clicked, this, &NewDictationDialog::ChooseFile);
    // Accepting goes through the overriding accept, which checks the input before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &NewDictationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewDictationDialog::reject);
}

// The text goes to files::DictationSentences as UTF-8. The window passes the same list on to
// MakeDictation, so the split that decides here whether any sentence was given is the one used for
// the recordings.
QStringList NewDictationDialog::Sentences() const
{
    return files::DictationSentences(vety->toPlainText().toUtf8());
}

speech::Voice NewDictationDialog::Voice() const
{
    // currentIndex is -1 when no item is selected; clamping turns that into the first voice,
    // British English.
    const int index = std::max(0, hlas->currentIndex());
    return speech::VoiceFor(kLanguages[index], kAccents[index],
                            rychlost->currentIndex() == 1 ? speech::Pace::Slow : speech::Pace::Normal);
}

// The trimmed name, with ".dat" added only when it has no suffix: "test" becomes "test.dat" and
// "test.txt" stays as it is. An empty name stays empty, so accept can refuse it.
QString NewDictationDialog::Path() const
{
    const QString name = subor->text().trimmed();
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + u'.' + kExtension;
}

void NewDictationDialog::ChooseFile()
{
    // Starts from whatever the box holds; a cancel returns an empty string and leaves the box
    // unchanged.
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Nový diktát"), subor->text(),
                                                        QStringLiteral("Súbor Lexora (*.dat)"));
    if (!chosen.isEmpty())
        subor->setText(chosen);
}

void NewDictationDialog::accept()
{
    // The checks run in order, and each one keeps the dialog open with a message: no sentence,
    // then no file name, then a file already at the path. The dialog therefore never accepts a
    // path that exists.
    if (Sentences().isEmpty()) {
        common::ShowMessage(this, kCaption, QStringLiteral("Napíšte aspoň jednu vetu."));
        return;
    }
    if (Path().isEmpty()) {
        common::ShowMessage(this, kCaption, QStringLiteral("Zvoľte názov nového súboru."));
        return;
    }
    if (QFileInfo::exists(Path())) {
        common::ShowMessage(this, kCaption, QStringLiteral("Súbor „%1“ už existuje; zvoľte nový názov.").arg(Path()));
        return;
    }
    QDialog::accept();
}

}  // namespace trainer
