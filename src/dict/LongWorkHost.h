// What long work in the core (loading, searching) may ask of whoever runs it:
// show a status text, let the window handle its pending events, and learn
// whether it should stop. Keeps the core free of any window toolkit.
#pragma once

#include <string>

namespace wirdel::dict {

class LongWorkHost {
 public:
  virtual ~LongWorkHost() = default;
  // The text is Windows-1250, as every text inside the core.
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void PumpEvents() = 0;
  virtual bool StopRequested() const = 0;
};

}  // namespace wirdel::dict
