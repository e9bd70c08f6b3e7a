// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/Schema.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <iterator>
#include <optional>

// The rules of the hangman game, free of widgets: which slots a letter fills, when a word is complete,
// and what a mistake does to the counter.
namespace trainer::hangman {

// Number of letters a word has at most, and so of answer slots and letter boxes.
inline constexpr int kSlotCount = static_cast<int>(std::size(common::schema::kHangmanLetterFields));
// The counter's text whenever the window is loaded: ten mistakes until the loss, the losing one included.
inline constexpr int kMistakesToLose = 10;
// The counter value that a losing mistake finds, and keeps finding afterwards.
inline constexpr int kLosingStage = 1;

// The slots (0-based) whose letter box holds exactly `letter`, in slot order. Every one of them is filled,
// so that a word with a repeated letter can be completed.
QList<int> MatchingSlots(const QStringList& letterBoxes, const QString& letter);

// True when every answer slot's text equals its letter box's text; a hidden slot and an empty letter
// box count as equal.
bool IsWordComplete(const QStringList& answers, const QStringList& letterBoxes);

struct MistakeStep {
    int stage = 0;        // the drawing stage to show: the counter value the mistake found
    QString nextCounter;  // the counter's text afterwards
    bool lost = false;    // the losing mistake: start the mouth animation and say so
};

// What one mistake does when the counter shows `counter`; nothing for a text that is not "1" to "10".
std::optional<MistakeStep> CountMistakeStep(const QString& counter);

}  // namespace trainer::hangman
