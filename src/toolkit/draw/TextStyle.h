#pragma once

#include <optional>

#include "toolkit/draw/Color.h"

namespace vx {

// One of the shared fonts. The characters are 12 pixels high, 11 when small and 14 when large.
enum class FontStyle { Normal = 0, Bold = 3, Large = 4, LargeBold = 6, Small = 7, SmallBold = 9 };

constexpr bool IsSmall(FontStyle font) {
    return font == FontStyle::Small || font == FontStyle::SmallBold;
}

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    FontStyle font = FontStyle::Normal;
    Color color = 0;
    TextAlign align = TextAlign::Left;
    std::optional<Color> shadow = std::nullopt;  // one pixel right and down
    bool wrap = false;  // wrapped text starts at the top; a single line is centred vertically
};

}  // namespace vx
