// The last-chain walks offer their host a pump once every 2,048 paths they consider, and remember
// a stop: a search on a board drawn from the pool seldom gets that far, a board of two letters
// pumps every few milliseconds.
#pragma once

#include "LongWorkHost.h"

namespace wirdel::search {

class PathPump {
 public:
  explicit PathPump(dict::LongWorkHost& host) : host_(host) {}

  void CountPath() { ++pathsSincePump_; }
  void CountPaths(int count) { pathsSincePump_ += count; }

  // Pumps when a pump is due; true once the host has asked to stop.
  bool StopAsked() {
    constexpr int PathsBetweenPumps = 1 << 11;
    if (!stopped_ && pathsSincePump_ >= PathsBetweenPumps) {
      pathsSincePump_ = 0;
      host_.PumpEvents();
      stopped_ = host_.StopRequested();
    }
    return stopped_;
  }

  bool Stopped() const { return stopped_; }

 private:
  dict::LongWorkHost& host_;
  int pathsSincePump_ = 0;
  bool stopped_ = false;
};

}  // namespace wirdel::search
