// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Making puzzles as "Vytvoriť osemsmerovku…" does: a 15 x 15 grid with 25 words and a 20-letter message,
// and a 30 x 30 grid with 80 words, each over many seeds, each seed given 3 s:  bench_maker [SEEDS]  (default 200)
// The words are made up of Slovak letters, so the figures do not hang on one word list.
#include "solver/PuzzleMaker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kLetters = QStringLiteral("AAAÁÄBCČDĎEEEÉFGHIIÍJKLĽĹMNŇOOOÓÔPRŔSŠTŤUUÚVYÝZŽ");

struct Case {
    const char* name;
    int side;
    int words;
    int messageLetters;  // 0: what the words leave over
    int shortest;
    int longest;
};

// Words whose letters fill all but `messageLetters` cells when `crossings` of them are shared.
solver::PuzzleRequest Request(const Case& c, quint64 seed)
{
    QRandomGenerator random(static_cast<quint32>(seed));
    solver::PuzzleRequest request;
    request.width = c.side;
    request.height = c.side;
    request.seed = seed;
    request.timeLimitMs = 3000;
    const int crossings = c.words / 12;
    const int cover = c.messageLetters > 0 ? c.side * c.side - c.messageLetters : 0;
    int letters = 0;
    for (int w = 0; w < c.words; ++w) {
        int length = random.bounded(c.shortest, c.longest + 1);
        if (cover > 0) {
            // Spread what is still to cover over the words still to come.
            const int left = cover + crossings - letters;
            length = std::clamp(left / (c.words - w), c.shortest, std::min(c.side, c.longest));
            if (w == c.words - 1)
                length = std::clamp(left, 2, c.side);
        }
        QString word;
        for (int k = 0; k < length; ++k)
            word += kLetters.at(random.bounded(int(kLetters.size())));
        request.words << word;
        letters += length;
    }
    const int messageLetters = c.messageLetters > 0 ? c.messageLetters : c.side * c.side - letters + crossings;
    for (int k = 0; k < messageLetters; ++k)
        request.message += kLetters.at(random.bounded(int(kLetters.size())));
    return request;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int seeds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
    const Case cases[] = {
        {"15 x 15, 25 words, 20-letter message", 15, 25, 20, 5, 12},
        {"30 x 30, 80 words", 30, 80, 0, 4, 12},
    };
    for (const Case& c : cases) {
        std::vector<double> times;
        int made = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const solver::PuzzleRequest request = Request(c, static_cast<quint64>(seed));
            QElapsedTimer timer;
            timer.start();
            const solver::MakeResult result = solver::PuzzleMaker::Make(request);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (result.puzzle)
                ++made;
            else if (seed <= 3)
                std::printf("  seed %d: %s\n", seed, qPrintable(result.refusal));
        }
        std::sort(times.begin(), times.end());
        std::printf("%s: median %.1f ms, worst %.1f ms, %d of %d made\n", c.name, times[times.size() / 2], times.back(),
                    made, seeds);
    }
    return 0;
}
