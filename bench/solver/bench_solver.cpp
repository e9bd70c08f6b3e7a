// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Searching a whole word list in Vortana's main window, as the button "Automatika" does: a 30 x 30
// puzzle and a list of 10,000 words, half of them in the puzzle:  bench_solver [REPETITIONS]  (default 20)
#include "solver/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSize = 30;
constexpr int kWords = 10'000;
constexpr int kShortestWord = 3;
constexpr int kLongestWord = 12;
constexpr quint32 kSeed = 20240611;
const QString kLetters = QStringLiteral("AÁÄBCČDĎEÉFGHIÍJKLĽĹMNŇOÓÔPRŔSŠTŤUÚVYÝZŽ");

struct Step {
    int row;
    int col;
};
// The eight directions as row and column deltas: across, back, down, up and the four diagonals.
constexpr std::array<Step, 8> kSteps = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Half of the words are read off the grid in one of the eight directions, half are random letters.
void WriteFiles(const QString& puzzlePath, const QString& wordsPath)
{
    // A fixed seed makes the puzzle and the word list the same on every run.
    QRandomGenerator random(kSeed);
    QStringList grid;
    QByteArray puzzle;
    for (int r = 0; r < kSize; ++r) {
        QString row;
        for (int c = 0; c < kSize; ++c)
            row += kLetters.at(random.bounded(kLetters.size()));
        grid << row;
        // Each grid row is written as UTF-8 with CRLF line endings; the word list below uses the
        // same form.
        puzzle += row.toUtf8() + "\r\n";
    }
    QByteArray words;
    for (int i = 0; i < kWords; ++i) {
        // bounded's upper end is exclusive, so lengths run from 3 to 12.
        const int length = random.bounded(kShortestWord, kLongestWord + 1);
        QString word;
        // Even-numbered words are read off the grid from a random cell in a random direction.
        if (i % 2 == 0) {
            const Step step = kSteps[random.bounded(int(kSteps.size()))];
            int r = random.bounded(kSize);
            int c = random.bounded(kSize);
            // Stops at the grid's edge, so a word can be shorter than `length`. For example,
            // starting at column 29 with the step {0, 1} yields one letter.
            for (int k = 0; k < length && r >= 0 && r < kSize && c >= 0 && c < kSize; ++k, r += step.row, c += step.col)
                word += grid[r][c];
        } else {
            // Odd-numbered words are random letters and are mostly not in the puzzle.
            for (int k = 0; k < length; ++k)
                word += kLetters.at(random.bounded(kLetters.size()));
        }
        words += word.toUtf8() + "\r\n";
    }
    QFile puzzleFile(puzzlePath);
    QFile wordsFile(wordsPath);
    if (!puzzleFile.open(QIODevice::WriteOnly) || !wordsFile.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write the benchmark's files\n");
        std::exit(1);
    }
    puzzleFile.write(puzzle);
    wordsFile.write(words);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Uses the offscreen platform unless one is set, so the window can be built without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;

    QTemporaryDir dir;
    const QString puzzlePath = dir.filePath(QStringLiteral("puzzle.txt"));
    const QString wordsPath = dir.filePath(QStringLiteral("words.txt"));
    WriteFiles(puzzlePath, wordsPath);

    solver::MainWindow window;
    solver::Module1& state = window.State();
    if (!state.LoadPuzzle(puzzlePath)) {
        std::fprintf(stderr, "cannot load the benchmark's puzzle\n");
        return 1;
    }
    state.WordListPath = wordsPath;

    std::vector<double> runs;
    QElapsedTimer timer;
    for (int i = 0; i < repetitions; ++i) {
        // Clears the marks left by the previous run, so every repetition searches the same
        // unmarked puzzle.
        state.ResetMarks();
        timer.start();
        window.RunWordList();
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    // After sorting, runs.front(), runs[size / 2] and runs.back() are the minimum, the upper
    // median and the maximum.
    std::sort(runs.begin(), runs.end());
    std::printf("RunWordList, %d x %d puzzle, %d words, %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n", kSize,
                kSize, kWords, repetitions, runs.front(), runs[runs.size() / 2], runs.back());
    // The length of ResultText after the last run is printed against the 900 cells of the grid.
    std::printf("letters left over: %lld of %d\n", static_cast<long long>(state.ResultText().size()), kSize * kSize);
    return 0;
}
