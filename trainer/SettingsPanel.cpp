// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsPanel.h"

#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Readable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace trainer {

namespace {

namespace controls = common::controls;
using common::Place;

// A Place is given as left, top, width and height, as the sample labels below use it.
constexpr Place kPanelPlace{4680, 1800, 3015, 4335};
// Five rows a column: digit 7 is in column 7 / 5 = 1, at top 480 + (7 % 5) * 360 = 1200.
constexpr int kSampleRows = 5;
constexpr int kSampleFirstTop = 480;
constexpr int kSampleRowStep = 360;
constexpr int kSampleLabelLeft[] = {120, 1320};
constexpr int kSampleOptionLeft[] = {840, 2040};
constexpr int kSampleLabelWidth = 735;
constexpr int kLineHeight = 255;
constexpr int kOptionSize = 255;
// Digit 0 gets the names Label11 and Option3, and digit d gets Label(11 + d) and Option(3 + d).
constexpr int kFirstSampleLabel = 11;
constexpr int kFirstColourOption = 3;
// The direction texts that Text10 holds and the settings file stores.
const QString kFromEnglish = QStringLiteral("0");
const QString kFromSlovak = QStringLiteral("1");

// Settings texts keep every byte of the file: one character per byte, of any length.
QLineEdit* SettingsText(QWidget* parent, const char* name, const Place& place)
{
    // The length limit is raised to the largest int, and the box is hidden because it serves only
    // as a store.
    QLineEdit* text = controls::TextBox(parent, name, place);
    text->setMaxLength(std::numeric_limits<int>::max());
    text->hide();
    return text;
}

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : common::FrameBox(QStringLiteral("Nastavenia"), parent)
{
    setObjectName(QStringLiteral("Frame4"));
    common::PlaceAt(this, kPanelPlace);
    common::SetBackground(this, common::FromBgr(kDesignBackground));
    common::KeepReadable(this);
    BuildDirectionGroup();
    BuildColourGroup();
    // Text10 holds the direction, Text11 the theme and Text12 the third value, in the order
    // Lines() returns them.
    Text12 = SettingsText(this, "Text12", {240, 3840, 375, 285});
    Text11 = SettingsText(this, "Text11", {600, 3840, 495, 285});
    Text10 = SettingsText(this, "Text10", {1080, 3840, 495, 285});
    Command11 = controls::Button(this, "Command11", QStringLiteral("Ok"), {1680, 3840, 855, 315});
    connect(Command11, &QPushButton::clicked, this, &SettingsPanel::CloseClicked);
    // The panel starts hidden.
    hide();
}

void SettingsPanel::BuildDirectionGroup()
{
    const QColor design = common::FromBgr(kDesignBackground);
    Frame5 = controls::Frame(this, "Frame5", QString(), {120, 240, 2775, 975});
    Label1 = controls::Label(Frame5, "Label1", QStringLiteral("Z angličtiny"), {120, 240, 1215, kLineHeight});
    ang = controls::OptionButton(Frame5, "ang", {1440, 240, kOptionSize, kOptionSize});
    Label2 = controls::Label(Frame5, "Label2", QStringLiteral("Zo slovenčiny"), {120, 600, 1215, kLineHeight});
    sj = controls::OptionButton(Frame5, "sj", {1440, 600, kOptionSize, kOptionSize});
    // setChecked does not emit clicked, so Text10 stays empty until SetLines or a click fills it.
    sj->setChecked(true);
    for (QWidget* area :
         {static_cast<QWidget*>(Frame5), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)}) {
        common::SetBackground(area, design);
        common::KeepReadable(area);
    }
    connect(ang, &QRadioButton::clicked, this, &SettingsPanel::OnAngClicked);
    connect(sj, &QRadioButton::clicked, this, &SettingsPanel::OnSjClicked);
}

void SettingsPanel::BuildColourGroup()
{
    const QColor design = common::FromBgr(kDesignBackground);
    Frame6 = controls::Frame(this, "Frame6", QString(), {120, 1440, 2775, 2295});
    common::SetBackground(Frame6, design);
    common::KeepReadable(Frame6);
    Label10 = controls::Label(Frame6, "Label10", QStringLiteral("Farba:"), {120, 240, 495, kLineHeight});
    common::SetBackground(Label10, design);
    common::KeepReadable(Label10);
    for (int digit = 0; digit < kThemeCount; ++digit) {
        const Theme& theme = kThemes[digit];
        const int column = digit / kSampleRows;
        const int top = kSampleFirstTop + (digit % kSampleRows) * kSampleRowStep;
        // The object names are built from the digit, so each option can be found by its name.
        const QByteArray labelName = "Label" + QByteArray::number(kFirstSampleLabel + digit);
        const QByteArray optionName = "Option" + QByteArray::number(kFirstColourOption + digit);
        QLabel* sample = controls::Label(Frame6, labelName.constData(), theme.caption.toString(),
                                         {kSampleLabelLeft[column], top, kSampleLabelWidth, kLineHeight});
        QRadioButton* option = controls::OptionButton(Frame6, optionName.constData(),
                                                      {kSampleOptionLeft[column], top, kOptionSize, kOptionSize});
        // The samples show their theme's background and keep it whatever theme is applied.
        const QColor colour = Resolve(theme.background);
        common::SetBackground(sample, colour);
        common::SetBackground(option, colour);
        common::SetForeground(sample, Resolve(theme.sampleText));
        colourOptions_[digit] = option;
        // The lambda copies the digit, so each option reports its own.
        connect(option, &QRadioButton::clicked, this, [this, digit] { OnColourClicked(digit); });
    }
    // Checked without a click, so Text11 is not written and ThemeClicked is not emitted.
    colourOptions_[kDesignTheme]->setChecked(true);
}

bool SettingsPanel::FromEnglish() const
{
    // Reads the radio button, not Text10, so the answer holds even before any text is set.
    return ang->isChecked();
}

int SettingsPanel::SelectedTheme() const
{
    for (int digit = 0; digit < kThemeCount; ++digit) {
        if (colourOptions_[digit]->isChecked())
            return digit;
    }
    // -1 when none of the options is checked.
    return -1;
}

SetupLines SettingsPanel::Lines() const
{
    // toLatin1 after fromLatin1 in SetLines gives back the same bytes, one byte for each
    // character.
    return {Text10->text().toLatin1(), Text11->text().toLatin1(), Text12->text().toLatin1()};
}

void SettingsPanel::SetLines(const SetupLines& lines)
{
    // Only the texts change here; the options follow them only through SelectNamedOptions.
    Text10->setText(QString::fromLatin1(lines.direction));
    Text11->setText(QString::fromLatin1(lines.theme));
    Text12->setText(QString::fromLatin1(lines.extra));
}

void SettingsPanel::SelectNamedOptions()
{
    // click() emits clicked, so the handler rewrites Text10: a stored direction such as "2"
    // selects "Zo slovenčiny" and becomes "1".
    if (Text10->text() == kFromEnglish)
        ang->click();
    else
        sj->click();
    // When ThemeDigit finds no digit, no option is clicked and Text11 keeps its text.
    if (const int digit = ThemeDigit(Text11->text()); digit >= 0)
        colourOptions_[digit]->click();
}

QList<QWidget*> SettingsPanel::ThemedAreas() const
{
    return {Frame5, Frame6, ang, sj};
}

QLabel* SettingsPanel::PanelLabel(int number) const
{
    switch (number) {
    case 1:
        return Label1;
    case 2:
        return Label2;
    case 10:
        return Label10;
    default:
        return nullptr;
    }
}

void SettingsPanel::OnAngClicked()
{
    // Emitted before Text10 is written, so slots still read the previous direction.
    emit DirectionClicked();
    Text10->setText(kFromEnglish);
}

void SettingsPanel::OnSjClicked()
{
    emit DirectionClicked();
    Text10->setText(kFromSlovak);
}

void SettingsPanel::OnColourClicked(int digit)
{
    // Written before the signal, so slots already read the new digit.
    Text11->setText(QString::number(digit));
    emit ThemeClicked(digit);
}

}  // namespace trainer
