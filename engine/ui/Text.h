// Interface text: font size, alignment, colour, rich-text colour tags and line breaks.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Orlek::Engine {

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Text drawn in its rectangle; long lines wrap at spaces, "\n" breaks a line.
class Text : public Graphic {
public:
    /// Font file (under the content folder or absolute); empty uses the default font.
    std::string font;
    /// Size in design pixels (before the object's scale).
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Colour tags such as <color="#ff0000">7</color> are applied (else shown as written).
    bool supportRichText = true;
    /// Wrap long lines at the rectangle's width.
    bool wrap = true;
    float lineSpacing = 1.0f;

    Text() { color = Color::Black(); }

    const std::string& text() const { return text_; }
    /// Sets the shown text (rich text with colour tags when supportRichText).
    void SetText(std::string text) { text_ = std::move(text); }
    /// The text without colour tags, as the player reads it.
    std::string plainText() const;

    void Draw(const UiDraw& ui) const override;

private:
    std::string text_;
};

}  // namespace Orlek::Engine
