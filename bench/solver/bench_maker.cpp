// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Making puzzles as "Vytvoriť osemsmerovku…" does: a 15 x 15 grid with 25 words and a 20-letter message,
// and a 30 x 30 grid with 80 words, each over many seeds, each seed given 3 s:  bench_maker [SEEDS]  (default 200)
// The words are made up of Slovak letters, so the figures do not hang on one word list. Besides the time
// on the clock, the processor time of the thread, which other work on a loaded machine changes less.
#include "solver/PuzzleMaker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

const QString kLetters = QStringLiteral("AAAÁÄBCČDĎEEEÉFGHIIÍJKLĽĹMNŇOOOÓÔPRŔSŠTŤUUÚVYÝZŽ");

QString Reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

bool Usable(const QString& word, const QStringList& others)
{
    return word != Reversed(word) && std::none_of(others.begin(), others.end(), [&](const QString& other) {
               return other.contains(word) || word.contains(other) || other.contains(Reversed(word))
                   || word.contains(Reversed(other));
           });
}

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
        // A word the maker refuses (one read the same backwards, or one inside another) is drawn again:
        // the figures are about the search.
        QString word;
        do {
            word.clear();
            for (int k = 0; k < length; ++k)
                word += kLetters.at(random.bounded(int(kLetters.size())));
        } while (!Usable(word, request.words));
        request.words << word;
        letters += length;
    }
    const int messageLetters = c.messageLetters > 0 ? c.messageLetters : c.side * c.side - letters + crossings;
    for (int k = 0; k < messageLetters; ++k)
        request.message += kLetters.at(random.bounded(int(kLetters.size())));
    return request;
}

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The median and the largest of the times, which it sorts.
std::pair<double, double> MedianAndWorst(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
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
        std::vector<double> processor;
        int made = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const solver::PuzzleRequest request = Request(c, static_cast<quint64>(seed));
            QElapsedTimer timer;
            const double started = ThreadMilliseconds();
            timer.start();
            const solver::MakeResult result = solver::PuzzleMaker::Make(request);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            processor.push_back(ThreadMilliseconds() - started);
            if (result.puzzle)
                ++made;
            else if (seed <= 3)
                std::printf("  seed %d: %s\n", seed, qPrintable(result.refusal));
        }
        const auto [median, worst] = MedianAndWorst(times);
        const auto [processorMedian, processorWorst] = MedianAndWorst(processor);
        std::printf("%s: median %.1f ms, worst %.1f ms (processor time: %.1f ms, %.1f ms), %d of %d made\n", c.name,
                    median, worst, processorMedian, processorWorst, made, seeds);
    }
    return 0;
}
