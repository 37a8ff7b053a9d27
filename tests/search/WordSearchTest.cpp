/*
 * Holds the fast board search to the exhaustive one. A first group of tests runs both searches
 * through the same checks of progress texts, stopping, unusual lengths and chosen squares; a
 * second checks the fast search alone; the last compares the two result by result on many boards.
 * Each search runs through a SearchRun, whose recording host collects the status texts and counts
 * the pumps, and can ask the search to stop at a chosen pump. The expected texts are picked by
 * index, so the order of the progress steps matters as much as their values.
 */
#include "WordSearch.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <random>

#include "ExhaustiveSearch.h"
#include "SearchProgress.h"
#include "TestBoards.h"
#include "TestHosts.h"

using namespace wirdel::dict;
using namespace wirdel::game;
using namespace wirdel::search;
using namespace wirdel::support;

namespace {

using Search = BoardSearchResult (*)(const BoardLetters&, int, const WordList&, LongWorkHost&);

// The result of one search beside the host that watched it. With the default of 0 the host does
// not ask to stop; N asks at the N'th pump. Tests index the statuses from the start of the search,
// so each search gets a run of its own.
struct SearchRun {
  explicit SearchRun(int stopAtPump = 0) : host(stopAtPump) {}
  BoardSearchResult result;
  RecordingHost host;
};

void RunSearch(Search search, const BoardLetters& board, int length, const WordList& dictionary,
               SearchRun& run) {
  run.result = search(board, length, dictionary, run.host);
}

// Cuts the number and its percent sign from a progress status, taking what follows the first colon
// and space. It is meant for progress texts only, which carry that separator.
std::string PercentOf(const std::string& status) {
  return status.substr(status.find(": ") + 2);
}

// Adds up the lengths of the listed words, the points they bring: KOT and KOTA give 3 + 4 = 7.
// Texts are in Windows-1250, so a Polish letter counts once.
int TotalPoints(const BoardSearchResult& result) {
  return std::accumulate(
      result.listed.begin(), result.listed.end(), 0,
      [](int sum, const ListedWord& word) { return sum + int(word.text.size()); });
}

// The seed is fixed, so the board is the same in each run. Tests that use it expect nothing that
// depends on which letters were drawn.
const BoardLetters DrawnBoard = PoolBoards(1).Next();

// What both searches must do alike, whatever the letters.
class BothSearches : public testing::TestWithParam<Search> {};

// The last argument names the two variants, so that a failure reads Fast or Exhaustive; without it
// the framework would number them 0 and 1.
INSTANTIATE_TEST_SUITE_P(, BothSearches, testing::Values(&SearchWordsExhaustively, &SearchWords),
                         [](const testing::TestParamInfo<Search>& info) {
                           return info.param == &SearchWords ? "Fast" : "Exhaustive";
                         });

// Nine texts are shown for each of the 25 start squares, one for each place in the 3 × 3 block
// around it, on the board or not. From length 3 on, nine more come for each ordered pair of
// touching squares: 4 corners with 3 neighbours, 12 edge squares with 5 and 9 inner ones with 8
// make 12 + 60 + 72 = 144. Length 6 shows no more than length 3, as deeper squares add no steps.
TEST_P(BothSearches, ShowsProgressAroundTheFirstTwoSquaresOfEachChain) {
  const struct {
    int length;
    std::size_t texts;
  } cases[] = {{INT_MIN, 0},       {-3, 0}, {1, 0}, {2, 25 * 9}, {3, (25 + 144) * 9},
               {6, (25 + 144) * 9}};
  const WordList noWords;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    SearchRun run;
    RunSearch(GetParam(), DrawnBoard, c.length, noWords, run);
    ASSERT_EQ(run.host.statuses.size(), c.texts);
    EXPECT_EQ(run.host.pumps, int(c.texts));
    // The base is that of the last start square, 24 × 4 = 96, even when the length is too short
    // for a text to be shown.
    EXPECT_EQ(run.result.progress.base, 96.0f);
    if (c.texts == 0) {
      EXPECT_EQ(run.result.progress.step, 0.0f);
      continue;
    }
    EXPECT_EQ(PercentOf(run.host.statuses.front()), "0.00%");
    // The last text belongs to the ninth place around the last start square: 96 + 8 × 5/9 =
    // 100.44. The display is not capped at 100.
    EXPECT_EQ(PercentOf(run.host.statuses.back()), "100.44%");
    EXPECT_EQ(run.result.progress.step, FirstLevelProgressStep(8));
  }
}

TEST_P(BothSearches, ShowsEachStartSquaresStepsInOrder) {
  SearchRun run;
  RunSearch(GetParam(), DrawnBoard, 5, WordList(), run);
  // The third start square: the three squares above the board show no second level.
  std::vector<std::string> shown;
  // The first start square, a corner, shows 9 + 3 × 9 = 36 texts and the second, on the edge, 9 +
  // 5 × 9 = 54, so the third begins at index 90.
  for (std::size_t i = 90; i < 94; ++i) shown.push_back(PercentOf(run.host.statuses[i]));
  EXPECT_EQ(shown, (std::vector<std::string>{"8.00%", "8.56%", "9.11%", "9.67%"}));
}

// Worked out by hand from the rule: the S'th start square adds 4 S, the b'th square around it
// b × 5/9, and the c'th square around that one c × 0.5555555555555556 / 9 = c × 0.0617.
TEST_P(BothSearches, ShowsSecondLevelStepsWorkedOutByHand) {
  SearchRun run;
  RunSearch(GetParam(), DrawnBoard, 5, WordList(), run);
  // Around the third start square, its fourth square (0, 1) is the first on the board:
  // 8 + 3 × 5/9 = 9.67, then 0.0617 more at each of its nine.
  std::vector<std::string> shown;
  // Index 93 is the fourth square's own step, so the nine around it fill 94 to 102, the first
  // repeating 9.67% because it adds nothing yet. Counting on, the start square itself takes 103,
  // the sixth square 104 to 113 and the seventh 114 to 123. The eighth has its own step at 124 and
  // its nine at 125 to 133, which puts the eighth of them at 132. The last start square, a corner
  // with 36 texts, begins at 1521 - 36 = 1485, and its first square's nine end at 1494.
  for (std::size_t i = 94; i < 103; ++i) shown.push_back(PercentOf(run.host.statuses[i]));
  EXPECT_EQ(shown, (std::vector<std::string>{"9.67%", "9.73%", "9.79%", "9.85%", "9.91%", "9.98%",
                                             "10.04%", "10.10%", "10.16%"}));
  // Its eighth square (1, 2), at the eighth around that: 8 + 7 × 5/9 + 7 × 0.0617 = 12.32.
  EXPECT_EQ(PercentOf(run.host.statuses[132]), "12.32%");
  // The last start square's first square (3, 3), at the last around that: 96 + 8 × 0.0617.
  EXPECT_EQ(PercentOf(run.host.statuses[1494]), "96.49%");
}

TEST_P(BothSearches, StopsAtThePumpThatAsksIt) {
  const WordList words = SortedWords({"ALA", "KOT"});
  // The first pump, one midway and the very last of the progress display. Even at the last, when
  // the progress has been shown whole, a stop must leave neither listed words nor a last
  // candidate. There is one status to a pump, so the count also shows that nothing is displayed
  // after the stop.
  for (int stopAfter : {1, 500, (25 + 144) * 9}) {
    SCOPED_TRACE(stopAfter);
    SearchRun run(stopAfter);
    RunSearch(GetParam(), DrawnBoard, 4, words, run);
    EXPECT_TRUE(run.result.stopped);
    EXPECT_EQ(run.host.statuses.size(), std::size_t(stopAfter));
    EXPECT_TRUE(run.result.listed.empty());
    EXPECT_FALSE(run.result.lastCandidate);
  }
}

// The last candidate comes from the board, not from the word list, so it is there even when no
// word can match; only its found flag depends on the list.
TEST_P(BothSearches, WithAnEmptyDictionaryEndsOnANotFoundCandidate) {
  SearchRun run;
  RunSearch(GetParam(), DrawnBoard, 4, WordList(), run);
  EXPECT_FALSE(run.result.stopped);
  EXPECT_TRUE(run.result.listed.empty());
  ASSERT_TRUE(run.result.lastCandidate);
  EXPECT_FALSE(run.result.lastCandidateFound);
}

TEST_P(BothSearches, BeforeTheFirstGameSearchesQuestionMarks) {
  SearchRun run;
  RunSearch(GetParam(), BoardOf(std::string(25, '?')), 4, SortedWords({"???", "????", "?????"}),
            run);
  // On a uniform board every chain spells the same text, so there are just two candidates, the
  // whole chain and its prefix of three, taken longest first. The five-letter word is longer than
  // the chains searched and must not appear.
  EXPECT_EQ(TextsOf(run.result.listed), (std::vector<std::string>{"????", "???"}));
  EXPECT_EQ(run.result.lastCandidate, "???");
  EXPECT_TRUE(run.result.lastCandidateFound);
}

TEST_P(BothSearches, TakesLengthsBelowOneForOne) {
  const WordList words = SortedWords({"A", "E", "K", "ZZ"});
  SearchRun one;
  RunSearch(GetParam(), DrawnBoard, 1, words, one);
  // Without a candidate here, the comparisons below could pass by finding nothing on both sides.
  ASSERT_TRUE(one.result.lastCandidate);
  // INT_MIN is the lowest length a caller can pass, where arithmetic that lowers the length
  // further would overflow.
  for (int length : {0, -3, INT_MIN}) {
    SCOPED_TRACE(length);
    SearchRun run;
    RunSearch(GetParam(), DrawnBoard, length, words, run);
    EXPECT_EQ(run.result.listed, one.result.listed);
    EXPECT_EQ(run.result.lastCandidate, one.result.lastCandidate);
    EXPECT_EQ(run.result.lastCandidateFound, one.result.lastCandidateFound);
  }
}

// Shorter words are found as beginnings of whole chains. Where no chain of the asked length
// exists, even AAA goes unlisted, though the board spells it, and there is no last candidate. The
// progress display still runs its full course, as for any length from 3 up.
TEST(WordSearch, FindsNoChainBeyondTwentyFiveSquares) {
  const WordList words = SortedWords({std::string(25, 'A'), std::string(26, 'A'), "AAA"});
  for (int length : {26, 30, INT_MAX}) {
    SCOPED_TRACE(length);
    SearchRun run;
    RunSearch(&SearchWords, BoardOf(std::string(25, 'A')), length, words, run);
    EXPECT_TRUE(run.result.listed.empty());
    EXPECT_FALSE(run.result.lastCandidate);
    ASSERT_EQ(run.host.statuses.size(), std::size_t((25 + 144) * 9));
    EXPECT_EQ(PercentOf(run.host.statuses.back()), "100.44%");
  }
}

TEST(WordSearch, StopsAtAPumpWhileSeekingTheLastCandidate) {
  // The progress display pumps 1,521 times; on this board of two letters the last candidate
  // takes long enough to pump after that.
  const int progressPumps = (25 + 144) * 9;
  // The test depends on this board keeping the search busy past its progress display. If the
  // search ended without another pump, the stop would not be asked for and the checks below would
  // fail.
  const BoardLetters board = BoardsOfFewLetters()[1].boards[0];
  SearchRun run(progressPumps + 1);
  RunSearch(&SearchWords, board, 25, SortedWords({"AAA", "ABA", "BAB"}), run);
  EXPECT_TRUE(run.result.stopped);
  EXPECT_EQ(run.host.pumps, progressPumps + 1);
  // The extra pump brings no status text, so the status count stays one behind the pump count.
  EXPECT_EQ(run.host.statuses.size(), std::size_t(progressPumps));
  EXPECT_TRUE(run.result.listed.empty());
  EXPECT_FALSE(run.result.lastCandidate);
}

TEST(WordSearch, ListsAUniformBoardsWordsAtItsFirstChain) {
  const std::string a25(25, 'A'), a10(10, 'A');
  SearchRun run;
  RunSearch(&SearchWords, BoardOf(a25), 25, SortedWords({"AAA", a10, a25, a25 + "A", "AB"}), run);
  // Each chain spells 25 A's, so only the first one gives new candidates, and its prefixes come
  // longest first. The word of 26 letters does not fit on the board, and AB needs a letter the
  // board lacks. The shortest candidate, AAA, is therefore the last.
  EXPECT_EQ(TextsOf(run.result.listed), (std::vector<std::string>{a25, a10, "AAA"}));
  EXPECT_EQ(run.result.lastCandidate, "AAA");
  EXPECT_TRUE(run.result.lastCandidateFound);
}

TEST_P(BothSearches, GivesEachWordTheFirstSquaresThatSpellIt) {
  // TOK is spelt leftwards from the T (squares 2, 1, 0) and rightwards (2, 3, 4).
  SearchRun run;
  RunSearch(GetParam(), BoardOf("KOTOKABCDEFGHIJLMNPRSUWYZ"), 3, SortedWords({"TOK", "KOT"}), run);
  // Listing follows the chains, not the word list: KOT starts at square 0 and TOK at square 2. KOT
  // can also be spelt from square 4, but the chain from the lower square comes first.
  ASSERT_EQ(TextsOf(run.result.listed), (std::vector<std::string>{"KOT", "TOK"}));
  const BoardPath& kot = run.result.listed[0].path;
  const BoardPath& tok = run.result.listed[1].path;
  // Only the first `length` entries of the squares belong to the path, so the comparison leaves
  // out the rest of the array.
  EXPECT_EQ(std::vector<int>(kot.squares.begin(), kot.squares.begin() + kot.length),
            (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(std::vector<int>(tok.squares.begin(), tok.squares.begin() + tok.length),
            (std::vector<int>{2, 1, 0}));
}

// Polish words in Windows-1250 that the pool can spell, with short ones for the
// shortest chains.
const std::vector<std::string> PolishWords = {"A",
                                              "I",
                                              "O",
                                              "W",
                                              "Z",
                                              "NA",
                                              "ZA",
                                              "DO",
                                              "ON",
                                              "TO",
                                              "JA",
                                              "MY",
                                              "NIE",
                                              "TAK",
                                              "KOT",
                                              "PIES",
                                              "DOM",
                                              "LAS",
                                              "NOS",
                                              "OKO",
                                              "SOK",
                                              "MAK",
                                              "SEN",
                                              "NOC",
                                              "LIS",
                                              "DYM",
                                              "ONA",
                                              "ALE",
                                              "WILK",
                                              "SOWA",
                                              "KOZA",
                                              "RYBA",
                                              "MAMA",
                                              "TATA",
                                              "ZIMA",
                                              "LATO",
                                              "WODA",
                                              "NOGA",
                                              "OKNO",
                                              "KINO",
                                              "LINA",
                                              "SIANO",
                                              "ZIELE",
                                              "WIANEK",
                                              "ANANAS",
                                              "KOLANO",
                                              "DZIE\xD1",
                                              "\xAF"
                                              "ABA",
                                              "\xA3"
                                              "O\x8C",
                                              "S\xA3O\xD1",
                                              "G\xA3OWA",
                                              "R\xCA"
                                              "KA",
                                              "MI\xCA"
                                              "TA",
                                              "KO\xD1",
                                              "MA\xA3Y",
                                              "TEN",
                                              "TAM",
                                              "SAM",
                                              "NAS",
                                              "WAS",
                                              "IDEA",
                                              "NIC"};

// Searches boards fast and exhaustively and expects the same listing, status and
// progress. Each search gets one kind of dictionary, the kinds taken in turn: every
// candidate, a random part of them with near misses, or real words.
class AgreementWithTheReference : public testing::Test {
 protected:
  // Enumerating the candidates is the reference's slow part, so it is done once and used twice: to
  // build the dictionary and then to check the candidates against it. The progress texts of that
  // enumeration are what the fast search's own texts are compared with.
  void ExpectAgreement(const BoardLetters& board, int length) {
    std::string letters;
    for (const std::string& letter : board) letters += letter;
    RecordingHost referenceHost;
    const CandidateList candidates = EnumerateCandidates(board, length, referenceHost);
    const auto [kind, dictionary] = NextDictionary(TextsOf(candidates.candidates));
    SCOPED_TRACE(letters + " at length " + std::to_string(length) + " with " + kind);
    const BoardSearchResult expected = CheckCandidates(candidates, dictionary);
    SearchRun fast;
    RunSearch(&SearchWords, board, length, dictionary, fast);
    EXPECT_EQ(fast.result.listed, expected.listed);
    EXPECT_EQ(TotalPoints(fast.result), TotalPoints(expected));
    EXPECT_EQ(fast.result.lastCandidate, expected.lastCandidate);
    EXPECT_EQ(fast.result.lastCandidateFound, expected.lastCandidateFound);
    EXPECT_EQ(fast.host.statuses, referenceHost.statuses);
    EXPECT_EQ(fast.result.progress.base, expected.progress.base);
    EXPECT_EQ(fast.result.progress.step, expected.progress.step);
  }

  // Stops at the first length that fails, since longer chains on the same board would mostly
  // repeat the failure at greater cost.
  void ExpectAgreementUpTo(const BoardLetters& board, int longest) {
    for (int length = 1; length <= longest && !HasFailure(); ++length)
      ExpectAgreement(board, length);
  }

 private:
  // Returns the kind's name, for the failure trace, with the list. The kind depends on how many
  // searches came before, so adding a board or a length shifts the kinds and the random choices of
  // those after it.
  std::pair<std::string, WordList> NextDictionary(const std::vector<std::string>& candidates) {
    // A list of every candidate of the longest chains would make the fast search
    // walk every chain too.
    constexpr std::size_t ManyCandidates = 60000;
    switch (turn_++ % 3) {
      case 0:
        if (candidates.size() <= ManyCandidates)
          return {"every candidate", SortedWords(candidates)};
        // Too many candidates for a full list, so this turn takes a random part instead. The turn
        // has already been counted, and the next search takes its usual kind.
        [[fallthrough]];
      case 1: {
        std::vector<std::string> some;
        for (const std::string& candidate : candidates) {
          // Keeps about one candidate in four, each with a near miss that differs in the last
          // letter: KOT brings KOQ. The near miss shares the word's path through the list up to
          // its final step. Candidates must not be empty, or the length less one would wrap.
          if (random_() % 4 != 0) continue;
          some.push_back(candidate);
          some.push_back(candidate.substr(0, candidate.size() - 1) + "Q");
        }
        return {"some candidates", SortedWords(some)};
      }
      default:
        return {"Polish words", SortedWords(PolishWords)};
    }
  }

  // Both members live as long as one test, as the framework makes a new fixture for each. The
  // turns and the random choices thus start over per test and do not depend on which tests ran
  // before.
  int turn_ = 0;
  std::mt19937 random_{2024};
};

// Takes plain remainders of the generator's output, whose sequence the standard fixes, so a seed
// gives the same board with any standard library; the library distributions do not promise that.
// `letters` must not be empty.
BoardLetters RandomBoard(std::string_view letters, std::mt19937& random) {
  std::string board;
  while (board.size() < 25) board += letters[random() % letters.size()];
  return BoardOf(board);
}

TEST_F(AgreementWithTheReference, OnBoardsDrawnFromThePool) {
  PoolBoards pool(20240601);
  // The cost of the exhaustive search grows steeply with length, so many boards are checked at
  // short lengths and few at long ones: 2000 boards at lengths 1 and 2, down to a single board at
  // 1 to 8. The rows draw on from one pool, so each continues the sequence where the last one
  // ended.
  const struct {
    int boards;
    int longest;
  } runs[] = {{2000, 2}, {500, 3}, {120, 4}, {30, 5}, {6, 6}, {2, 7}, {1, 8}};
  for (const auto& run : runs) {
    for (int n = 0; n < run.boards && !HasFailure(); ++n)
      ExpectAgreementUpTo(pool.Next(), run.longest);
  }
}

TEST_F(AgreementWithTheReference, OnBoardsOfFewLetters) {
  std::mt19937 random(7);
  // With few letters many chains spell the same text, which tests the choice of the first path and
  // of the last candidate hardest. Elements of a braced list are evaluated in order, so the four
  // random boards come out the same in each run.
  const std::vector<BoardLetters> boards = {BoardOf(std::string(25, 'A')),
                                            BoardOf(std::string(25, '?')),
                                            BoardOf("AAAAAAAAAAAABAAAAAAAAAAAA"),
                                            BoardOf("ABABABABABABABABABABABABA"),
                                            BoardOf("KOTKOTKOTKOTKOTKOTKOTKOTK"),
                                            BoardOf("ALAMAKOTAALAMAKOTAALAMAKO"),
                                            RandomBoard("AB", random),
                                            RandomBoard("AB", random),
                                            RandomBoard("ABC", random),
                                            RandomBoard("ABC", random)};
  for (std::size_t n = 0; n < boards.size(); ++n)
    ExpectAgreementUpTo(boards[n], n % 3 == 0 ? 7 : 6);
}

}  // namespace
