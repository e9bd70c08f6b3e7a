// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MakeCommand.h"

#include "Module1.h"
#include "PuzzleFiles.h"
#include "PuzzleMaker.h"
#include "PuzzleSheet.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTextStream>

#include <cstring>

namespace solver {

namespace {

// Exit statuses of RunMakePuzzle. 0 means all three files were written. 1 means the word file
// could not be read, the maker refused, or a file could not be saved. 2 means the command line was
// rejected before any file was touched.
constexpr int kMade = 0;
constexpr int kRefused = 1;
constexpr int kBadCommandLine = 2;

}  // namespace

// argv[0] is skipped. An argument counts only when its text equals the option exactly.
bool WantsMakePuzzle(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kMakePuzzleOption) == 0)
            return true;
    }
    return false;
}

int RunMakePuzzle(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Every option but the four flags takes a value. --size defaults to auto and --directions to
    // 8, so neither has to be given.
    QCommandLineParser parser;
    const QCommandLineOption words(QStringLiteral("make-puzzle"),
                                   QStringLiteral("Vytvorí osemsmerovku zo slov súboru (jedno slovo na riadok)."),
                                   QStringLiteral("SLOVA.txt"));
    const QCommandLineOption message(QStringLiteral("message"), QStringLiteral("Tajnička (môže byť prázdna)."),
                                     QStringLiteral("text"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Veľkosť mriežky, napríklad 15x15, alebo auto (najmenší štvorec)."),
                                  QStringLiteral("ŠxV"), QStringLiteral("auto"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Číslo osemsmerovky: to isté číslo vytvorí tú istú osemsmerovku."),
                                  QStringLiteral("N"));
    const QCommandLineOption outName(QStringLiteral("out"),
                                     QStringLiteral("Meno výstupu: vznikne MENO.txt, MENO-slova.txt a MENO.pdf."),
                                     QStringLiteral("MENO"));
    const QCommandLineOption directions(QStringLiteral("directions"),
                                        QStringLiteral("Smery: 8 (všetky), 4 (doprava, dole a dve uhlopriečky) alebo "
                                                       "2 (zľava doprava a zhora dole)."),
                                        QStringLiteral("8|4|2"), QStringLiteral("8"));
    const QCommandLineOption plain(QStringLiteral("no-diacritics"), QStringLiteral("Písmená bez diakritiky."));
    const QCommandLineOption lower(QStringLiteral("lower-case"), QStringLiteral("Malé písmená v mriežke."));
    const QCommandLineOption nested(QStringLiteral("allow-nested"),
                                    QStringLiteral("Slovo môže ležať celé v inom slove."));
    const QCommandLineOption codePage(QStringLiteral("windows-1250"),
                                      QStringLiteral("Súbory v kódovaní Windows-1250 namiesto UTF-8."));
    for (const QCommandLineOption* option :
         {&words, &message, &size, &seed, &outName, &directions, &plain, &lower, &nested, &codePage})
        parser.addOption(*option);

    // Writes the message to err and yields status 2. Each command-line check below returns through
    // it.
    const auto bad = [&](const QString& text) {
        err << text << Qt::endl;
        return kBadCommandLine;
    };
    // parse, unlike process, does not exit the program on an unknown option or a missing value. It
    // reports false, and the error text is returned here as status 2.
    if (!parser.parse(arguments))
        return bad(parser.errorText());
    // The word file is passed as the value of --make-puzzle, so any bare argument is refused. Only
    // the first one is shown.
    if (!parser.positionalArguments().isEmpty())
        return bad(QStringLiteral("Nečakaný argument „%1“.").arg(parser.positionalArguments().front()));
    // All three output names are built from this base, so an empty value is refused as well.
    if (!parser.isSet(outName) || parser.value(outName).isEmpty())
        return bad(QStringLiteral("Zadajte meno výstupu: --out MENO."));

    PuzzleRequest request;
    request.message = parser.value(message);
    const QString sizeText = parser.value(size);
    // The value is one or two digits, x or ×, then one or two digits. For example, 15x12 gives
    // width 15 and height 12. With auto, width and height are left as PuzzleRequest sets them.
    if (sizeText != QLatin1String("auto")) {
        static const QRegularExpression kSize(QStringLiteral("^(\\d{1,2})[x×](\\d{1,2})$"));
        const QRegularExpressionMatch match = kSize.match(sizeText);
        if (!match.hasMatch())
            return bad(QStringLiteral("Veľkosť „%1“ nie je v tvare ŠxV, napríklad 15x15.").arg(sizeText));
        request.width = match.captured(1).toInt();
        request.height = match.captured(2).toInt();
    }
    // A fresh seed is used unless --seed is given. toULongLong sets ok to false for text that is
    // not a number, and that text is then refused.
    request.seed = PuzzleMaker::NewSeed();
    if (parser.isSet(seed)) {
        bool ok = false;
        request.seed = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return bad(QStringLiteral("Číslo osemsmerovky „%1“ nie je číslo.").arg(parser.value(seed)));
    }
    const QString directionText = parser.value(directions);
    if (directionText == QLatin1String("8"))
        request.directions = DirectionSet::All;
    else if (directionText == QLatin1String("4"))
        request.directions = DirectionSet::Four;
    else if (directionText == QLatin1String("2"))
        request.directions = DirectionSet::Easy;
    else
        return bad(QStringLiteral("Smery môžu byť 8, 4 alebo 2, nie „%1“.").arg(directionText));
    // Both flags switch a default off: diacritics are kept and letters are upper case unless asked
    // otherwise.
    request.keepDiacritics = !parser.isSet(plain);
    request.upperCase = !parser.isSet(lower);
    request.allowNested = parser.isSet(nested);

    // The word file is read only after every option has passed its check. A bad command line
    // therefore never opens it.
    const std::optional<QStringList> read = ReadWordList(parser.value(words));
    if (!read) {
        err << QStringLiteral("Súbor so slovami „%1“ sa nedá prečítať.").arg(parser.value(words)) << Qt::endl;
        return kRefused;
    }
    request.words = *read;

    // No cancel flag is passed here, so this search is not cancelled from the command line.
    const MakeResult made = PuzzleMaker::Make(request);
    if (!made.puzzle) {
        err << made.refusal << Qt::endl;
        return kRefused;
    }
    const QString name = parser.value(outName);
    // The encoding applies to the two text files only. The PDF is written the same way either way.
    const FileEncoding encoding = parser.isSet(codePage) ? FileEncoding::Windows1250 : FileEncoding::Utf8;
    QString reason;
    // The PDF is attempted only after both text files are saved. reason holds the message of
    // whichever step failed.
    if (!SavePuzzleFiles(*made.puzzle, name + QStringLiteral(".txt"), name + QStringLiteral("-slova.txt"), encoding,
                         &reason)
        || !WriteSheetPdf(*made.puzzle, name + QStringLiteral(".pdf"), &reason)) {
        err << reason << Qt::endl;
        return kRefused;
    }
    // The seed is printed so that the same puzzle can be made again with --seed.
    out << QStringLiteral("Osemsmerovka %1 × %2, číslo %3: %4.txt, %4-slova.txt, %4.pdf")
               .arg(made.puzzle->width)
               .arg(made.puzzle->height)
               .arg(made.puzzle->seed)
               .arg(name)
        << Qt::endl;
    return kMade;
}

}  // namespace solver
