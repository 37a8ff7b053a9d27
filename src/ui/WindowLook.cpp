/*
 * Converts the core's colours and the layout's font size into Qt values.
 */
#include "WindowLook.h"

namespace wirdel::ui {

// Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
QColor ToQColor(game::TColor color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QFont SansFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace wirdel::ui
