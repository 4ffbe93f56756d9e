// Rich-text colour tags: `<color="#ff0000">7</color>` splits a text into coloured runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Orlek::Engine {

/// A piece of text in one colour; `color` empty means the widget's own colour.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool operator==(const TextRun&) const = default;
};

/// Splits rich text into runs. `<color=#hex>`, `<color="#hex">` and a few colour names open a
/// colour, `</color>` closes the innermost one; nested tags stack. A tag that is not well formed
/// is kept as literal text, so a stray '<' shows rather than vanishing.
std::vector<TextRun> ParseRichText(std::string_view text);

/// The text with its colour tags removed (what the player reads).
std::string StripRichText(std::string_view text);

}  // namespace Orlek::Engine
