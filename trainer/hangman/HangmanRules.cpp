// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HangmanRules.h"

namespace trainer::hangman {

QList<int> MatchingSlots(const QStringList& letterBoxes, const QString& letter)
{
    QList<int> matches;
    // Without this check an empty letter would match every empty letter box, that is, every slot
    // past the word's end.
    if (letter.isEmpty())
        return matches;
    for (int k = 0; k < letterBoxes.size(); ++k) {
        if (letterBoxes[k] == letter)
            matches << k;
    }
    return matches;
}

bool IsWordComplete(const QStringList& answers, const QStringList& letterBoxes)
{
    // Lists of different lengths never count as complete, even when the part they share agrees.
    if (answers.size() != letterBoxes.size())
        return false;
    for (int k = 0; k < answers.size(); ++k) {
        if (answers[k] != letterBoxes[k])
            return false;
    }
    return true;
}

std::optional<MistakeStep> CountMistakeStep(const QString& counter)
{
    // The counter is compared as text: only the exact texts "1" to "10" count ("01" or " 9" do not).
    for (int stage = kMistakesToLose; stage >= kLosingStage; --stage) {
        if (counter == QString::number(stage)) {
            const bool lost = stage == kLosingStage;
            // Example: "10" gives stage 10 and next "9"; "2" gives stage 2 and next "1"; "1" gives
            // stage 1, lost, and next stays "1", so every later mistake is the losing one again.
            return MistakeStep{stage, QString::number(lost ? stage : stage - 1), lost};
        }
    }
    return std::nullopt;
}

}  // namespace trainer::hangman
