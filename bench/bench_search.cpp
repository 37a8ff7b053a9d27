// Times the computer search on the real Polish word list: boards drawn as the game
// draws them, at every length from 1 to 25, with the literal search beside it at 5
// and 8, and the slowest of ten times as many boards, since rare boards are the
// slow ones; then boards of only one, two or three letters, where texts repeat most. Each
// table ends with the processor time too, which a machine busy with other work leaves nearly as
// it is, where it stretches the time that passes. The 200 boards and the boards of few letters
// are each timed as their best of several passes over every length in turn, so that the lengths
// of one run compare with each other.
//
// Usage: bench_search DICTIONARY   (Windows-1250, one word per line)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "DictionaryLoader.h"
#include "ExhaustiveSearch.h"
#include "TestBoards.h"
#include "TestHosts.h"
#include "WordSearch.h"

using namespace wirdel::dict;
using namespace wirdel::game;
using namespace wirdel::search;
using namespace wirdel::support;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

using Search =
    std::function<BoardSearchResult(const BoardLetters&, int, const WordList&, LongWorkHost&)>;

struct Timing {
  double median = 0;
  double maximum = 0;
};

// Milliseconds per board, in the boards' order: the time that passed, and the processor time.
struct BoardTimes {
  std::vector<double> passed;
  std::vector<double> processor;
};

BoardTimes SearchTimes(const Search& search, const std::vector<BoardLetters>& boards, int length,
                       const WordList& dictionary) {
  BoardTimes times;
  for (const BoardLetters& board : boards) {
    SilentHost host;
    const std::clock_t processorStart = std::clock();
    const Clock::time_point start = Clock::now();
    search(board, length, dictionary, host);
    times.passed.push_back(MillisecondsSince(start));
    times.processor.push_back(1000.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC);
  }
  return times;
}

// Each board's fastest of `passes` timings at each length, the time that passed and the processor
// time alike, every pass going through all the lengths in turn: a slow spell of a shared machine
// lasts long enough to slow down a whole length's run of boards, often by half or more, and
// passes taken in turn spread such spells over every length alike.
std::vector<BoardTimes> BestOfPasses(const std::vector<BoardLetters>& boards,
                                     const std::vector<int>& lengths, int passes,
                                     const WordList& dictionary) {
  std::vector<BoardTimes> best(lengths.size());
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t at = 0; at < lengths.size(); ++at) {
      const BoardTimes times = SearchTimes(SearchWords, boards, lengths[at], dictionary);
      if (pass == 0) {
        best[at] = times;
        continue;
      }
      for (std::size_t board = 0; board < boards.size(); ++board) {
        best[at].passed[board] = std::min(best[at].passed[board], times.passed[board]);
        best[at].processor[board] = std::min(best[at].processor[board], times.processor[board]);
      }
    }
  }
  return best;
}

Timing Summary(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back()};
}

Timing TimeSearches(const Search& search, const std::vector<BoardLetters>& boards, int length,
                    const WordList& dictionary) {
  return Summary(SearchTimes(search, boards, length, dictionary).passed);
}

// The slowest of the `count` slowest boards, each timed again as the best of five: a single
// scheduler spike makes one board look slow once, a slow board stays slow.
double SlowestBestOfFive(const std::vector<double>& times, const std::vector<BoardLetters>& boards,
                         int length, const WordList& dictionary, std::size_t count) {
  std::vector<std::size_t> order(times.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::partial_sort(order.begin(), order.begin() + count, order.end(),
                    [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
  double slowest = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<BoardLetters> again(5, boards[order[i]]);
    const std::vector<double> retimes = SearchTimes(SearchWords, again, length, dictionary).passed;
    slowest = std::max(slowest, *std::min_element(retimes.begin(), retimes.end()));
  }
  return slowest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DICTIONARY\n", argv[0]);
    return 2;
  }
  WordList dictionary;
  const Clock::time_point loading = Clock::now();
  // Every word stored, as the game stores them for the longest chains.
  const int storeEveryWord = 25;
  SilentHost loadHost;
  if (LoadDictionary(argv[1], storeEveryWord, loadHost, dictionary).outcome !=
      DictionaryLoadOutcome::Loaded) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  std::printf("%zu words loaded and sorted in %.0f ms\n\n", dictionary.Count(),
              MillisecondsSince(loading));

  // The game seeds with the time and drops one draw; a fixed seed keeps runs comparable.
  PoolBoards pool(20240601);
  std::vector<BoardLetters> manyBoards;
  for (int n = 0; n < 2000; ++n) manyBoards.push_back(pool.Next());
  const std::vector<BoardLetters> boards(manyBoards.begin(), manyBoards.begin() + 200);

  constexpr int Passes = 10;
  std::vector<int> lengths;
  for (int length = 1; length <= 25; ++length) lengths.push_back(length);
  const std::vector<BoardTimes> best = BestOfPasses(boards, lengths, Passes, dictionary);

  std::printf("200 boards drawn from the tile pool, milliseconds per board (each board's best\n");
  std::printf("of %d passes over all the lengths), and the\n", Passes);
  std::printf("slowest of 2,000 boards, those 200 among them; the literal search at length 8\n");
  std::printf("on 20 of them; the 20 slowest of 2,000 timed again, each the best of 5\n");
  std::printf(
      "length   fast median    fast max  max of 2,000   literal median   literal max"
      "    ratio  slowest, best of 5  processor median\n");
  for (int length = 1; length <= 25; ++length) {
    const BoardTimes all = SearchTimes(SearchWords, manyBoards, length, dictionary);
    const std::vector<double>& times = all.passed;
    const Timing fast = Summary(best[length - 1].passed);
    const Timing many = Summary(times);
    const Timing processor = Summary(best[length - 1].processor);
    std::printf("%6d %13.3f %11.3f %13.3f", length, fast.median, fast.maximum, many.maximum);
    if (length == 5 || length == 8) {
      // At length 8 the literal search takes seconds a board: a tenth of the boards.
      const std::vector<BoardLetters> some(boards.begin(),
                                           boards.begin() + (length < 8 ? 200 : 20));
      const Timing literal = TimeSearches(SearchWordsExhaustively, some, length, dictionary);
      const Timing fastOnSome = TimeSearches(SearchWords, some, length, dictionary);
      std::printf(" %16.1f %13.1f %7.0fx", literal.median, literal.maximum,
                  literal.median / fastOnSome.median);
    } else {
      std::printf(" %16s %13s %8s", "-", "-", "-");
    }
    std::printf(" %19.3f %17.3f\n", SlowestBestOfFive(times, manyBoards, length, dictionary, 20),
                processor.median);
  }

  std::printf("\nBoards of few letters: the one of one letter, 5 each of two and three,\n");
  constexpr int FewLetterPasses = 3;
  std::printf("milliseconds per board, each board's best of %d passes\n", FewLetterPasses);
  std::printf("letters  length      median         max  processor median  processor max\n");
  const std::vector<int> fewLetterLengths = {5, 8, 12, 25};
  for (const FewLetterBoards& set : BoardsOfFewLetters()) {
    const std::vector<BoardTimes> fewBest =
        BestOfPasses(set.boards, fewLetterLengths, FewLetterPasses, dictionary);
    for (std::size_t at = 0; at < fewLetterLengths.size(); ++at) {
      const int length = fewLetterLengths[at];
      const Timing timing = Summary(fewBest[at].passed);
      const Timing processor = Summary(fewBest[at].processor);
      std::printf("%7zu %7d %11.3f %11.3f %17.3f %14.3f\n", set.letters.size(), length,
                  timing.median, timing.maximum, processor.median, processor.maximum);
    }
  }
  return 0;
}
