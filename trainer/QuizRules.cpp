// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuizRules.h"

#include "common/widgets/Geometry.h"

namespace trainer {

namespace {
constexpr qint64 kPercent = 100;
}

bool AnswerMatches(const QString& typed, const QString& expected)
{
    // Nothing is trimmed or folded: "Cat" and "cat " both fail against "cat".
    return typed.compare(expected, Qt::CaseSensitive) == 0;
}

int SuccessRate(qint64 correct, qint64 total)
{
    // Zero correct gives 0 even when total is 0, and a total of 0 or below never reaches the
    // division.
    if (correct == 0 || total <= 0)
        return 0;
    // Multiplied in qint64 before the division; 3 of 8 gives 300 / 8 = 37.5, rounded to the even
    // 38.
    return common::RoundHalfEven(static_cast<double>(correct * kPercent) / static_cast<double>(total));
}

QString PercentText(int percent)
{
    return QString::number(percent) + u'%';
}

QString WithoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // Each quote flips the state, so a doubled '' flips twice and leaves it as it was.
        if (c == u'\'')
            quoted = !quoted;
        // For example, "HH:mm:ss t" loses its t and becomes "HH:mm:ss ", which trimmed() turns
        // into "HH:mm:ss".
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    return result.trimmed();
}

QString ClockTimeFormat(const QLocale& locale)
{
    return WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

QString ClockDateFormat(const QLocale& locale)
{
    return locale.dateFormat(QLocale::ShortFormat);
}

}  // namespace trainer
