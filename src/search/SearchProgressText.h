// The status text shown while the computer search runs. The value always has two
// decimals and a point, whatever the locale the window set for printf.
#pragma once

#include <string>

namespace wirdel::search {

std::string SearchProgressText(float value);

}  // namespace wirdel::search
