// Long work run from the window: its texts go to a status panel (passing ones,
// of which a screen reader is told only the last, when the work ends), its pumps
// handle the window's pending events (at most once per interval, so painting
// never dominates fast work), and it stops when the window asks it to.
#pragma once

#include <chrono>

#include "LongWorkHost.h"
#include "TPanel.h"

namespace wirdel::ui {

class PanelWorkHost : public dict::LongWorkHost {
 public:
  PanelWorkHost(TPanel* status, const bool& stop, std::chrono::milliseconds minimumPumpInterval);

  void ShowStatus(const std::string& text) override;
  void PumpEvents() override;
  bool StopRequested() const override { return stop_; }

  // One last pump whatever the interval, so the final texts are painted.
  void FinalPump();

 private:
  TPanel* status_;
  const bool& stop_;
  std::chrono::milliseconds interval_;
  std::chrono::steady_clock::time_point lastPump_;
};

}  // namespace wirdel::ui
