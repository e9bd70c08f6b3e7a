// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kvtml.h"
#include "FileText.h"

#include "RowRules.h"

#include "common/DataError.h"

#include <QMap>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <utility>

namespace files {

using common::schema::FileKind;

namespace {

// A KVTML identifier: its id attribute, which translations refer to, with the locale and name read
// from child elements.
struct Language {
    QString id;
    QString locale;
    QString name;
};

struct Translation {
    QString text;
    QString comment;
};

// An entry with its translations keyed by their id attributes; a translation id given twice writes
// into the same Translation.
struct Entry {
    QString id;
    QMap<QString, Translation> translations;  // by language id
};

struct Document {
    QList<Language> languages;
    QList<Entry> entries;
};

// Reads the direct children of the current element with `child`, skipping any other element.
template <typename Child>
void ReadChildren(QXmlStreamReader& xml, Child child)
{
    // readNextStartElement returns false at the current element's end tag, so the loop visits only
    // direct children. A callback that returns true must have read its element to the end;
    // returning false has the element skipped, keeping the reader in step.
    while (xml.readNextStartElement()) {
        if (!child())
            xml.skipCurrentElement();
    }
}

QString ElementText(QXmlStreamReader& xml)
{
    // The element's text with the content of any child elements left out, trimmed; the reader ends
    // past the element's end tag.
    return xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}

Language ReadLanguage(QXmlStreamReader& xml)
{
    Language language{xml.attributes().value(QLatin1String("id")).toString(), {}, {}};
    ReadChildren(xml, [&] {
        if (xml.name() == u"locale")
            language.locale = ElementText(xml);
        else if (xml.name() == u"name")
            language.name = ElementText(xml);
        else
            return false;
        return true;
    });
    return language;
}

// The translations of an entry; lesson and word-type lists name entries too, but only by id.
Entry ReadEntry(QXmlStreamReader& xml)
{
    Entry entry{xml.attributes().value(QLatin1String("id")).toString(), {}};
    ReadChildren(xml, [&] {
        if (xml.name() != u"translation")
            return false;
        // operator[] makes the Translation when the id is new, so a translation without an id
        // attribute is kept under the empty id.
        Translation& translation = entry.translations[xml.attributes().value(QLatin1String("id")).toString()];
        ReadChildren(xml, [&] {
            if (xml.name() == u"text")
                translation.text = ElementText(xml);
            else if (xml.name() == u"comment")
                translation.comment = ElementText(xml);
            else
                return false;
            return true;
        });
        return true;
    });
    return entry;
}

[[noreturn]] void FailAt(const QXmlStreamReader& xml, const QString& problem)
{
    throw common::DataError(FileText::tr("line %1: %2").arg(xml.lineNumber()).arg(problem));
}

Document ReadDocument(const QByteArray& text)
{
    QXmlStreamReader xml(text);
    Document document;
    // A missing or different root element fails; hasError tells malformed XML, reported with the
    // reader's own message, from a well-formed file of another kind.
    if (!xml.readNextStartElement() || xml.name() != u"kvtml") {
        if (xml.hasError())
            FailAt(xml, xml.errorString());
        FailAt(xml, FileText::tr("not a KVTML file"));
    }
    const QString version = xml.attributes().value(QLatin1String("version")).toString();
    // A version such as 2.0 passes; a missing version is empty and fails with the others.
    if (!version.startsWith(u'2'))
        FailAt(xml, FileText::tr("only KVTML version 2 is read (open and save the file in Parley to convert it)"));
    ReadChildren(xml, [&] {
        if (xml.name() == u"identifiers") {
            ReadChildren(xml, [&] {
                if (xml.name() != u"identifier")
                    return false;
                document.languages << ReadLanguage(xml);
                return true;
            });
        } else if (xml.name() == u"entries") {
            ReadChildren(xml, [&] {
                if (xml.name() != u"entry")
                    return false;
                document.entries << ReadEntry(xml);
                return true;
            });
        } else {
            return false;
        }
        return true;
    });
    // Errors met while reading the children show only here, since readNextStartElement returns
    // false on an error and the loops simply end.
    if (xml.hasError())
        FailAt(xml, xml.errorString());
    // Later code takes index 0 as the fallback language, which this check makes valid.
    if (document.languages.isEmpty())
        throw common::DataError(FileText::tr("the file names no language"));
    return document;
}

bool IsLanguage(const Language& language, QStringView code, QStringView englishName)
{
    const QString locale = language.locale.toLower();
    // The locale is lowercased, so EN matches en. A locale matches when it is the code itself or
    // starts with the code and _ or -, so en_US and en-GB match but eng does not; otherwise the
    // English name decides, ignoring case.
    return locale == code || locale.startsWith(code.toString() + u'_') || locale.startsWith(code.toString() + u'-')
        || language.name.compare(englishName, Qt::CaseInsensitive) == 0;
}

// The first language that `matches`, or -1.
template <typename Matches>
qsizetype FindLanguage(const QList<Language>& languages, Matches matches)
{
    for (qsizetype i = 0; i < languages.size(); ++i) {
        if (matches(languages.at(i)))
            return i;
    }
    return -1;
}

// English when the file has it, else its first language.
qsizetype EnglishLanguage(const QList<Language>& languages)
{
    const qsizetype english =
        FindLanguage(languages, [](const Language& l) { return IsLanguage(l, u"en", u"English"); });
    // With no English, index 0 stands in, valid since ReadDocument refuses a file without
    // languages.
    return english >= 0 ? english : 0;
}

// Slovak when the file has it, else Czech, else the first language besides `english`; -1 for none.
qsizetype SlovakLanguage(const QList<Language>& languages, qsizetype english)
{
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    for (const auto& wanted : {std::pair(u"sk", u"Slovak"), std::pair(u"cs", u"Czech")}) {
        // Comparing addresses leaves out the very language chosen as English, even when it is only
        // the index 0 fallback, so the two sides of a pair are never one language.
        const qsizetype found = FindLanguage(languages, [&](const Language& l) {
            return &l != &languages.at(english) && IsLanguage(l, wanted.first, wanted.second);
        });
        if (found >= 0)
            return found;
    }
    // With neither Slovak nor Czech, any other language serves; a file of one language yields -1.
    return FindLanguage(languages, [&](const Language& l) { return &l != &languages.at(english); });
}

QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

const Language& OnlyLanguage(const Document& document)
{
    if (document.languages.size() != 1) {
        throw common::DataError(
            FileText::tr("names %1 languages; files paired by entry id have one each").arg(document.languages.size()));
    }
    return document.languages.first();
}

// One document of two languages from two of one language each: an entry of either file and the entry
// of the other file with the same id become one entry with both translations.
Document Paired(const Document& first, const Document& second)
{
    // The two languages get the ids first and second, so their translations stay apart even when
    // both files used the same language id.
    const std::array<const Document*, 2> documents{&first, &second};
    const std::array<QString, 2> ids{QStringLiteral("first"), QStringLiteral("second")};
    Document paired;
    QMap<QString, qsizetype> entryById;
    for (size_t file = 0; file < documents.size(); ++file) {
        const Language& language = OnlyLanguage(*documents[file]);
        paired.languages << Language{ids[file], language.locale, language.name};
        for (const Entry& entry : documents[file]->entries) {
            // entryById maps an entry id to its place in paired.entries, so the second file's
            // entries join those of the first with the same id, and ids seen only in the second
            // file are appended after them.
            auto found = entryById.find(entry.id);
            if (found == entryById.end()) {
                found = entryById.insert(entry.id, paired.entries.size());
                paired.entries << Entry{entry.id, {}};
            }
            // An entry lacking a translation in its file's language gets an empty one, and an
            // entry found in one file only has no translation under the other id; for word pairs
            // either case ends as an empty row.
            paired.entries[*found].translations[ids[file]] = entry.translations.value(language.id);
        }
    }
    return paired;
}

// The row each entry gives a file of the kind, in order; an empty row for an entry that does not fit.
QList<QVariantList> EntryRows(const Document& document, FileKind kind)
{
    const qsizetype english = EnglishLanguage(document.languages);
    const QString englishId = document.languages.at(english).id;
    QString slovakId;
    if (rows::HoldsWordPairs(kind)) {
        const qsizetype slovak = SlovakLanguage(document.languages, english);
        if (slovak < 0)
            throw common::DataError(FileText::tr("the file has one language; a word-pair file needs two"));
        slovakId = document.languages.at(slovak).id;
    }
    QList<QVariantList> rows;
    for (const Entry& entry : document.entries) {
        const Translation word = entry.translations.value(englishId);
        // A row is added for every entry, left empty when the entry does not fit, so that Keep
        // counts it as skipped.
        QVariantList& row = rows.emplace_back();
        if (rows::HoldsWordPairs(kind)) {
            const QString translation = entry.translations.value(slovakId).text;
            // Both texts must be non-empty; a pair with either one missing is skipped.
            if (!word.text.isEmpty() && !translation.isEmpty())
                row = {word.text, translation};
        } else if (rows::IsHangmanWord(word.text)) {
            // The English text is the word and its comment the clue, a missing comment becoming
            // Null.
            row = {word.text, TextOrNull(word.comment)};
        }
    }
    return rows;
}

}  // namespace

KvtmlReader::KvtmlReader(FileKind kind) : kind_(kind)
{
    if (kind == FileKind::Foreign || kind == FileKind::Dictation || kind == FileKind::Postcodes)
        throw common::DataError(FileText::tr("KVTML files make hangman, vocabulary or dictionary files only"));
}

void KvtmlReader::Read(const QByteArray& xml)
{
    Keep(EntryRows(ReadDocument(xml), kind_));
}

void KvtmlReader::ReadPair(const NamedFile& first, const NamedFile& second)
{
    const std::array<const NamedFile*, 2> files{&first, &second};
    std::array<Document, 2> documents;
    for (size_t file = 0; file < files.size(); ++file) {
        // Each file is read and checked for exactly one language on its own, so an error is
        // prefixed with that file's name; the OnlyLanguage calls in Paired then cannot fail.
        try {
            documents[file] = ReadDocument(files[file]->xml);
            OnlyLanguage(documents[file]);
        } catch (const common::DataError& error) {
            throw common::DataError(FileText::tr("%1: %2").arg(files[file]->name, error.message()));
        }
    }
    Keep(EntryRows(Paired(documents[0], documents[1]), kind_));
}

// Entries that gave no row add to skipped_. seen_ lasts beyond one call, so a repeat counts as a
// duplicate even when its first copy came from an earlier Read or ReadPair on the same reader.
void KvtmlReader::Keep(const QList<QVariantList>& entryRows)
{
    for (const QVariantList& row : entryRows) {
        if (row.isEmpty()) {
            ++skipped_;
            continue;
        }
        // A word pair repeats with both its texts, a hangman word with its letters alone.
        const QString key =
            rows::HoldsWordPairs(kind_) ? row.at(0).toString() + u'\n' + row.at(1).toString() : row.at(0).toString();
        // cat with mačka given twice keeps only the first, while cat with kocúr is kept as a new
        // pair; the line break between the texts keeps the pair ab, c apart from a, bc.
        if (seen_.contains(key)) {
            ++duplicates_;
        } else {
            seen_.insert(key);
            rows_ << row;
        }
    }
}

}  // namespace files
