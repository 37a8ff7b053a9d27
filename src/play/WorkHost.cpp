/*
 * Forwards long work's texts and pumps to the view, skipping pumps that come too soon.
 */
#include "WorkHost.h"

namespace wirdel::play {

WorkHost::WorkHost(GameView& view, const bool& stop, std::chrono::milliseconds minimumPumpInterval)
    : view_(view), stop_(stop), interval_(minimumPumpInterval) {}

void WorkHost::ShowStatus(const std::string& text) {
  view_.ShowPassingStatus(text);
}

void WorkHost::PumpEvents() {
  const auto now = std::chrono::steady_clock::now();
  // An interval of 0 skips none; a skipped pump leaves lastPump_ unchanged, so waiting never
  // restarts.
  if (interval_.count() > 0 && now - lastPump_ < interval_) return;
  lastPump_ = now;
  view_.PumpEvents();
}

void WorkHost::FinalPump() {
  lastPump_ = std::chrono::steady_clock::now();
  view_.PumpEvents();
}

}  // namespace wirdel::play
