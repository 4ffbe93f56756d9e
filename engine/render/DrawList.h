// One frame's picture as a list of draw commands in design pixels (origin top-left, y down).
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Orlek::Engine {

/// Axis-aligned rectangle in design pixels, y down.
struct DrawRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    bool operator==(const DrawRect&) const = default;
};

/// A sprite (or, without one, a solid rectangle) stretched over `dst`.
struct QuadCommand {
    std::shared_ptr<const Sprite> sprite;  ///< null draws a solid rectangle
    DrawRect dst;                          ///< where the visible part lands, before rotation
    DrawRect uv{0.0f, 0.0f, 1.0f, 1.0f};   ///< visible part of the sprite, fractions, y down
    float fullW = 0.0f;                    ///< design size of the whole sprite as drawn,
    float fullH = 0.0f;                    ///< so partial fills rasterise at the same size
    Color color;
    float angle = 0.0f;   ///< degrees clockwise on screen
    float pivotX = 0.5f;  ///< rotation centre as a fraction of dst, from the left
    float pivotY = 0.5f;  ///< rotation centre as a fraction of dst, from the top
    bool flipX = false;
    bool flipY = false;
    bool operator==(const QuadCommand&) const = default;
};

/// Horizontal placement of text lines in their box.
enum class TextAlignX { Left, Center, Right };
/// Vertical placement of the text block in its box.
enum class TextAlignY { Top, Middle, Bottom };

/// Text laid out in a box; rich-text colour tags are applied when `richText` is set.
struct TextCommand {
    std::string text;
    std::string font;  ///< font file; empty picks the default font
    float fontSize = 36.0f;
    DrawRect box;
    Color color;  ///< colour of text outside colour tags (tint included)
    Color tint;   ///< tint over tagged colours too (a dimmed button)
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;
    bool richText = true;
    bool wrap = true;  ///< break lines at spaces to fit the box width
    float lineSpacing = 1.0f;
    bool operator==(const TextCommand&) const = default;
};

/// One draw command.
using DrawCommand = std::variant<QuadCommand, TextCommand>;

/// A whole frame: clear colour then commands in painting order (later ones on top).
struct DrawList {
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
    /// Per command: drawn for a subtree under a StaticLayer (empty: nothing is static).
    std::vector<bool> still;
    bool operator==(const DrawList&) const = default;
    /// Makes this the first `count` commands of `frame` (what lies beneath a popup or a fade),
    /// reusing this list's storage.
    void AssignFirst(const DrawList& frame, size_t count) {
        clearColor = frame.clearColor;
        commands.assign(frame.commands.begin(),
                        frame.commands.begin() + static_cast<std::ptrdiff_t>(count));
        still.assign(
            frame.still.begin(),
            frame.still.begin() + static_cast<std::ptrdiff_t>(std::min(count, frame.still.size())));
    }
};

}  // namespace Orlek::Engine
