// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// The quiz's judging and scoring, and the clock's texts: small pure functions the main window uses.
namespace trainer {

// A typed answer is right only when it is the expected text character for character: letter case and
// every space count.
bool AnswerMatches(const QString& typed, const QString& expected);

// The whole-number success rate: 0 without a correct answer, otherwise correct * 100 / total rounded to
// the nearest whole number, halves to the even neighbour (1 of 8 gives 12, 3 of 8 gives 38).
int SuccessRate(qint64 correct, qint64 total);

// What the success box shows: the number, then "%".
QString PercentText(int percent);

// The clock's formats in the locale's own style: the time with hours, minutes and seconds (the long
// format without its time zone) and the short date.
QString ClockTimeFormat(const QLocale& locale);
QString ClockDateFormat(const QLocale& locale);

// A time format with its time-zone fields removed; quoted literal text stays as it is.
QString WithoutTimeZone(const QString& format);

}  // namespace trainer
