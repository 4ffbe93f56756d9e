// Texture cache: SVG through SDL_image's sized loader, PNG as it is.
#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace Orlek::Engine {

namespace {

bool IsSvg(const std::string& path) {
    return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".svg") == 0 ||
                                path.compare(path.size() - 4, 4, ".SVG") == 0);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {}

SDL_Texture* TextureCache::Get(const Sprite& sprite, int pixelW, int pixelH) {
    if (failed_.count(sprite.path()) != 0) {
        return nullptr;
    }
    pixelW = std::max(1, pixelW);
    pixelH = std::max(1, pixelH);
    // PNG pixels are what they are; one texture serves every size.
    if (!IsSvg(sprite.path())) {
        pixelW = 0;
        pixelH = 0;
    }
    const Key key{sprite.path(), pixelW, pixelH};
    ++clock_;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUse = clock_;
        return it->second.texture.get();
    }
    size_t bytes = 0;
    SDL_Texture* texture = Load(sprite, pixelW, pixelH, bytes);
    if (texture == nullptr) {
        failed_.insert(sprite.path());
        return nullptr;
    }
    Entry& entry = entries_[key];
    entry.texture.reset(texture);
    entry.bytes = bytes;
    entry.lastUse = clock_;
    bytes_ += bytes;
    Evict();
    return texture;
}

SDL_Texture* TextureCache::Load(const Sprite& sprite, int pixelW, int pixelH, size_t& bytes) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    if (pixelW > 0) {
        std::ifstream in(sprite.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        const std::string text = content.str();
        // SDL_image leaks on input that is not SVG at all, so such files never reach it.
        if (!in || text.find("<svg") == std::string::npos) {
            std::fprintf(stderr, "art file '%s': cannot be drawn: not an SVG picture\n",
                         sprite.path().c_str());
            return nullptr;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        if (rw != nullptr) {
            surface.reset(IMG_LoadSizedSVG_RW(rw, pixelW, pixelH));
            SDL_RWclose(rw);
        }
    } else {
        surface.reset(IMG_Load(sprite.path().c_str()));
    }
    if (!surface) {
        std::fprintf(stderr, "art file '%s': cannot be drawn: %s\n", sprite.path().c_str(),
                     IMG_GetError());
        return nullptr;
    }
    ++loads_;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (texture == nullptr) {
        std::fprintf(stderr, "art file '%s': no texture: %s\n", sprite.path().c_str(),
                     SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4u;
    return texture;
}

void TextureCache::Evict() {
    while (bytes_ > budget_ && entries_.size() > 1) {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) {
                oldest = it;
            }
        }
        if (oldest->second.lastUse == clock_) {
            return;
        }
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

}  // namespace Orlek::Engine
