// Frame cost in software, headless: (a) a typical picture through the engine, (b) the same
// draw calls made straight to SDL, (c) an empty clear and present. a/b is the engine's overhead.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Runtime.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Orlek::Engine;

namespace {

// Times four kinds of frame on one fixed scene. Each benchmark builds a Rig, which creates the
// engine runtime and a software picture of the requested size and then fills the scene. The two
// engine cases install a render hook and time Runtime::Step, the raw case turns one draw list into
// prepared SDL calls and replays them, and the last only clears and presents. Setup and warm-up
// frames run before each timed loop, so loading and first-time rasterising stay out of the
// figures.
const char* const kCast[] = {"farmer", "wolf", "goat", "cabbage", "cop"};

// The typical picture: background, 15 alpha sprites about 256 px, 15 see-through flipped
// copies (reflections), 20 interface panels each with a text.
Transform* firstCharacter = nullptr;

// The transform of the first character (the one that walks in the partial-repaint case).
Transform* Walker() {
    return firstCharacter;
}

// Nothing is handed back except firstCharacter: BuildFrame() takes no arguments and finds the
// scene through the engine's own state, so a Runtime must exist before this runs. The pointer is
// cleared first because every Rig builds a new scene and the previous transform belonged to an
// earlier one.
void BuildTypicalScene() {
    firstCharacter = nullptr;
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* sky = GameObject::Create("Sky")->AddComponent<SpriteRenderer>();
    sky->sprite = Sprite::Load("art/sky.svg");
    sky->sortingOrder = -10;
    for (int i = 0; i < 15; ++i) {
        auto sprite = Sprite::Load(std::string("art/") + kCast[i % 5] + ".svg");
        sprite->SetPivot(0.5f, 0.0f);
        // Brings the longer side to 256 whatever the picture's proportions: a 512 by 400 sprite
        // gets 256 / 512 = 0.5 and becomes 256 by 200.
        const float scale = 256.0f / std::max(sprite->width(), sprite->height());
        const float x = -4.0f + static_cast<float>(i % 5) * 2.0f;
        // Integer division picks the row and the remainder the column, giving three rows of five.
        // For i = 7 the column is 2 and the row 1, so x = 0 and y = -4.2.
        const float y = -2.0f - static_cast<float>(i / 5) * 2.2f;
        for (int copy = 0; copy < 2; ++copy) {
            GameObject* object = GameObject::Create(copy == 0 ? "Character" : "Reflection");
            // Holds only on the very first pass, so the walker is the upright farmer at (-4, -2)
            // and not its reflection.
            if (firstCharacter == nullptr) {
                firstCharacter = object->transform();
            }
            object->transform()->SetPosition({x, y, 0.0f});
            object->transform()->SetLocalScale({scale, scale, 1.0f});
            auto* r = object->AddComponent<SpriteRenderer>();
            r->sprite = sprite;
            r->sortingOrder = copy == 0 ? 2 : 1;
            if (copy == 1) {
                // The flip and the 0.4 alpha make the reflections take the costlier paths:
                // blending at partial opacity, and SDL_RenderCopyExF in the raw case.
                r->flipY = true;
                r->color = Color{1.0f, 1.0f, 1.0f, 0.4f};
            }
        }
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* crt = canvas->AddComponent<RectTransform>();
    crt->SetAnchorMin({0, 0});
    crt->SetAnchorMax({1, 1});
    crt->SetSizeDelta({0, 0});
    crt->SetAnchoredPosition({0, 0});
    auto panel = Sprite::Load("art/hud_panel.svg");
    for (int i = 0; i < 20; ++i) {
        GameObject* object = GameObject::Create("Panel", canvas->transform());
        auto* rt = object->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta({300.0f, 92.0f});
        // Three panels to a row: i = 7 gives column 1 and row 2, so (540, 1640). Steps of 350 and
        // 110 exceed the 300 by 92 panel, so panels never overlap.
        rt->SetAnchoredPosition({190.0f + static_cast<float>(i % 3) * 350.0f,
                                 1860.0f - static_cast<float>(i / 3) * 110.0f});
        object->AddComponent<Image>()->sprite = panel;
        GameObject* label = GameObject::Create("Label", object->transform());
        auto* lrt = label->AddComponent<RectTransform>();
        lrt->SetSizeDelta({300.0f, 92.0f});
        auto* text = label->AddComponent<Text>();
        // The number makes all twenty strings different, so no two labels can share one rasterised
        // text.
        text->SetText("Moves: " + std::to_string(i));
        text->fontSize = 44.0f;
        text->color = Color::White();
    }
}

// Member order matters: the runtime is built before the picture and destroyed after it. The scene
// is built in the constructor body, when both exist and the content folder its relative art paths
// depend on is set.
struct Rig {
    Runtime runtime;
    HeadlessRenderer picture;
    Rig(int w, int h) : picture(w, h) {
        Screen::Reset();
        Application::SetContentDir(std::string(TESSALY_SOURCE_DIR) + "/content");
        BuildTypicalScene();
    }
};

void EngineFrame(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Every frame repaints all of it: the cost of a frame that changed everywhere.
    rig.picture.painter().SetPartialRedraw(false);
    rig.runtime.SetRenderHook([&] { rig.picture.Render(BuildFrame()); });
    rig.runtime.Step(1.0f / 60.0f);  // rasterise and cache once
    for (auto _ : state) {
        rig.runtime.Step(1.0f / 60.0f);
    }
}

// The same picture with one character walking: only the changed part is repainted.
void EngineFrameOneMoving(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Transform* walker = Walker();
    rig.runtime.SetRenderHook([&] { rig.picture.Render(BuildFrame()); });
    rig.runtime.Step(1.0f / 60.0f);
    rig.runtime.Step(1.0f / 60.0f);
    float x = 0.0f;
    for (auto _ : state) {
        // Moves 0.01 per frame and jumps back to 0 once past 2, so the position differs from the
        // previous frame on every iteration and there is always something to repaint.
        x = x > 2.0f ? 0.0f : x + 0.01f;
        // Starts from the walker's own place in the scene, (-4, -2). Its reflection is a separate
        // object and stays put.
        walker->SetPosition({-4.0f + x, -2.0f, 0.0f});
        rig.runtime.Step(1.0f / 60.0f);
    }
}

// One SDL call of the picture, resolved beforehand.
struct RawCopy {
    // Borrowed, never destroyed through this struct; the textures made for texts are owned by the
    // labels vector in RawSdlFrame.
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool linear = false;
};

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

void RawSdlFrame(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SdlRenderer& painter = rig.picture.painter();
    SDL_Renderer* sdl = painter.sdl();
    // Two frames through the engine settle the textures at their drawn sizes; the raw calls
    // then use exactly those textures.
    rig.picture.Render(BuildFrame());
    rig.picture.Render(BuildFrame());
    const DrawList frame = BuildFrame();
    const Letterbox box = painter.letterbox();
    // One font serves every text because all labels use size 44. It is opened at the drawn size: a
    // letterbox scale of 0.5 gives 22.
    TTF_Font* font = painter.text().Font("", static_cast<int>(std::lround(44.0f * box.scale)));
    // Declared after the rig, so these textures are destroyed before the renderer they were
    // created on.
    std::vector<std::unique_ptr<SDL_Texture, TextureDeleter>> labels;
    std::vector<RawCopy> calls;
    for (const DrawCommand& command : frame.commands) {
        RawCopy call;
        if (const auto* quad = std::get_if<QuadCommand>(&command)) {
            call.texture = painter.TextureFor(*quad);
            int tw = 0;
            int th = 0;
            SDL_QueryTexture(call.texture, nullptr, nullptr, &tw, &th);
            call.src = {0, 0, tw, th};
            // Maps picture coordinates to output pixels: with scale 0.5 and offsetY 20, a quad at
            // y = 100 lands at 70.
            call.dst = {box.offsetX + quad->dst.x * box.scale,
                        box.offsetY + quad->dst.y * box.scale, quad->dst.w * box.scale,
                        quad->dst.h * box.scale};
            call.a = Color::ToByte(quad->color.a);
            call.flip = quad->flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
            // Filtering is used only when the drawn width differs from the texture's by 1% or
            // more: a 200 px texture drawn at 201 stays nearest, at 204 it becomes linear.
            call.linear = std::abs(call.dst.w / static_cast<float>(tw) - 1.0f) >= 0.01f;
        } else if (const auto* text = std::get_if<TextCommand>(&command)) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, text->text.c_str(), {255, 255, 255, 255});
            labels.emplace_back(SDL_CreateTextureFromSurface(sdl, s));
            call.texture = labels.back().get();
            SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_BLEND);
            call.src = {0, 0, s->w, s->h};
            const float cx = box.offsetX + (text->box.x + text->box.w * 0.5f) * box.scale;
            const float cy = box.offsetY + (text->box.y + text->box.h * 0.5f) * box.scale;
            // Rounded to whole pixels so the unscaled text maps texel to pixel: centre 100 and
            // width 51 give 74.5, rounded to 75.
            call.dst = {std::round(cx - static_cast<float>(s->w) * 0.5f),
                        std::round(cy - static_cast<float>(s->h) * 0.5f), static_cast<float>(s->w),
                        static_cast<float>(s->h)};
            // The texture holds its own copy of the pixels, so the surface can go, but only after
            // its width and height have been read above.
            SDL_FreeSurface(s);
        }
        calls.push_back(call);
    }
    const SDL_Rect area{static_cast<int>(box.offsetX), static_cast<int>(box.offsetY),
                        static_cast<int>(box.width), static_cast<int>(box.height)};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderSetClipRect(sdl, &area);
        for (const RawCopy& c : calls) {
            // Scale mode, colour and alpha are stored on the texture, not on the call. They are
            // set before every copy because a character and its reflection can share a texture
            // while needing different alpha.
            SDL_SetTextureScaleMode(c.texture,
                                    c.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(c.texture, c.a);
            if (c.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(sdl, c.texture, &c.src, &c.dst);
            } else {
                SDL_RenderCopyExF(sdl, c.texture, &c.src, &c.dst, 0.0, nullptr, c.flip);
            }
        }
        // The clip persists on the renderer until changed, so it is lifted here and set again
        // after the next clear.
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderPresent(sdl);
    }
    state.counters["draws"] = static_cast<double>(calls.size());
}

// The rig still builds the whole scene, but it is never stepped or drawn, so only the fixed cost
// of the output size is timed.
void EmptyFrame(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SDL_Renderer* sdl = rig.picture.painter().sdl();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderPresent(sdl);
    }
}

}  // namespace

// The arguments are width and height, read back as range(0) and range(1). The second size has four
// times the pixels of the first, which separates per-pixel cost from per-call cost.
BENCHMARK(EngineFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(EngineFrameOneMoving)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RawSdlFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
