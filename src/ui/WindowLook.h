// The window's colours and fonts turned into Qt's: colours from the core's
// 0x00BBGGRR values, and the sans-serif face that fits the fixed layout.
#pragma once

#include <QColor>
#include <QFont>

#include "TColor.h"

namespace wirdel::ui {

QColor ToQColor(game::TColor color);

// Liberation Sans has the narrow metrics the 11- and 19-pixel layout was
// made for; DejaVu Sans Condensed stands in where it is missing.
QFont SansFont(int pixelSize);

}  // namespace wirdel::ui
