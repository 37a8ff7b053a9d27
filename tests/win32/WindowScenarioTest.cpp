// The played sequences both windows share, on the real Win32 controls: clicks posted to the
// squares, BM_CLICK on the buttons, keys to the focused control, WM_TIMER ticks; what the
// controls' texts and the list view's items then show.
#include "ControlIds.h"
#include "WideText.h"
#include "WindowHarness.h"
#include "WindowScenarios.h"

using namespace wirdel::support;
using namespace wirdel::win32;

namespace {

// Plays one scenario per test: Run turns each abstract step into input on the real controls, and
// ExpectShown compares what they show at the end. The scenarios name buttons and keys by their own
// enums, which ButtonOf and VirtualKeyOf map to control IDs and virtual keys.
class WindowScenarioTest : public WindowHarness,
                           public ::testing::WithParamInterface<WindowScenario> {
 protected:
  void Run(const WindowStep& step) const {
    switch (step.kind) {
      case WindowStep::Kind::Game:
        // The game is started first, as the letters are put on the board of a game.
        Press(ButtonLosujId);
        SetLetters(step.letters);
        return;
      case WindowStep::Kind::Click:
        return ClickSquare(step.row, step.column);
      case WindowStep::Kind::Press:
        return Press(ButtonOf(step.button));
      case WindowStep::Kind::Ticks:
        for (int tick = 0; tick < step.ticks; ++tick) Tick();
        return;
      case WindowStep::Kind::Type:
        // Typed text and keys go to whichever control has the focus, so their effect depends on
        // the steps before them.
        return Type(Cp1250ToWide(step.letters));
      case WindowStep::Kind::Key:
        return Key(VirtualKeyOf(step.key));
    }
  }
  static int ButtonOf(WindowButton button) {
    switch (button) {
      case WindowButton::Slownik:
        return ButtonSlownikId;
      case WindowButton::NowaGra:
        return ButtonLosujId;
      case WindowButton::Pauza:
        return ButtonPauseId;
      case WindowButton::Komputer:
        return ButtonKomputerId;
    }
    // Reached only by a value outside the enum; a new button needs its own case above.
    return 0;
  }
  static WPARAM VirtualKeyOf(WindowKey key) {
    switch (key) {
      case WindowKey::Backspace:
        return VK_BACK;
      case WindowKey::Escape:
        return VK_ESCAPE;
      case WindowKey::Enter:
        return VK_RETURN;
      case WindowKey::Space:
        return VK_SPACE;
    }
    return 0;
  }
  // A field the scenario leaves unset is not checked, so each scenario states only what matters to
  // it.
  void ExpectShown(const WindowView& shown) const {
    if (shown.status) {
      EXPECT_EQ(Text(PanelStatusId), Cp1250ToWide(*shown.status));
    }
    if (shown.word) {
      EXPECT_EQ(Text(EditSlowoId), Cp1250ToWide(*shown.word));
    }
    if (shown.clock) {
      EXPECT_EQ(Text(PanelTimeId), Cp1250ToWide(*shown.clock));
    }
    // Asks whether an expectation is given, not whether it is true: an expected stopped clock is
    // still compared.
    if (shown.clockRunning) {
      EXPECT_EQ(ClockRunning(), *shown.clockRunning);
    }
    if (shown.captions) {
      EXPECT_EQ(Captions(), Cp1250ToWide(*shown.captions));
    }
    // The whole table is compared, so the number and order of rows count, and an empty expected
    // list demands an empty table.
    if (shown.rows) {
      std::vector<std::vector<std::wstring>> expected;
      for (const TableRow& row : *shown.rows) {
        expected.push_back({Cp1250ToWide(row[0]), Cp1250ToWide(row[1]), Cp1250ToWide(row[2])});
      }
      EXPECT_EQ(Rows(), expected);
    }
  }
};

}  // namespace

// The dictionary is set before the first step, so the whole sequence plays against the scenario's
// words. Only the final state is checked; what shows between steps is not.
TEST_P(WindowScenarioTest, ShowsWhatItPlayedOnTheRealControls) {
  const WindowScenario& scenario = GetParam();
  SCOPED_TRACE(scenario.name);
  SetDictionary(scenario.dictionary);
  for (const WindowStep& step : scenario.steps) Run(step);
  ExpectShown(scenario.shown);
}

INSTANTIATE_TEST_SUITE_P(Shared, WindowScenarioTest, ::testing::ValuesIn(WindowScenarios()));
