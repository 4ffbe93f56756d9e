// DrawList painting: black bars, the design area cleared, then quads and text in order.
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <memory>

namespace Orlek::Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, float designW, float designH)
    : renderer_(renderer),
      designW_(designW),
      designH_(designH),
      textures_(renderer),
      text_(renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SetOutputSize(w, h);
}

void SdlRenderer::SetOutputSize(int pixelW, int pixelH) {
    outputW_ = pixelW;
    outputH_ = pixelH;
    box_ =
        Letterbox::Fit(designW_, designH_, static_cast<float>(pixelW), static_cast<float>(pixelH));
}

float SdlRenderer::RasterScale(float drawScale) {
    if (drawScale <= 0.0f) {
        return 1.0f;
    }
    const float steps = std::ceil(std::log2(drawScale) * 4.0f - 0.01f);
    return std::exp2(steps / 4.0f);
}

SDL_Texture* SdlRenderer::TextureFor(const QuadCommand& quad) {
    const Sprite& sprite = *quad.sprite;
    const float fullW = quad.fullW > 0.0f ? quad.fullW : quad.dst.w / std::max(quad.uv.w, 1e-4f);
    const float fullH = quad.fullH > 0.0f ? quad.fullH : quad.dst.h / std::max(quad.uv.h, 1e-4f);
    const int exactW = std::max(1, static_cast<int>(std::lround(fullW * box_.scale)));
    const int exactH = std::max(1, static_cast<int>(std::lround(fullH * box_.scale)));
    SizeSeen& seen = sizesSeen_[{sprite.path(), exactW, exactH}];
    if (seen.lastFrame != frame_) {
        seen.frames = seen.lastFrame + 1 == frame_ ? seen.frames + 1 : 1;
        seen.lastFrame = frame_;
    }
    if (seen.frames >= kStableFrames) {
        return textures_.Get(sprite, exactW, exactH);
    }
    const float nativeW = std::max(sprite.width(), 1.0f) * box_.scale;
    const float nativeH = std::max(sprite.height(), 1.0f) * box_.scale;
    const float raster = RasterScale(
        std::max(static_cast<float>(exactW) / nativeW, static_cast<float>(exactH) / nativeH));
    return textures_.Get(sprite, static_cast<int>(std::lround(nativeW * raster)),
                         static_cast<int>(std::lround(nativeH * raster)));
}

void SdlRenderer::DrawQuad(const QuadCommand& quad) {
    if (quad.color.a <= 0.0f || quad.dst.w <= 0.0f || quad.dst.h <= 0.0f) {
        return;
    }
    float x = 0.0f;
    float y = 0.0f;
    box_.ToOutput(quad.dst.x, quad.dst.y, x, y);
    const SDL_FRect dst{x, y, quad.dst.w * box_.scale, quad.dst.h * box_.scale};
    if (!quad.sprite) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Color::ToByte(quad.color.r), Color::ToByte(quad.color.g),
                               Color::ToByte(quad.color.b), Color::ToByte(quad.color.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Texture* texture = TextureFor(quad);
    if (texture == nullptr) {
        return;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src{
        static_cast<int>(std::lround(quad.uv.x * static_cast<float>(tw))),
        static_cast<int>(std::lround(quad.uv.y * static_cast<float>(th))),
        std::max(1, static_cast<int>(std::lround(quad.uv.w * static_cast<float>(tw)))),
        std::max(1, static_cast<int>(std::lround(quad.uv.h * static_cast<float>(th))))};
    // Near 1:1 copies stay sharp and cheap; real scaling is filtered.
    const float sx = dst.w / static_cast<float>(src.w);
    const float sy = dst.h / static_cast<float>(src.h);
    const bool unscaled = std::abs(sx - 1.0f) < 0.01f && std::abs(sy - 1.0f) < 0.01f;
    SDL_SetTextureScaleMode(texture, unscaled ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture, Color::ToByte(quad.color.r), Color::ToByte(quad.color.g),
                           Color::ToByte(quad.color.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(quad.color.a));
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (quad.angle == 0.0f && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    const SDL_FPoint centre{dst.w * quad.pivotX, dst.h * quad.pivotY};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, quad.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::Draw(const DrawList& frame) {
    ++frame_;
    // Sizes seen in an animation are forgotten once it has moved on.
    if (frame_ % 120 == 0) {
        std::erase_if(sizesSeen_,
                      [this](const auto& e) { return e.second.lastFrame + 2 < frame_; });
    }
    const SDL_Rect area{static_cast<int>(box_.offsetX), static_cast<int>(box_.offsetY),
                        static_cast<int>(std::lround(box_.width)),
                        static_cast<int>(std::lround(box_.height))};
    const Uint8 r = Color::ToByte(frame.clearColor.r);
    const Uint8 g = Color::ToByte(frame.clearColor.g);
    const Uint8 b = Color::ToByte(frame.clearColor.b);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (area.x == 0 && area.y == 0 && area.w == outputW_ && area.h == outputH_) {
        // No bars: one pass over the pixels.
        SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
        SDL_RenderClear(renderer_);
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
        SDL_RenderFillRect(renderer_, &area);
    }
    SDL_RenderSetClipRect(renderer_, &area);
    for (const DrawCommand& command : frame.commands) {
        if (const auto* quad = std::get_if<QuadCommand>(&command)) {
            DrawQuad(*quad);
        } else if (const auto* text = std::get_if<TextCommand>(&command)) {
            text_.Draw(*text, box_);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::Render(const DrawList& frame) {
    Draw(frame);
    SDL_RenderPresent(renderer_);
    if (&frame != &last_) {
        last_ = frame;
    }
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    // A presented back buffer is undefined, so the last frame is drawn again and read back.
    Draw(last_);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> shot(
        SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_RGB888));
    if (!shot) {
        error = "screenshot '" + path + "': " + SDL_GetError();
        return false;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                             shot->pitch) != 0) {
        error = "screenshot '" + path + "': cannot read the frame: " + SDL_GetError();
        return false;
    }
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        error = "screenshot '" + path + "': cannot be written: " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace Orlek::Engine
