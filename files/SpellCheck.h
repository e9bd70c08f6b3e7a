// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Lesson.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Likely misspellings in a lesson, found with the system's Hunspell dictionaries: English words
// against English, Slovak against Slovak. A flag is a hint for the teacher, never a refusal.
namespace files {

enum class Language { English, Slovak };

struct SpellingFlag {
    int line = 0;  // LessonPair::line
    Language language = Language::English;
    QString word;  // the word of the value the dictionary does not know
};

class SpellCheck {
public:
    // Loads the dictionaries installed with the system (English US, else GB; Slovak).
    SpellCheck();
    ~SpellCheck();
    SpellCheck(const SpellCheck&) = delete;
    SpellCheck& operator=(const SpellCheck&) = delete;

    bool HasDictionary(Language language) const;
    // The words of `text` the dictionary of `language` does not know; none without a dictionary.
    QStringList Unknown(const QString& text, Language language) const;
    // Every unknown word of every pair, in the lesson's order.
    QList<SpellingFlag> Check(const QList<LessonPair>& pairs) const;

private:
    struct Dictionaries;
    std::unique_ptr<Dictionaries> dictionaries_;
};

}  // namespace files
