// Results of the fast search where the literal reference cannot go (long chains on drawn boards,
// boards of few letters), pinned as they were computed once, when the search was last known to
// agree with the reference wherever it can be checked. Any change to a listing, its order, its
// paths, the total or the closing status fails here.
//
// To write the data again (only when the listing rules themselves change):
//   WIRDEL_RECORD_PINNED_RESULTS=tests/search/data/pinned-results.txt search_tests
//   --gtest_filter='PinnedResults.*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "CodePage1250.h"
#include "SystemFixtures.h"
#include "TestBoards.h"
#include "TestHosts.h"
#include "WordSearch.h"

using namespace wirdel::dict;
using namespace wirdel::game;
using namespace wirdel::search;
using namespace wirdel::support;

namespace {

// Texts a walk on `board` spells, some with their last letter changed, so that a word list holds
// words of every length the board can spell and near misses beside them.
void AddWalkTexts(const BoardLetters& board, int walks, std::mt19937& random,
                  std::vector<std::string>& words) {
  for (int n = 0; n < walks; ++n) {
    const int length = 3 + int(random() % 23);
    BoardPath path;
    path.Push(int(random() % SquareCount));
    while (path.length < length) {
      const SquareSet next = Neighbours(path.End()) & ~path.visited;
      if (next == 0) break;
      int skip = int(random() % SquaresIn(next));
      SquareSet left = next;
      while (skip-- > 0) left &= left - 1;
      path.Push(LowestSquare(left));
    }
    std::string text;
    for (int i = 0; i < path.length; ++i) text += board[path.squares[i]];
    words.push_back(text);
    if (random() % 2 == 0) words.push_back(text.substr(0, text.size() - 1) + "Q");
  }
}

// Words over A, B and C: all of up to six letters over A and B, and random ones up to 25.
void AddFewLetterWords(std::mt19937& random, std::vector<std::string>& words) {
  for (int length = 3; length <= 6; ++length) {
    for (int bits = 0; bits < (1 << length); ++bits) {
      std::string word;
      for (int i = 0; i < length; ++i) word += (bits >> i) & 1 ? 'B' : 'A';
      words.push_back(word);
    }
  }
  for (int n = 0; n < 400; ++n) {
    const int length = 3 + int(random() % 23);
    std::string word;
    for (int i = 0; i < length; ++i) word += "ABC"[random() % (n % 2 == 0 ? 2 : 3)];
    words.push_back(word);
  }
}

constexpr int PoolBoardCount = 50;

std::vector<BoardLetters> LongPoolBoards() {
  PoolBoards pool(4112);
  std::vector<BoardLetters> boards;
  for (int n = 0; n < PoolBoardCount; ++n) boards.push_back(pool.Next());
  return boards;
}

const WordList& PinnedWords() {
  static const WordList words = [] {
    std::mt19937 random(31);
    std::vector<std::string> texts;
    for (const BoardLetters& board : LongPoolBoards()) AddWalkTexts(board, 60, random, texts);
    AddFewLetterWords(random, texts);
    return SortedWords(texts);
  }();
  return words;
}

std::string Utf8Of(const std::string& text1250) {
  std::string utf8;
  for (unsigned char byte : text1250) {
    const char16_t unit = Cp1250ToUnicode(byte);
    if (unit < 0x80) {
      utf8 += char(unit);
    } else if (unit < 0x800) {
      utf8 += char(0xC0 | (unit >> 6));
      utf8 += char(0x80 | (unit & 0x3F));
    } else {
      utf8 += char(0xE0 | (unit >> 12));
      utf8 += char(0x80 | ((unit >> 6) & 0x3F));
      utf8 += char(0x80 | (unit & 0x3F));
    }
  }
  return utf8;
}

// FNV-1a over every listed word's text and squares, in listing order.
std::string ListingHash(const std::vector<ListedWord>& listed) {
  std::uint64_t hash = 14695981039346656037u;
  auto add = [&](unsigned char byte) { hash = (hash ^ byte) * 1099511628211u; };
  for (const ListedWord& word : listed) {
    for (char letter : word.text) add(static_cast<unsigned char>(letter));
    add(0xFF);
    for (int i = 0; i < word.path.length; ++i)
      add(static_cast<unsigned char>(word.path.squares[i]));
    add(0xFE);
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

// One line of the data: what a search on one board at one length gave.
std::string ResultLine(const std::string& name, const BoardLetters& board, int length) {
  SilentHost host;
  const BoardSearchResult result = SearchWords(board, length, PinnedWords(), host);
  int total = 0;
  for (const ListedWord& word : result.listed) total += int(word.text.size());
  std::ostringstream line;
  line << name << " length=" << length << " words=" << result.listed.size() << " total=" << total
       << " last=" << (result.lastCandidate ? Utf8Of(*result.lastCandidate) : "-")
       << " found=" << result.lastCandidateFound << " listing=" << ListingHash(result.listed);
  return line.str();
}

// The data, copied beside the test program by the build, keyed by the line's beginning: the
// board's name and the length.
std::map<std::string, std::string> PinnedLines() {
  std::ifstream file(ProgramFolder() / "pinned-results.txt");
  std::map<std::string, std::string> lines;
  for (std::string line; std::getline(file, line);) {
    const std::size_t keyEnd = line.find(' ', line.find(' ') + 1);
    lines[line.substr(0, keyEnd)] = line;
  }
  return lines;
}

class PinnedResults : public testing::Test {
 protected:
  void Expect(const std::string& name, const BoardLetters& board, int length) {
    const std::string line = ResultLine(name, board, length);
    if (recording_) {
      recording_ << line << '\n' << std::flush;
      return;
    }
    const std::string key = line.substr(0, line.find(' ', line.find(' ') + 1));
    ASSERT_TRUE(pinned_.contains(key)) << key;
    EXPECT_EQ(line, pinned_.at(key));
  }

  void SetUp() override {
    if (const char* path = std::getenv("WIRDEL_RECORD_PINNED_RESULTS"))
      recording_.open(path, std::ios::app);
    else
      pinned_ = PinnedLines();
  }

 private:
  std::ofstream recording_;
  std::map<std::string, std::string> pinned_;
};

TEST_F(PinnedResults, LongChainsOnDrawnBoards) {
  const std::vector<BoardLetters> boards = LongPoolBoards();
  for (int n = 0; n < PoolBoardCount; ++n) {
    for (int length = 9; length <= SquareCount; ++length)
      Expect("pool-" + std::to_string(n), boards[n], length);
  }
}

// Whether this build runs the search at full speed: the boards of few letters take seconds
// in an optimised build and minutes under the sanitizers or without optimisation.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr bool FullSpeed = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool FullSpeed = false;
#else
constexpr bool FullSpeed = true;
#endif
#else
constexpr bool FullSpeed = true;
#endif

// The whole set takes about 10 s in a Release build, which scripts/test runs as well.
TEST_F(PinnedResults, BoardsOfFewLetters) {
  if (!FullSpeed)
    GTEST_SKIP() << "the boards of few letters take minutes in a build with sanitizers or "
                    "without optimisation; the Release test run checks them";
  for (const FewLetterBoards& set : BoardsOfFewLetters()) {
    for (std::size_t n = 0; n < set.boards.size(); ++n) {
      for (int length : {5, 8, 12, 25})
        Expect(std::string(set.letters) + "-" + std::to_string(n), set.boards[n], length);
    }
  }
}

}  // namespace
