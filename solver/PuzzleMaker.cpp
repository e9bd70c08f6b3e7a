// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PuzzleMaker.h"

#include "Letters.h"
#include "Module1.h"

#include <QChar>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <random>
#include <unordered_map>
#include <vector>

namespace solver {

namespace {

using Letters = std::vector<char32_t>;
using Clock = std::chrono::steady_clock;

constexpr int kMinSide = 2;
constexpr int kMinWordLength = 2;
// The search starts afresh, with another order of its choices, after this many steps per decision it
// has to make; a fresh start gets out of a bad early choice sooner than backtracking through every later one.
constexpr int kStepsPerDecisionAndAttempt = 2;
constexpr int kMinStepsPerAttempt = 100;
// How many words the search tries through one cell before it backtracks further.
constexpr std::size_t kChoicesPerCell = 6;
// A crossing counts for more than any word's length while crossings are still wanted.
constexpr int kCrossingWeight = 64;
constexpr int kSlantPenalty = 1000;
// A little chance in the snugness, so that a fresh start tries other shapes, not only other ties.
constexpr unsigned kSnugnessChance = 6;

// Words that cover more than this share of the grid are packed tightly.
struct Share {
    int numerator;
    int denominator;
};
constexpr Share kPackedShare = {3, 5};
// What a message cell holds until its letter is known: no letter of any word.
constexpr char32_t kHole = 0xFFFFFFFF;

// Every direction, in the order Vortana's search tries them.
constexpr PlacedWord kAllSteps[] = {{0, 0, 0, 1}, {0, 0, 0, -1}, {0, 0, 1, 0},  {0, 0, -1, 0},
                                    {0, 0, 1, 1}, {0, 0, 1, -1}, {0, 0, -1, 1}, {0, 0, -1, -1}};

QString Quoted(const QString& text)
{
    return QStringLiteral("„%1“").arg(text);
}

QString Text(const Letters& letters)
{
    QString text;
    for (const char32_t c : letters)
        text += LetterText(c);
    return text;
}

Letters ToLetters(const QString& text)
{
    Letters letters;
    for (const uint c : text.toUcs4())
        letters.push_back(static_cast<char32_t>(c));
    return letters;
}

// Where needle occurs in hay, read forwards.
std::vector<int> Occurrences(const Letters& hay, const Letters& needle)
{
    std::vector<int> at;
    for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i) {
        if (std::equal(needle.begin(), needle.end(), hay.begin() + static_cast<std::ptrdiff_t>(i)))
            at.push_back(static_cast<int>(i));
    }
    return at;
}

struct Word {
    Letters letters;
    QString given;  // as the teacher wrote it, for messages
    // A word that lies inside another: where in its host, and whether it reads backwards there.
    int host = -1;
    int offset = 0;
    bool reversed = false;
};

bool SameWay(const PlacedWord& a, const PlacedWord& b)
{
    return a.row == b.row && a.col == b.col && a.rowStep == b.rowStep && a.colStep == b.colStep;
}

// Decides the cells one by one: a cell either gets a word through it or a letter of the message. A roomy
// grid goes in reading order, which gives a message cell its letter at once, so that a word the message
// spells by chance is seen where it appears, not after the whole grid is done. A packed grid goes from
// the cell the words left can reach in the fewest ways, and its message letters go in at the end.
class Search {
public:
    Search(int width, int height, const std::vector<Word>& words, const QList<PlacedWord>& steps, int overlapTarget,
           const Letters& message, quint64 seed, Clock::time_point deadline, const std::atomic_bool* cancel)
        : width_(width),
          height_(height),
          cells_(width * height),
          words_(words),
          steps_(steps),
          overlapTarget_(overlapTarget),
          message_(message),
          random_(seed),
          deadline_(deadline),
          cancel_(cancel),
          grid_(static_cast<std::size_t>(cells_), 0),
          free_(grid_.size(), 0),
          uses_(grid_.size(), 0),
          ends_(grid_.size(), 0),
          reach_(grid_.size(), 0),
          placed_(words.size())
    {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            if (words_[w].host < 0)
                top_.push_back(static_cast<int>(w));
            for (std::size_t k = 0; k < words_[w].letters.size(); ++k)
                byLetter_[words_[w].letters[k]].push_back({static_cast<int>(w), static_cast<int>(k)});
        }
        unplaced_ = static_cast<int>(top_.size());
        open_ = cells_;
        int letters = 0;
        std::size_t longest = 0;
        for (const int w : top_) {
            letters += static_cast<int>(words_[static_cast<std::size_t>(w)].letters.size());
            longest = std::max(longest, words_[static_cast<std::size_t>(w)].letters.size());
        }
        lengthsLeft_.assign(longest + 1, 0);
        packed_ = (letters - overlapTarget_) * kPackedShare.denominator > cells_ * kPackedShare.numerator;
        for (const PlacedWord& step : steps_) {
            // The line a step reads along: a word lies on it one way or both.
            Axis axis{step.rowStep, step.colStep, 1, {}};
            if (axis.rowStep < 0 || (axis.rowStep == 0 && axis.colStep < 0))
                axis = {-axis.rowStep, -axis.colStep, 1, {}};
            const auto same = std::find_if(axes_.begin(), axes_.end(), [&](const Axis& a) {
                return a.rowStep == axis.rowStep && a.colStep == axis.colStep;
            });
            if (same != axes_.end()) {
                ++same->ways;
                continue;
            }
            for (int row = 0; row < height_; ++row) {
                for (int col = 0; col < width_; ++col) {
                    // A line starts where the cell before it along the axis lies outside the grid.
                    if (Inside(row - axis.rowStep, col - axis.colStep))
                        continue;
                    std::vector<int> line;
                    for (int r = row, c = col; Inside(r, c); r += axis.rowStep, c += axis.colStep)
                        line.push_back(static_cast<int>(Cell(r, c)));
                    axis.lines.push_back(std::move(line));
                }
            }
            axes_.push_back(std::move(axis));
        }
    }

    enum class Outcome { Made, GaveUp, Cancelled };

    Outcome Run()
    {
        const int budget = std::max(kMinStepsPerAttempt,
                                    kStepsPerDecisionAndAttempt * (unplaced_ + static_cast<int>(message_.size())));
        for (;;) {
            if (cancel_ && cancel_->load(std::memory_order_relaxed))
                return Outcome::Cancelled;
            if (Clock::now() > deadline_)
                return Outcome::GaveUp;
            stepsTaken_ = 0;
            budget_ = budget;
            if (StillPossible() && Decide(0))
                return Outcome::Made;
            // Out of budget, or out of the best few choices per cell: a fresh start with another order.
            if (stopped_ == Stop::Cancelled)
                return Outcome::Cancelled;
            if (stopped_ == Stop::Time)
                return Outcome::GaveUp;
            stopped_ = Stop::None;
        }
    }

    std::vector<char32_t> Grid() const { return grid_; }

    // Where every word lies, nested ones included.
    std::vector<PlacedWord> Placed() const
    {
        std::vector<PlacedWord> all(words_.size());
        for (std::size_t w = 0; w < words_.size(); ++w)
            all[w] = *Expected(static_cast<int>(w));
        return all;
    }

private:
    enum class Stop { None, Budget, Time, Cancelled };

    struct Choice {
        PlacedWord at;
        int word;
        int overlap;
        int score;
        std::uint64_t tie;
    };

    std::size_t Cell(int row, int col) const { return static_cast<std::size_t>(row * width_ + col); }
    bool Inside(int row, int col) const { return row >= 0 && row < height_ && col >= 0 && col < width_; }

    // How snugly a word would lie: the sides of its cells that touch the edge or a decided cell. Snug
    // words leave no holes that no word fits.
    int Contact(const PlacedWord& at, int length) const
    {
        constexpr PlacedWord kSides[] = {{0, 0, 0, 1}, {0, 0, 0, -1}, {0, 0, 1, 0}, {0, 0, -1, 0}};
        int contact = 0;
        for (int k = 0; k < length; ++k) {
            const int row = at.row + k * at.rowStep;
            const int col = at.col + k * at.colStep;
            for (const PlacedWord& side : kSides) {
                const int r = row + side.rowStep;
                const int c = col + side.colStep;
                if (r < 0 || r >= height_ || c < 0 || c >= width_ || grid_[Cell(r, c)] != 0)
                    ++contact;
            }
        }
        return contact;
    }

    // How much a placement is wanted: crossings while they are still wanted, then long words, which are
    // the hardest to fit later. In a packed grid snugness instead, and a slanting word, which leaves jagged
    // edges that no word fills, after the straight ones.
    int Score(const PlacedWord& at, int length, int overlap)
    {
        const bool slanting = at.rowStep != 0 && at.colStep != 0;
        if (!packed_)
            return overlap * kCrossingWeight + length;
        return overlap * kCrossingWeight + Contact(at, length) - (slanting ? kSlantPenalty : 0)
            + static_cast<int>(random_() % kSnugnessChance);
    }

    std::optional<PlacedWord> Expected(int w) const
    {
        const Word& word = words_[static_cast<std::size_t>(w)];
        if (word.host < 0)
            return placed_[static_cast<std::size_t>(w)];
        const std::optional<PlacedWord> host = Expected(word.host);
        if (!host)
            return std::nullopt;
        const int first = word.reversed ? word.offset + static_cast<int>(word.letters.size()) - 1 : word.offset;
        const int sign = word.reversed ? -1 : 1;
        return PlacedWord{host->row + first * host->rowStep, host->col + first * host->colStep, sign * host->rowStep,
                          sign * host->colStep};
    }

    bool ShouldStop()
    {
        if (stopped_ != Stop::None)
            return true;
        if (++stepsTaken_ > budget_)
            stopped_ = Stop::Budget;
        else if (cancel_ && cancel_->load(std::memory_order_relaxed))
            stopped_ = Stop::Cancelled;
        else if ((stepsTaken_ & 63) == 0 && Clock::now() > deadline_)
            stopped_ = Stop::Time;
        return stopped_ != Stop::None;
    }

    // False when a word reads through the cell anywhere else than where it belongs. Occurrences that
    // do not pass through a newly filled cell were checked when their last cell was filled.
    bool CellIsClean(std::size_t cell) const
    {
        const auto found = byLetter_.find(grid_[cell]);
        if (found == byLetter_.end())
            return true;
        const int row = static_cast<int>(cell) / width_;
        const int col = static_cast<int>(cell) % width_;
        for (const auto& [w, k] : found->second) {
            const Letters& letters = words_[static_cast<std::size_t>(w)].letters;
            const int length = static_cast<int>(letters.size());
            for (const PlacedWord& d : kAllSteps) {
                const int startRow = row - k * d.rowStep;
                const int startCol = col - k * d.colStep;
                const int endRow = startRow + (length - 1) * d.rowStep;
                const int endCol = startCol + (length - 1) * d.colStep;
                if (std::min(startRow, endRow) < 0 || std::max(startRow, endRow) >= height_
                    || std::min(startCol, endCol) < 0 || std::max(startCol, endCol) >= width_)
                    continue;
                int i = 0;
                while (i < length
                       && grid_[Cell(startRow + i * d.rowStep, startCol + i * d.colStep)]
                           == letters[static_cast<std::size_t>(i)])
                    ++i;
                if (i < length)
                    continue;
                const std::optional<PlacedWord> expected = Expected(w);
                if (!expected || !SameWay(*expected, {startRow, startCol, d.rowStep, d.colStep}))
                    return false;
            }
        }
        return true;
    }

    // Whether the cells still open can come out right: every open cell that no word left can reach any
    // more must take a message letter, and the longest word left needs a line long enough for it. Counts
    // on the way how many ways the words left have through each open cell, letters aside.
    bool StillPossible()
    {
        const int messageLeft = static_cast<int>(message_.size()) - messageUsed_;
        if (unplaced_ == 0)
            return open_ == messageLeft;
        lengthsLeft_.assign(lengthsLeft_.size(), 0);
        int shortest = cells_;
        int longest = 0;
        for (const int w : top_) {
            if (placed_[static_cast<std::size_t>(w)])
                continue;
            const int length = static_cast<int>(words_[static_cast<std::size_t>(w)].letters.size());
            ++lengthsLeft_[static_cast<std::size_t>(length)];
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
        }
        // A word may cross filled cells only while crossings are still wanted; in a packed grid only at
        // their ends, which adds next to nothing to the lines.
        const bool crossing = overlap_ < overlapTarget_ && !packed_;
        const auto passable = [&](int cell) {
            const auto at = static_cast<std::size_t>(cell);
            return free_[at] == 0 && (crossing || grid_[at] == 0);
        };
        std::fill(reach_.begin(), reach_.end(), 0);
        int longestRun = 0;
        // How many words the runs hold side by side; a bound only while words may not share cells.
        int capacity = 0;
        for (const Axis& axis : axes_) {
            for (const std::vector<int>& line : axis.lines) {
                const int size = static_cast<int>(line.size());
                int start = 0;
                for (int at = 0; at <= size; ++at) {
                    if (at < size && passable(line[static_cast<std::size_t>(at)]))
                        continue;
                    // The passable cells from start to at - 1.
                    const int run = at - start;
                    if (run >= shortest) {
                        longestRun = std::max(longestRun, run);
                        capacity += run / shortest;
                        Reach(line, start, run, longest, axis.ways);
                    }
                    start = at + 1;
                }
            }
        }
        if (longestRun < longest || (packed_ && overlap_ == overlapTarget_ && capacity < unplaced_))
            return false;
        int stranded = 0;
        for (std::size_t cell = 0; cell < grid_.size(); ++cell) {
            if (grid_[cell] == 0 && reach_[cell] == 0)
                ++stranded;
        }
        return stranded <= messageLeft;
    }

    // Counts the ways the words left lie on a run of passable cells over each of its cells; only whether
    // there is one matters when the cells are decided in reading order.
    void Reach(const std::vector<int>& line, int start, int run, int longest, int ways)
    {
        if (!packed_) {
            for (int k = 0; k < run; ++k)
                reach_[static_cast<std::size_t>(line[static_cast<std::size_t>(start + k)])] = 1;
            return;
        }
        for (int length = 2; length <= std::min(run, longest); ++length) {
            const int words = lengthsLeft_[static_cast<std::size_t>(length)] * ways;
            if (words == 0)
                continue;
            // The ways a word of this length lies on the run over its cell k.
            for (int k = 0; k < run; ++k)
                reach_[static_cast<std::size_t>(line[static_cast<std::size_t>(start + k)])] +=
                    words * (std::min(k, run - length) - std::max(0, k - length + 1) + 1);
        }
    }

    // The open cell with the fewest ways left to fill it, in a tightly packed grid: a cell that only a
    // few words still reach is decided before those words go elsewhere.
    std::size_t MostConstrained() const
    {
        std::size_t best = grid_.size();
        for (std::size_t cell = 0; cell < grid_.size(); ++cell) {
            if (grid_[cell] == 0 && (best == grid_.size() || reach_[cell] < reach_[best]))
                best = cell;
        }
        return best;
    }

    // How many filled cells a word would share when put there, or nothing when it does not fit: it
    // would leave the grid, cover a message cell, disagree with a letter or cross more than is wanted.
    std::optional<int> Fits(const Letters& letters, const PlacedWord& at) const
    {
        const int length = static_cast<int>(letters.size());
        if (!Inside(at.row, at.col) || !Inside(at.row + (length - 1) * at.rowStep, at.col + (length - 1) * at.colStep))
            return std::nullopt;
        const int room = overlapTarget_ - overlap_;
        int overlap = 0;
        for (int i = 0; i < length; ++i) {
            const std::size_t there = Cell(at.row + i * at.rowStep, at.col + i * at.colStep);
            if (grid_[there] == 0)
                continue;
            if (free_[there] != 0 || grid_[there] != letters[static_cast<std::size_t>(i)] || ++overlap > room)
                return std::nullopt;
        }
        if (overlap == length)
            return std::nullopt;
        return overlap;
    }

    // The best few first; among equals, the seed decides.
    static void KeepBest(std::vector<Choice>& choices)
    {
        std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
            return a.score != b.score ? a.score > b.score : a.tie < b.tie;
        });
        if (choices.size() > kChoicesPerCell)
            choices.resize(kChoicesPerCell);
    }

    // The words that can go through the open cell, the most wanted first.
    std::vector<Choice> Choices(std::size_t cell)
    {
        std::vector<Choice> choices;
        const int row = static_cast<int>(cell) / width_;
        const int col = static_cast<int>(cell) % width_;
        for (const int w : top_) {
            if (placed_[static_cast<std::size_t>(w)])
                continue;
            const Letters& letters = words_[static_cast<std::size_t>(w)].letters;
            const int length = static_cast<int>(letters.size());
            for (const PlacedWord& d : steps_) {
                for (int k = 0; k < length; ++k) {
                    const PlacedWord at{row - k * d.rowStep, col - k * d.colStep, d.rowStep, d.colStep};
                    if (const std::optional<int> overlap = Fits(letters, at))
                        choices.push_back({at, w, *overlap, Score(at, length, *overlap), random_()});
                }
            }
        }
        KeepBest(choices);
        return choices;
    }

    // The words that can cross a word already placed. In a packed grid only end to end, in line or at a
    // corner: words crossing in the middle leave pockets that no word fits.
    std::vector<Choice> CrossingChoices()
    {
        std::vector<Choice> choices;
        for (std::size_t cell = 0; cell < grid_.size(); ++cell) {
            if (grid_[cell] == 0 || free_[cell] != 0 || (packed_ && (ends_[cell] == 0 || uses_[cell] != 1)))
                continue;
            const auto found = byLetter_.find(grid_[cell]);
            if (found == byLetter_.end())
                continue;
            const int row = static_cast<int>(cell) / width_;
            const int col = static_cast<int>(cell) % width_;
            for (const auto& [w, k] : found->second) {
                if (words_[static_cast<std::size_t>(w)].host >= 0 || placed_[static_cast<std::size_t>(w)])
                    continue;
                const Letters& letters = words_[static_cast<std::size_t>(w)].letters;
                const int length = static_cast<int>(letters.size());
                if (packed_ && k != 0 && k != length - 1)
                    continue;
                for (const PlacedWord& d : steps_) {
                    const PlacedWord at{row - k * d.rowStep, col - k * d.colStep, d.rowStep, d.colStep};
                    if (const std::optional<int> overlap = Fits(letters, at))
                        choices.push_back({at, w, *overlap, Score(at, length, *overlap), random_()});
                }
            }
        }
        KeepBest(choices);
        return choices;
    }

    bool PlaceWord(std::size_t cell, const Choice& choice)
    {
        const Letters& letters = words_[static_cast<std::size_t>(choice.word)].letters;
        std::vector<std::size_t> filled;
        filled.reserve(letters.size());
        for (std::size_t k = 0; k < letters.size(); ++k) {
            const std::size_t there = Cell(choice.at.row + static_cast<int>(k) * choice.at.rowStep,
                                           choice.at.col + static_cast<int>(k) * choice.at.colStep);
            if (uses_[there]++ == 0) {
                grid_[there] = letters[k];
                filled.push_back(there);
            }
        }
        placed_[static_cast<std::size_t>(choice.word)] = choice.at;
        const std::size_t first = Cell(choice.at.row, choice.at.col);
        const std::size_t last = Cell(choice.at.row + static_cast<int>(letters.size() - 1) * choice.at.rowStep,
                                      choice.at.col + static_cast<int>(letters.size() - 1) * choice.at.colStep);
        ++ends_[first];
        ++ends_[last];
        overlap_ += choice.overlap;
        open_ -= static_cast<int>(filled.size());
        --unplaced_;
        const bool clean = std::all_of(filled.begin(), filled.end(), [this](std::size_t c) { return CellIsClean(c); });
        if (clean && StillPossible() && Decide(cell))
            return true;
        ++unplaced_;
        open_ += static_cast<int>(filled.size());
        overlap_ -= choice.overlap;
        --ends_[first];
        --ends_[last];
        placed_[static_cast<std::size_t>(choice.word)].reset();
        for (std::size_t k = 0; k < letters.size(); ++k) {
            const std::size_t there = Cell(choice.at.row + static_cast<int>(k) * choice.at.rowStep,
                                           choice.at.col + static_cast<int>(k) * choice.at.colStep);
            if (--uses_[there] == 0)
                grid_[there] = 0;
        }
        return false;
    }

    bool PlaceMessageLetter(std::size_t cell)
    {
        free_[cell] = 1;
        grid_[cell] = packed_ ? kHole : message_[static_cast<std::size_t>(messageUsed_)];
        ++messageUsed_;
        --open_;
        if ((packed_ || CellIsClean(cell)) && StillPossible() && Decide(cell + 1))
            return true;
        ++open_;
        --messageUsed_;
        grid_[cell] = 0;
        free_[cell] = 0;
        return false;
    }

    // Decides the first open cell at or after `from`, or in a packed grid the most constrained one,
    // then the rest.
    bool Decide(std::size_t from)
    {
        std::size_t cell = from;
        if (packed_) {
            cell = MostConstrained();
        } else {
            while (cell < grid_.size() && grid_[cell] != 0)
                ++cell;
        }
        if (cell == grid_.size())
            return unplaced_ == 0 && messageUsed_ == static_cast<int>(message_.size()) && (!packed_ || FillMessage());
        if (ShouldStop())
            return false;
        // Crossings first while they are wanted: once the grid fills up, there are few places left for them.
        if (overlap_ < overlapTarget_ && unplaced_ < static_cast<int>(top_.size())) {
            for (const Choice& choice : CrossingChoices()) {
                if (stopped_ != Stop::None)
                    return false;
                if (PlaceWord(cell, choice))
                    return true;
            }
        }
        const int messageLeft = static_cast<int>(message_.size()) - messageUsed_;
        // The message letters spread over the grid rather than gather at its end: a cell takes one first
        // about as often as the open cells still need them.
        const bool letterFirst =
            messageLeft > 0 && !packed_ && std::uniform_int_distribution<int>(1, open_)(random_) <= messageLeft;
        if (letterFirst && PlaceMessageLetter(cell))
            return true;
        if (unplaced_ > 0) {
            for (const Choice& choice : Choices(cell)) {
                if (stopped_ != Stop::None)
                    return false;
                if (PlaceWord(cell, choice))
                    return true;
            }
        }
        return !letterFirst && messageLeft > 0 && stopped_ == Stop::None && PlaceMessageLetter(cell);
    }

    // In a packed grid the message cells are chosen out of reading order; their letters go in once
    // every cell is decided.
    bool FillMessage()
    {
        std::vector<std::size_t> cells;
        for (std::size_t cell = 0; cell < grid_.size(); ++cell) {
            if (free_[cell] != 0) {
                grid_[cell] = message_[cells.size()];
                cells.push_back(cell);
            }
        }
        if (std::all_of(cells.begin(), cells.end(), [this](std::size_t c) { return CellIsClean(c); }))
            return true;
        for (const std::size_t cell : cells)
            grid_[cell] = kHole;
        return false;
    }

    const int width_;
    const int height_;
    const int cells_;
    const std::vector<Word>& words_;
    const QList<PlacedWord> steps_;
    const int overlapTarget_;
    const Letters message_;
    std::mt19937_64 random_;
    const Clock::time_point deadline_;
    const std::atomic_bool* cancel_;

    std::vector<char32_t> grid_;    // 0 for an open cell
    std::vector<char> free_;        // 1 for a cell that holds a message letter
    std::vector<int> uses_;         // how many placed words cover each cell
    std::vector<int> ends_;         // how many placed words begin or end in each cell
    std::vector<int> reach_;        // the ways the words left have through each open cell
    std::vector<int> lengthsLeft_;  // how many words of each length are left
    std::vector<std::optional<PlacedWord>> placed_;
    std::vector<int> top_;  // the words that lie inside no other word, and so are placed
    struct Axis {
        int rowStep;
        int colStep;
        int ways;                             // 2 when words may read along it either way
        std::vector<std::vector<int>> lines;  // the cells of each line of the grid along it, in order
    };
    std::vector<Axis> axes_;
    bool packed_ = false;
    std::unordered_map<char32_t, std::vector<std::pair<int, int>>> byLetter_;
    int unplaced_ = 0;
    int open_ = 0;
    int messageUsed_ = 0;
    int overlap_ = 0;
    int stepsTaken_ = 0;
    int budget_ = 0;
    Stop stopped_ = Stop::None;
};

// How many cells two words can share at most: one where they cross on a common letter, or as many as
// an end of one that is an end of the other when they lie on one line.
int MostSharedBy(const Letters& a, const Letters& b)
{
    int most = 0;
    for (const char32_t c : a) {
        if (std::find(b.begin(), b.end(), c) != b.end()) {
            most = 1;
            break;
        }
    }
    const Letters backwards(b.rbegin(), b.rend());
    const std::size_t shorter = std::min(a.size(), b.size());
    for (const Letters* other : {&b, &backwards}) {
        for (std::size_t n = 1; n < shorter; ++n) {
            const bool tailHead = std::equal(a.end() - static_cast<std::ptrdiff_t>(n), a.end(), other->begin());
            const bool headTail = std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n),
                                             other->end() - static_cast<std::ptrdiff_t>(n));
            if (tailHead || headTail)
                most = std::max(most, static_cast<int>(n));
        }
    }
    return most;
}

int MostShared(const std::vector<Word>& words)
{
    int most = 0;
    for (std::size_t a = 0; a < words.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            if (words[a].host < 0 && words[b].host < 0)
                most += MostSharedBy(words[a].letters, words[b].letters);
        }
    }
    return most;
}

QString TooShort(int messageLength, int width, int height, int leastFree, int letters)
{
    return QStringLiteral(
               "Tajnička má %1 písmen, ale v mriežke %2 × %3 ostane aspoň %4 voľných políčok (slová majú spolu %5 "
               "písmen). Predĺžte tajničku o %6 písmen, pridajte slová alebo zmenšite mriežku.")
        .arg(messageLength)
        .arg(width)
        .arg(height)
        .arg(leastFree)
        .arg(letters)
        .arg(leastFree - messageLength);
}

QString TooLong(int messageLength, int width, int height, int mostFree)
{
    return QStringLiteral(
               "Tajnička má %1 písmen, ale v mriežke %2 × %3 ostane pre ňu najviac %4 voľných políčok. Skráťte "
               "tajničku o %5 písmen alebo zväčšite mriežku.")
        .arg(messageLength)
        .arg(width)
        .arg(height)
        .arg(std::max(mostFree, 0))
        .arg(messageLength - std::max(mostFree, 0));
}

bool HasReversedSteps(DirectionSet directions)
{
    return directions == DirectionSet::All;
}

// Checks the words one by one and against each other; an empty text when they make a puzzle.
QString CheckWords(std::vector<Word>& words, const PuzzleRequest& request)
{
    if (words.empty())
        return QStringLiteral("Zadajte aspoň jedno slovo.");
    for (const Word& word : words) {
        if (word.letters.size() < static_cast<std::size_t>(kMinWordLength))
            return QStringLiteral("Slovo %1 je príliš krátke: slovo v osemsmerovke musí mať aspoň dve písmená.")
                .arg(Quoted(word.given));
        for (const char32_t c : word.letters) {
            if (!QChar::isLetter(c))
                return QStringLiteral("Slovo %1 obsahuje znak %2, ktorý nie je písmeno. Napíšte slovo len písmenami.")
                    .arg(Quoted(word.given), Quoted(LetterText(c)));
        }
    }
    for (std::size_t a = 0; a < words.size(); ++a) {
        const Letters& letters = words[a].letters;
        const Letters backwards(letters.rbegin(), letters.rend());
        if (letters == backwards)
            return QStringLiteral(
                       "Slovo %1 sa číta rovnako odpredu aj odzadu, a tak by sa v osemsmerovke našlo dvakrát. "
                       "Vynechajte ho.")
                .arg(Quoted(words[a].given));
        for (std::size_t b = 0; b < a; ++b) {
            if (words[b].letters == letters)
                return QStringLiteral("Slovo %1 je v zozname dvakrát. Každé slovo zadajte len raz.")
                    .arg(Quoted(Text(letters)));
            if (words[b].letters == backwards)
                return QStringLiteral(
                           "Slovo %1 je slovo %2 čítané odzadu, a tak by sa každé z nich našlo dvakrát. Vynechajte "
                           "jedno z nich.")
                    .arg(Quoted(words[a].given), Quoted(words[b].given));
        }
    }
    // A word inside another is found there; with the teacher's leave it is not placed on its own.
    const auto inside = [&](std::size_t inner, std::size_t outer) {
        const Letters& letters = words[inner].letters;
        const Letters backwards(letters.rbegin(), letters.rend());
        return std::make_pair(Occurrences(words[outer].letters, letters), Occurrences(words[outer].letters, backwards));
    };
    std::vector<bool> topLevel(words.size(), true);
    for (std::size_t a = 0; a < words.size(); ++a) {
        for (std::size_t b = 0; b < words.size(); ++b) {
            if (a == b || words[a].letters.size() >= words[b].letters.size())
                continue;
            const auto [forwards, backwards] = inside(a, b);
            if (forwards.empty() && backwards.empty())
                continue;
            if (!request.allowNested)
                return QStringLiteral(
                           "Slovo %1 je celé v slove %2. Vynechajte jedno z nich alebo povoľte slová v iných slovách.")
                    .arg(Quoted(words[a].given), Quoted(words[b].given));
            topLevel[a] = false;
        }
    }
    for (std::size_t a = 0; a < words.size(); ++a) {
        if (topLevel[a])
            continue;
        int count = 0;
        for (std::size_t b = 0; b < words.size(); ++b) {
            if (!topLevel[b] || a == b || words[a].letters.size() >= words[b].letters.size())
                continue;
            const auto [forwards, backwards] = inside(a, b);
            count += static_cast<int>(forwards.size() + backwards.size());
            if (count > 1 || (forwards.empty() && backwards.empty()))
                continue;
            words[a].host = static_cast<int>(b);
            words[a].reversed = forwards.empty();
            words[a].offset = forwards.empty() ? backwards.front() : forwards.front();
        }
        if (count > 1)
            return QStringLiteral("Slovo %1 je v iných slovách viac ráz, a tak by sa našlo viackrát. Vynechajte ho.")
                .arg(Quoted(words[a].given));
        if (words[a].reversed && !HasReversedSteps(request.directions))
            return QStringLiteral(
                       "Slovo %1 je v slove %2 len odzadu, a tento smer nie je povolený. Vynechajte ho alebo povoľte "
                       "všetkých osem smerov.")
                .arg(Quoted(words[a].given), Quoted(words[static_cast<std::size_t>(words[a].host)].given));
    }
    return QString();
}

}  // namespace

QString PuzzleMaker::GridForm(const QString& text, bool keepDiacritics)
{
    QString form = text.normalized(QString::NormalizationForm_C);
    if (!keepDiacritics) {
        const QString decomposed = text.normalized(QString::NormalizationForm_D);
        form.clear();
        for (const QChar c : decomposed) {
            if (c.category() != QChar::Mark_NonSpacing)
                form += c;
        }
        form = form.normalized(QString::NormalizationForm_C);
    }
    return UpperCased(form);
}

QString PuzzleMaker::MessageLetters(const QString& message, bool keepDiacritics)
{
    QString letters;
    for (const uint c : GridForm(message, keepDiacritics).toUcs4()) {
        if (QChar::isLetter(c))
            letters += LetterText(static_cast<char32_t>(c));
    }
    return letters;
}

QList<PlacedWord> PuzzleMaker::Steps(DirectionSet directions)
{
    switch (directions) {
    case DirectionSet::Easy:
        return {{0, 0, 0, 1}, {0, 0, 1, 0}};
    case DirectionSet::Four:
        return {{0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 1, 1}, {0, 0, -1, 1}};
    case DirectionSet::All:
        break;
    }
    return QList<PlacedWord>(std::begin(kAllSteps), std::end(kAllSteps));
}

quint64 PuzzleMaker::NewSeed()
{
    // Short enough to copy from a printed sheet.
    constexpr quint64 kSeeds = 1000000;
    return QRandomGenerator::global()->bounded(quint64(1), kSeeds);
}

MakeResult PuzzleMaker::Make(const PuzzleRequest& request, const std::atomic_bool* cancel)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(request.timeLimitMs);
    std::vector<Word> words;
    for (const QString& given : request.words) {
        const QString trimmed = given.trimmed();
        if (!trimmed.isEmpty())
            words.push_back({ToLetters(GridForm(trimmed, request.keepDiacritics)), trimmed});
    }
    if (const QString refusal = CheckWords(words, request); !refusal.isEmpty())
        return {std::nullopt, refusal};

    int letters = 0;
    int topWords = 0;
    int longest = 0;
    for (const Word& word : words) {
        longest = std::max(longest, static_cast<int>(word.letters.size()));
        if (word.host < 0) {
            letters += static_cast<int>(word.letters.size());
            ++topWords;
        }
    }
    // Crossings may share up to half of the letters; more makes puzzles that are one tangle. Two words
    // share no more cells than their best crossing or end-to-end overlap allows.
    const int mostOverlap = std::min({letters / 2, letters - topWords, MostShared(words)});
    const Letters message = ToLetters(MessageLetters(request.message, request.keepDiacritics));
    const int messageLength = static_cast<int>(message.size());

    int width = request.width;
    int height = request.height;
    if (width == 0 && height == 0) {
        int side = std::max(kMinSide, longest);
        while (side <= kMaxPuzzleSize && side * side - (letters - mostOverlap) < messageLength)
            ++side;
        if (side > kMaxPuzzleSize)
            return {std::nullopt,
                    TooLong(messageLength, kMaxPuzzleSize, kMaxPuzzleSize,
                            kMaxPuzzleSize * kMaxPuzzleSize - (letters - mostOverlap))};
        // The smallest square whose words need only a few crossings: few are easy to find, many make a
        // long search. When no square has just room for the message, the smallest grid near a square that
        // has, taller rather than wider to suit the page.
        const int fewCrossings = std::max(0, topWords - 1);
        const auto crossings = [&](int w, int h) { return letters - (w * h - messageLength); };
        std::vector<std::pair<int, int>> sizes;
        for (int n = std::max(kMinSide, longest); n <= kMaxPuzzleSize; ++n)
            sizes.emplace_back(n, n);
        std::vector<std::pair<int, int>> others;
        for (int w = kMinSide; w <= kMaxPuzzleSize; ++w) {
            for (int h = w + 1; h <= std::min(kMaxPuzzleSize, 2 * w); ++h) {
                if (h >= longest)
                    others.emplace_back(w, h);
            }
        }
        std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) {
            return a.first * a.second != b.first * b.second ? a.first * a.second < b.first * b.second
                                                            : a.second - a.first < b.second - b.first;
        });
        sizes.insert(sizes.end(), others.begin(), others.end());
        const auto first = [&](int most) {
            return std::find_if(sizes.begin(), sizes.end(), [&](const std::pair<int, int>& size) {
                const int c = crossings(size.first, size.second);
                return c >= 0 && c <= most;
            });
        };
        auto chosen = first(fewCrossings);
        if (chosen == sizes.end())
            chosen = first(mostOverlap);
        int rows = side;
        if (chosen != sizes.end()) {
            side = chosen->first;
            rows = chosen->second;
        }
        width = side;
        height = rows;
    }
    if (width < kMinSide || height < kMinSide || width > kMaxPuzzleSize || height > kMaxPuzzleSize)
        return {
            std::nullopt,
            QStringLiteral("Šírka aj výška mriežky musia byť od %1 do %2 políčok.").arg(kMinSide).arg(kMaxPuzzleSize)};
    for (const Word& word : words) {
        if (static_cast<int>(word.letters.size()) > std::max(width, height))
            return {std::nullopt,
                    QStringLiteral("Slovo %1 má %2 písmen, viac ako strana mriežky %3 × %4. Zväčšite mriežku "
                                   "alebo slovo vynechajte.")
                        .arg(Quoted(word.given))
                        .arg(word.letters.size())
                        .arg(width)
                        .arg(height)};
    }
    const int cells = width * height;
    if (messageLength < cells - letters)
        return {std::nullopt, TooShort(messageLength, width, height, cells - letters, letters)};
    if (messageLength > cells - (letters - mostOverlap))
        return {std::nullopt, TooLong(messageLength, width, height, cells - (letters - mostOverlap))};

    const int overlapTarget = letters - (cells - messageLength);
    Search search(width, height, words, Steps(request.directions), overlapTarget, message, request.seed, deadline,
                  cancel);
    switch (search.Run()) {
    case Search::Outcome::Cancelled:
        return {std::nullopt, QStringLiteral("Vytváranie osemsmerovky bolo zrušené.")};
    case Search::Outcome::GaveUp:
        // A word the message spells by itself can only be broken up by the cells of other words.
        for (const Word& word : words) {
            const Letters backwards(word.letters.rbegin(), word.letters.rend());
            if (!Occurrences(message, word.letters).empty() || !Occurrences(message, backwards).empty())
                return {std::nullopt,
                        QStringLiteral("Slová sa nepodarilo rozložiť do mriežky %1 × %2: tajnička obsahuje slovo %3, "
                                       "ktoré by sa potom našlo dvakrát. Zmeňte tajničku alebo slovo vynechajte.")
                            .arg(width)
                            .arg(height)
                            .arg(Quoted(word.given))};
        }
        return {std::nullopt,
                QStringLiteral("Slová sa nepodarilo rozložiť do mriežky %1 × %2 za %3 s. Skúste iné číslo "
                               "osemsmerovky, väčšiu mriežku, inú dĺžku tajničky alebo menej slov.")
                    .arg(width)
                    .arg(height)
                    .arg(QLocale(QLocale::Slovak).toString(request.timeLimitMs / 1000.0))};
    case Search::Outcome::Made:
        break;
    }

    const auto cased = [&](char32_t c) { return request.upperCase ? c : static_cast<char32_t>(QChar::toLower(c)); };
    Puzzle puzzle;
    puzzle.width = width;
    puzzle.height = height;
    puzzle.seed = request.seed;
    puzzle.directions = request.directions;
    puzzle.upperCase = request.upperCase;
    const std::vector<char32_t> grid = search.Grid();
    for (int row = 0; row < height; ++row) {
        QString text;
        for (int col = 0; col < width; ++col)
            text += LetterText(cased(grid[static_cast<std::size_t>(row * width + col)]));
        puzzle.rows << text;
    }
    const std::vector<PlacedWord> placed = search.Placed();
    for (std::size_t w = 0; w < words.size(); ++w) {
        puzzle.words << Text(words[w].letters);
        puzzle.placed << placed[w];
    }
    for (const char32_t c : message)
        puzzle.message += LetterText(cased(c));
    return {puzzle, QString()};
}

}  // namespace solver
