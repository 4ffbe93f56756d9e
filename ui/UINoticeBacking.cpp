// Notice backing. The width is estimated from the character count: the notice's lines are
// short, and a strip a little too wide reads better than text running off it.
#include "ui/UINoticeBacking.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Tessaly {

void UINoticeBacking::LateUpdate() {
    const Engine::Text* text = notice.Get();
    Engine::Image* image = strip.Get();
    if (text == nullptr || image == nullptr) {
        return;
    }
    if (!text->gameObject()->activeInHierarchy()) {
        image->color.a = 0.0f;
        return;
    }
    image->color.a = text->color.a;
    transform()->SetPosition(text->transform()->position());
    size_t glyphs = 0;
    for (unsigned char c : text->text()) {
        glyphs += (c & 0xC0) != 0x80 ? 1 : 0;  // count UTF-8 lead bytes only
    }
    const float width = std::min(maxWidth, padding + charWidth * static_cast<float>(glyphs));
    Engine::RectTransform* rt = image->rectTransform();
    if (rt->sizeDelta().x != width) {
        rt->SetSizeDelta({width, rt->sizeDelta().y});
    }
}

}  // namespace Orlek::Tessaly
