// The two stand-ins for the window that tests, benchmarks and the fuzzer give long work: one
// that records what the work shows and can ask it to stop or act at a pump, and one that does
// nothing at all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "LongWorkHost.h"

namespace wirdel::support {

class RecordingHost : public dict::LongWorkHost {
 public:
  // What `events` holds for each pump.
  static inline const std::string Pump = "<pump>";

  // Asks to stop from the stopAtPump'th pump on; never when 0.
  explicit RecordingHost(int stopAtPump = 0) : stopAtPump(stopAtPump) {}

  void ShowStatus(const std::string& text) override {
    statuses.push_back(text);
    events.push_back(text);
  }
  void PumpEvents() override {
    events.push_back(Pump);
    ++pumps;
    if (onPump) onPump(pumps);
  }
  bool StopRequested() const override { return stopAtPump != 0 && pumps >= stopAtPump; }

  std::vector<std::string> statuses;
  // The statuses and the pumps, in the order they came.
  std::vector<std::string> events;
  int pumps = 0;
  int stopAtPump;
  // Runs at every pump with the pump's number, as a window handling an event would.
  std::function<void(int)> onPump;
};

class SilentHost : public dict::LongWorkHost {
 public:
  void ShowStatus(const std::string&) override {}
  void PumpEvents() override {}
  bool StopRequested() const override { return false; }
};

}  // namespace wirdel::support
