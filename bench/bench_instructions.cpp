// The searches scripts/bench-instructions counts under callgrind: 50 boards drawn from the tile
// pool (the first 50 that bench_search times), each searched at every length from 1 to 25,
// length by length. Run under callgrind, it writes one profile per search, holding that search
// alone; the load before them is not even instrumented.
//
// Usage: bench_instructions DICTIONARY   (Windows-1250, one word per line)

#include <valgrind/callgrind.h>

#include <cstdio>
#include <vector>

#include "DictionaryLoader.h"
#include "TestBoards.h"
#include "TestHosts.h"
#include "WordSearch.h"

using namespace wirdel::dict;
using namespace wirdel::game;
using namespace wirdel::search;
using namespace wirdel::support;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DICTIONARY\n", argv[0]);
    return 2;
  }
  WordList dictionary;
  const int storeEveryWord = 25;
  SilentHost host;
  if (LoadDictionary(argv[1], storeEveryWord, host, dictionary).outcome !=
      DictionaryLoadOutcome::Loaded) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  PoolBoards pool(20240601);
  std::vector<BoardLetters> boards;
  for (int n = 0; n < 50; ++n) boards.push_back(pool.Next());
  CALLGRIND_START_INSTRUMENTATION;
  for (int length = 1; length <= 25; ++length) {
    for (const BoardLetters& board : boards) {
      CALLGRIND_ZERO_STATS;
      SearchWords(board, length, dictionary, host);
      CALLGRIND_DUMP_STATS;
    }
  }
  return 0;
}
