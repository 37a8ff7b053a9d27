/*
 * Holds the table of played sequences and hands it out by reference. An entry pairs a dictionary
 * and a list of steps with the view expected after the last step, so what happens in between is
 * checked only as far as it shows at the end. Designated initializers name just the fields a
 * scenario is about; the others stay empty and are skipped, which is why an expected empty word is
 * written out as "".
 */
#include "WindowScenarios.h"

namespace wirdel::support {

namespace {

using B = WindowButton;
using K = WindowKey;

// \xF3 is the one Windows-1250 byte of "ó". A hex escape runs on through every hex digit after it:
// "w" ends this one, but the "c" after \x9C below would join it, so that literal is split in two.
const std::string Total = "Suma punkt\xF3w:";

// Squares are (row, column) from 0 on ScenarioKotBoard, so (0, 0), (0, 1), (0, 2) spell KOT and
// (1, 1) is D. A repeated last or first square submits. The clock starts at 5:00, 300 seconds:
// tick 300 brings 0:00 and tick 301 stops it. In the last scenario the player's KOT gives 3, then
// Komputer adds KOTA for 4 and KOT again for 3, in all 10; TAK is left out because A at (0, 3)
// does not touch K at (0, 0).
std::vector<WindowScenario> MakeScenarios() {
  return {
      {"a clicked word is scored, and the last square again submits it",
       {"KOT"},
       {NewGameOn(), ClickAt(0, 0), ClickAt(0, 1), ClickAt(0, 2), ClickAt(0, 2)},
       {.status = "S\xB3owo \"KOT\" otrzymuje 3 punkty",
        .word = "KOT",
        .rows = std::vector<TableRow>{{"1", "KOT", "3"}, {"", Total, "3"}}}},
      {"the first square submits too, and a listed word is refused",
       {"KOT"},
       {NewGameOn(), ClickAt(0, 0), ClickAt(0, 1), ClickAt(0, 2), ClickAt(0, 0), ClickAt(0, 0),
        ClickAt(0, 1), ClickAt(0, 2), ClickAt(0, 1)},
       {.status = "S\xB3owo \"KOT\" ju\xBF jest na li\x9C"
                  "cie.",
        .rows = std::vector<TableRow>{{"1", "KOT", "3"}, {"", Total, "3"}}}},
      {"a word not in the dictionary scores nothing",
       {"KOT"},
       {NewGameOn(), ClickAt(1, 1), ClickAt(0, 0), ClickAt(1, 1)},
       {.status = "S\xB3owa \"DK\" nie ma w s\xB3owniku.",
        .rows = std::vector<TableRow>{{"1", "DK", "0"}, {"", Total, "0"}}}},
      {"a square out of reach is ignored, a diagonal neighbour is not",
       {},
       {NewGameOn(), ClickAt(0, 0), ClickAt(0, 2), ClickAt(2, 2), ClickAt(1, 1)},
       {.word = "KD"}},
      {"clicks before the first game do nothing",
       {},
       {ClickAt(2, 2)},
       {.word = "",
        .clock = "5:00",
        .clockRunning = false,
        .captions = "      WIR  DEL  _PL      ",
        .rows = std::vector<TableRow>{{"", "", ""}}}},
      {"a pause hides the letters and takes no clicks; resuming goes on with the word",
       {"KOT"},
       {NewGameOn(), ClickAt(0, 0), ClickAt(0, 1), PressButton(B::Pauza), ClickAt(0, 2)},
       {.word = "KO", .clockRunning = false, .captions = "??????WIR??DEL??_PL??????"}},
      {"after resuming the word goes on",
       {"KOT"},
       {NewGameOn(), ClickAt(0, 0), ClickAt(0, 1), PressButton(B::Pauza), PressButton(B::Pauza),
        ClickAt(0, 2)},
       {.word = "KOT", .clockRunning = true, .captions = ScenarioKotBoard}},
      {"the clock runs down to 0:00 and stops on the tick after it",
       {},
       {NewGameOn(), TickTimes(1)},
       {.clock = "4:59", .clockRunning = true}},
      {"the clock stops on the 301st tick and clicks no longer count",
       {},
       {NewGameOn(), ClickAt(0, 0), TickTimes(301), ClickAt(0, 1), ClickAt(0, 0)},
       {.word = "K",
        .clock = "0:00",
        .clockRunning = false,
        .rows = std::vector<TableRow>{{"", "", ""}}}},
      {"a pause before the first game shows question marks until the next tick",
       {},
       {PressButton(B::Pauza)},
       {.clockRunning = true, .captions = std::string(25, '?')}},
      {"that brief run ends at the next tick",
       {},
       {PressButton(B::Pauza), TickTimes(1)},
       {.clock = "5:00", .clockRunning = false}},
      {"a new game in the middle of a word starts clean",
       {"KOT"},
       {NewGameOn(), ClickAt(0, 0), ClickAt(0, 1), ClickAt(0, 2), ClickAt(0, 2), ClickAt(1, 1),
        TickTimes(2), NewGameOn(), ClickAt(4, 4)},
       {.word = "E", .clock = "5:00", .rows = std::vector<TableRow>{{"", "", ""}}}},
      {"a typed word is scored as a clicked one",
       {"KOT", "KOTA"},
       {NewGameOn(), TypeText("kOtA"), PressKey(K::Enter)},
       {.status = "S\xB3owo \"KOTA\" otrzymuje 4 punkty",
        .rows = std::vector<TableRow>{{"1", "KOTA", "4"}, {"", Total, "4"}}}},
      {"Backspace takes a letter back and Space submits",
       {"KOT"},
       {NewGameOn(), TypeText("kota"), PressKey(K::Backspace), PressKey(K::Space)},
       {.status = "S\xB3owo \"KOT\" otrzymuje 3 punkty",
        .rows = std::vector<TableRow>{{"1", "KOT", "3"}, {"", Total, "3"}}}},
      {"Escape drops the word unsubmitted",
       {"KOT"},
       {NewGameOn(), TypeText("ko"), PressKey(K::Escape), TypeText("t")},
       {.word = "T", .rows = std::vector<TableRow>{{"", "", ""}}}},
      {"Polish letters are typed too, and one no square holds is refused",
       {},
       {NewGameOn("\xA3\xA5KAB"
                  "CDEFG"
                  "HIJLM"
                  "NPRSU"
                  "WYZAE"),
        TypeText("\xB3\xB9\xBFk")},
       {.word = "\xA3\xA5K"}},
      {"Komputer lists the board's words after the player's, counting a listed one again",
       {"KOT", "KOTA", "TAK"},
       {NewGameOn(), ClickAt(0, 0), ClickAt(0, 1), ClickAt(0, 2), ClickAt(0, 2),
        PressButton(B::Komputer)},
       {.rows =
            std::vector<TableRow>{
                {"1", "KOT", "3"}, {"2", "KOTA", "4"}, {"3", "KOT", "3"}, {"", Total, "10"}}}},
  };
}

}  // namespace

// The table is built at the first call and kept until the program ends, so references to it and to
// its scenarios stay good between tests.
const std::vector<WindowScenario>& WindowScenarios() {
  static const std::vector<WindowScenario> scenarios = MakeScenarios();
  return scenarios;
}

}  // namespace wirdel::support
