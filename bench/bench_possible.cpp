// Times what the record of a game adds to its end: the board's possible points, worked out by
// the search and the listing "Komputer" runs, on pool boards at the lengths players choose, with
// the search alone beside it, so the listing onto a table of its own shows in what it adds.
//
// Usage: bench_possible DICTIONARY   (Windows-1250, one word per line)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "DictionaryLoader.h"
#include "PossiblePoints.h"
#include "TestBoards.h"
#include "TestHosts.h"
#include "WordSearch.h"

using namespace wirdel;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timing {
  double median = 0;
  double maximum = 0;
};

Timing TimingOf(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_possible DICTIONARY\n");
    return 2;
  }
  constexpr int Boards = 200;
  for (const int length : {5, 8, 12, 25}) {
    support::SilentHost host;
    dict::WordList dictionary;
    dict::LoadDictionary(argv[1], length, host, dictionary);
    support::PoolBoards boards(20261219);
    std::vector<double> possible, search;
    for (int board = 0; board < Boards; ++board) {
      const game::BoardLetters letters = boards.Next();
      Clock::time_point start = Clock::now();
      play::PossiblePoints(letters, length, dictionary);
      possible.push_back(MillisecondsSince(start));
      start = Clock::now();
      search::SearchWords(letters, length, dictionary, host);
      search.push_back(MillisecondsSince(start));
    }
    const Timing withListing = TimingOf(possible);
    const Timing alone = TimingOf(search);
    std::printf(
        "length %2d, %zu words, %d pool boards: possible points median %.2f ms, max %.2f ms; "
        "the search alone median %.2f ms, max %.2f ms\n",
        length, dictionary.Count(), Boards, withListing.median, withListing.maximum, alone.median,
        alone.maximum);
  }
  return 0;
}
