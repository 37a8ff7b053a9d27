// Long work run by the model (a load, a search): its texts are the status line's passing texts,
// its pumps are the window's (at most one per interval, so painting never dominates fast work),
// and it stops once the model asks it to.
#pragma once

#include <chrono>
#include <string>

#include "GameView.h"
#include "LongWorkHost.h"

namespace wirdel::play {

class WorkHost : public dict::LongWorkHost {
 public:
  WorkHost(GameView& view, const bool& stop, std::chrono::milliseconds minimumPumpInterval);

  void ShowStatus(const std::string& text) override;
  void PumpEvents() override;
  bool StopRequested() const override { return stop_; }

  // One last pump whatever the interval, so the final texts are painted.
  void FinalPump();

 private:
  GameView& view_;
  const bool& stop_;
  std::chrono::milliseconds interval_;
  std::chrono::steady_clock::time_point lastPump_;
};

}  // namespace wirdel::play
