// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpellCheck.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <optional>
#include <string>

namespace files {

namespace {

// One language's dictionary, with the encoding its words are written in.
class Dictionary {
public:
    Dictionary(const QString& aff, const QString& dic) : hunspell_(QFile::encodeName(aff), QFile::encodeName(dic))
    {
        const QByteArray encoding = QByteArray::fromStdString(hunspell_.get_dict_encoding()).trimmed();
        utf8_ = encoding.isEmpty() || encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
        if (!utf8_)
            encoding_ = encoding;
    }

    bool Knows(const QString& word)
    {
        const std::optional<std::string> bytes = Encoded(word);
        // A word the dictionary's encoding cannot even write is not one of its words.
        return bytes && hunspell_.spell(*bytes);
    }

private:
    std::optional<std::string> Encoded(const QString& word) const
    {
        if (utf8_)
            return word.toStdString();
        // Hunspell's names of single-byte encodings (ISO8859-2, microsoft-cp1250 …) as Qt knows them.
        QStringEncoder encoder(encoding_.constData());
        if (!encoder.isValid())
            return std::nullopt;
        const QByteArray bytes = encoder.encode(word);
        if (encoder.hasError())
            return std::nullopt;
        return bytes.toStdString();
    }

    Hunspell hunspell_;
    bool utf8_ = true;
    QByteArray encoding_;
};

// The first of the named dictionaries installed with the system.
std::unique_ptr<Dictionary> Load(const QStringList& names)
{
    for (const QString& name : names) {
        const QString dic =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("hunspell/%1.dic").arg(name));
        const QString aff =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("hunspell/%1.aff").arg(name));
        if (!dic.isEmpty() && !aff.isEmpty())
            return std::make_unique<Dictionary>(aff, dic);
    }
    return nullptr;
}

bool IsApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// The words of a value: runs of letters, an apostrophe between letters kept in English ("don't",
// "teacher's"); hyphens and every other character split. A run with a digit is a number, not a word.
QStringList Words(const QString& text, Language language)
{
    QStringList words;
    QString word;
    bool number = false;
    const auto end = [&] {
        if (!word.isEmpty() && !number)
            words << word;
        word.clear();
        number = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsWordCharacter(c)) {
            number = number || c.isDigit();
            word += c;
        } else if (language == Language::English && IsApostrophe(c) && !word.isEmpty() && i + 1 < text.size()
                   && text.at(i + 1).isLetter()) {
            word += u'\'';  // the dictionary writes the straight one
        } else {
            end();
        }
    }
    end();
    return words;
}

}  // namespace

struct SpellCheck::Dictionaries {
    std::unique_ptr<Dictionary> english;
    std::unique_ptr<Dictionary> slovak;

    Dictionary* Of(Language language) const { return language == Language::English ? english.get() : slovak.get(); }
};

SpellCheck::SpellCheck() : dictionaries_(std::make_unique<Dictionaries>())
{
    dictionaries_->english = Load({QStringLiteral("en_US"), QStringLiteral("en_GB")});
    dictionaries_->slovak = Load({QStringLiteral("sk_SK")});
}

SpellCheck::~SpellCheck() = default;

bool SpellCheck::HasDictionary(Language language) const
{
    return dictionaries_->Of(language) != nullptr;
}

QStringList SpellCheck::Unknown(const QString& text, Language language) const
{
    Dictionary* dictionary = dictionaries_->Of(language);
    if (!dictionary)
        return {};
    QStringList unknown;
    for (const QString& word : Words(text, language)) {
        if (!dictionary->Knows(word))
            unknown << word;
    }
    return unknown;
}

QList<SpellingFlag> SpellCheck::Check(const QList<LessonPair>& pairs) const
{
    QList<SpellingFlag> flags;
    for (const LessonPair& pair : pairs) {
        for (const QString& word : Unknown(pair.english, Language::English))
            flags << SpellingFlag{pair.line, Language::English, word};
        for (const QString& word : Unknown(pair.slovak, Language::Slovak))
            flags << SpellingFlag{pair.line, Language::Slovak, word};
    }
    return flags;
}

}  // namespace files
