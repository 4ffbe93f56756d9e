// Text widget drawing.
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Orlek::Engine {

// Turns the widget's settings into one TextCommand appended to the draw list, with the box and
// scale taken from BoxOf. Colour tags stay in the command's text, flagged by richText.
std::string Text::plainText() const {
    return supportRichText ? StripRichText(text_) : text_;
}

void Text::Draw(const UiDraw& ui) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || ui.out == nullptr || text_.empty()) {
        return;
    }
    const UiBox box = BoxOf(*rt, ui.screenHeight);
    TextCommand cmd;
    cmd.text = text_;
    cmd.font = font;
    cmd.fontSize = fontSize * box.scale;
    cmd.box = box.rect;
    cmd.color = color * ui.tint;
    cmd.tint = ui.tint;
    cmd.richText = supportRichText;
    cmd.wrap = wrap;
    cmd.lineSpacing = lineSpacing;
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so 5 % 3 = 2 is
    // right and 5 / 3 = 1 is middle.
    const int a = static_cast<int>(alignment);
    cmd.alignX = a % 3 == 0   ? TextAlignX::Left
                 : a % 3 == 1 ? TextAlignX::Center
                              : TextAlignX::Right;
    cmd.alignY = a / 3 == 0   ? TextAlignY::Top
                 : a / 3 == 1 ? TextAlignY::Middle
                              : TextAlignY::Bottom;
    ui.out->push_back(cmd);
}

}  // namespace Orlek::Engine
