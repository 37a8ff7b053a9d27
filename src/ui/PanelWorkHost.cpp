/*
 * Sends a long task's texts to the panel unannounced, and spaces out the pumps that let the window
 * handle its events.
 */
#include "PanelWorkHost.h"

#include "Cp1250Text.h"
#include "EventPump.h"

namespace wirdel::ui {

PanelWorkHost::PanelWorkHost(TPanel* status, const bool& stop,
                             std::chrono::milliseconds minimumPumpInterval)
    : status_(status), stop_(stop), interval_(minimumPumpInterval) {}

void PanelWorkHost::ShowStatus(const std::string& text) {
  status_->SetPassingCaption(ToQString(text));
}

void PanelWorkHost::PumpEvents() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastPump_ < interval_) return;
  lastPump_ = now;
  ProcessMessages();
}

// Restarts the interval as well, so a PumpEvents call right after it returns without pumping.
void PanelWorkHost::FinalPump() {
  lastPump_ = std::chrono::steady_clock::now();
  ProcessMessages();
}

}  // namespace wirdel::ui
