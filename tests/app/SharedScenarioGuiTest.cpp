// The played sequences both windows share, on the real Qt window offscreen: the same table the
// Windows window's tests play on its Win32 controls.
#include <QLineEdit>

#include "Cp1250Text.h"
#include "WindowFixture.h"
#include "WindowScenarios.h"

using namespace wirdel::support;

namespace {

// Runs once for each scenario with a fixture of its own: the test body sets the dictionary, Run
// turns each step into an action on the window, and ExpectShown compares only what is left at the
// end.
class SharedScenarioGuiTest : public WindowFixture,
                              public ::testing::WithParamInterface<WindowScenario> {
 protected:
  // Which fields of a step count depends on its kind. Both Game and Type read letters: the first
  // as the board, the second as the keys to type.
  void Run(const WindowStep& step) {
    switch (step.kind) {
      case WindowStep::Kind::Game:
        Press("ButtonLosuj");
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
        return Type(ToQString(step.letters));
      case WindowStep::Kind::Key:
        return Key(KeyOf(step.key));
    }
  }
  // Gives the object name by which the fixture finds the button. The shared names differ from the
  // Qt ones in places: NowaGra is ButtonLosuj.
  static const char* ButtonOf(WindowButton button) {
    switch (button) {
      case WindowButton::Slownik:
        return "ButtonSlownik";
      case WindowButton::NowaGra:
        return "ButtonLosuj";
      case WindowButton::Pauza:
        return "ButtonPause";
      case WindowButton::Komputer:
        return "ButtonKomputer";
    }
    return "";
  }
  static Qt::Key KeyOf(WindowKey key) {
    switch (key) {
      case WindowKey::Backspace:
        return Qt::Key_Backspace;
      case WindowKey::Escape:
        return Qt::Key_Escape;
      case WindowKey::Enter:
        return Qt::Key_Return;
      case WindowKey::Space:
        return Qt::Key_Space;
    }
    return Qt::Key_unknown;
  }
  // A field the scenario leaves unset is not checked.
  void ExpectShown(const WindowView& shown) const {
    if (shown.status) {
      EXPECT_EQ(Status(), ToQString(*shown.status));
    }
    if (shown.word) {
      EXPECT_EQ(Find<QLineEdit>("EditSlowo")->text(), ToQString(*shown.word));
    }
    if (shown.clock) {
      EXPECT_EQ(Clock(), ToQString(*shown.clock));
    }
    // The condition asks whether a value was given, not whether the clock runs: an expected false
    // is still compared.
    if (shown.clockRunning) {
      EXPECT_EQ(ClockRunning(), *shown.clockRunning);
    }
    if (shown.captions) {
      EXPECT_EQ(Captions(), ToQString(*shown.captions));
    }
    if (shown.rows) {
      QList<QStringList> rows, expected;
      // Row 0, the header, is skipped, but the total row is included. Comparing whole lists makes
      // a missing or extra row fail too.
      for (int row = 1; row < GridRows(); ++row)
        rows.append({Cell(0, row), Cell(1, row), Cell(2, row)});
      for (const TableRow& row : *shown.rows) {
        expected.append({ToQString(row[0]), ToQString(row[1]), ToQString(row[2])});
      }
      EXPECT_EQ(rows, expected);
    }
  }
};

}  // namespace

TEST_P(SharedScenarioGuiTest, ShowsWhatItPlayedOnTheRealControls) {
  const WindowScenario& scenario = GetParam();
  // The generated test names carry only an index, so the trace tells which scenario failed.
  SCOPED_TRACE(scenario.name);
  SetDictionary(scenario.dictionary);
  for (const WindowStep& step : scenario.steps) Run(step);
  ExpectShown(scenario.shown);
}

INSTANTIATE_TEST_SUITE_P(Shared, SharedScenarioGuiTest, ::testing::ValuesIn(WindowScenarios()));
