// Runs one event handler so that an exception it throws is shown in a
// message box and the window goes on, as the event loop would never see it.
#pragma once

#include <exception>
#include <functional>

namespace wirdel::ui {

void RunGuarded(const std::function<void()>& handler);

// Shows an exception caught anywhere (also outside the event loop).
void ShowException(const std::exception& error);
void ShowUnknownException();

}  // namespace wirdel::ui
