// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Look.h"

#include "common/widgets/Fonts.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace solver {

namespace {

// Pixel sizes, not twips.
constexpr QSize kTitlePictureSize(252, 109);
constexpr int kIconSize = 32;

const QColor kInk(0, 0, 128);
const QColor kMark(255, 0, 0);

}  // namespace

QPixmap TitlePicture()
{
    // A new QPixmap has undefined contents; the gradient below covers all of it.
    QPixmap picture(kTitlePictureSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient: pale yellow at the top fading to pale blue at the bottom.
    QLinearGradient sky(0, 0, 0, kTitlePictureSize.height());
    sky.setColorAt(0, QColor(255, 255, 224));
    sky.setColorAt(1, QColor(192, 220, 255));
    painter.fillRect(picture.rect(), sky);

    // A strip of puzzle letters with one word struck through, as the solver marks it.
    QFont letters(QStringLiteral("Courier New"));
    // Point size, so the strip's width depends on the screen; it is centred below from its
    // measured width.
    letters.setPointSize(10);
    letters.setBold(true);
    painter.setFont(letters);
    painter.setPen(kInk);
    const QString before = QStringLiteral("K ");
    const QString word = QStringLiteral("S L O V O");
    const QString strip = before + word + QStringLiteral(" A T");
    const QFontMetrics metrics(letters);
    // With a strip 200 pixels wide, left is (252 - 200) / 2 = 26.
    const int left = (kTitlePictureSize.width() - metrics.horizontalAdvance(strip)) / 2;
    constexpr int kStripBaseline = 20;
    painter.drawText(left, kStripBaseline, strip);
    // The line sits half an x-height above the baseline, through the middle of the letters.
    const int strikeY = kStripBaseline - metrics.xHeight() / 2;
    // The line starts after the advance of "K " and spans only the advance of "S L O V O".
    const int strikeLeft = left + metrics.horizontalAdvance(before);
    painter.setPen(QPen(kMark, 2));
    painter.drawLine(strikeLeft, strikeY, strikeLeft + metrics.horizontalAdvance(word), strikeY);

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(38);
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    painter.setPen(kInk);
    painter.drawText(QRect(0, 24, kTitlePictureSize.width(), 50), Qt::AlignCenter, QStringLiteral("Vortana"));

    painter.setFont(common::DesignFont(common::kDesignPointSize, true));
    painter.drawText(QRect(0, 80, kTitlePictureSize.width(), 20), Qt::AlignCenter, QStringLiteral("Verzia 1.0"));
    painter.setPen(QPen(kInk, 1));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the border inside
    // the pixmap.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

QPixmap ProgramIcon()
{
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    QFont letters(QStringLiteral("Courier New"));
    letters.setPixelSize(10);
    letters.setBold(true);
    painter.setFont(letters);
    painter.setPen(kInk);
    // Nine letters in three rows of three. kCell is 32 / 3 = 10, so i = 4 lands in the rectangle
    // at (10, 10) with size 10 by 10.
    const QString cells = QStringLiteral("VORTANAKS");
    constexpr int kCellsPerLine = 3;
    constexpr int kCell = kIconSize / kCellsPerLine;
    for (int i = 0; i < cells.size(); ++i) {
        painter.drawText(QRect((i % kCellsPerLine) * kCell, (i / kCellsPerLine) * kCell, kCell, kCell), Qt::AlignCenter,
                         cells.mid(i, 1));
    }
    // Antialiasing is turned on only after the letters, for the diagonal from (3, 3) to (28, 28).
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMark, 2));
    painter.drawLine(3, 3, kIconSize - 4, kIconSize - 4);
    painter.setPen(kInk);
    painter.drawRect(icon.rect().adjusted(0, 0, -1, -1));
    return icon;
}

QFont GridFont()
{
    QFont font;
    // A second family and the typewriter hint give another fixed-pitch font when Courier New is
    // missing, so the grid's columns still line up.
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(common::kDesignPointSize);
    return font;
}

}  // namespace solver
