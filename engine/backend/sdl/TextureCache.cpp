// Texture cache: SVG through SDL_image's sized loader, PNG as it is.
#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/files/BoundedFile.h"

namespace Orlek::Engine {

namespace {

bool IsSvg(const std::string& path) {
    return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".svg") == 0 ||
                                path.compare(path.size() - 4, 4, ".SVG") == 0);
}

// A PNG is decoded at its own size, so its header must promise a size the cache will hold.
bool PngFits(const std::string& bytes) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        return false;
    }
    auto be32 = [&](std::size_t at) {
        uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return v;
    };
    const uint32_t w = be32(16);
    const uint32_t h = be32(20);
    return w > 0 && h > 0 && w <= static_cast<uint32_t>(TextureCache::kMaxRasterSide) &&
           h <= static_cast<uint32_t>(TextureCache::kMaxRasterSide);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {}

void TextureCache::CapRasterSize(int& pixelW, int& pixelH) {
    pixelW = std::max(1, pixelW);
    pixelH = std::max(1, pixelH);
    const int longest = std::max(pixelW, pixelH);
    if (longest > kMaxRasterSide) {
        // Keep the aspect; the picture is drawn scaled up from the capped raster.
        const double factor = static_cast<double>(kMaxRasterSide) / longest;
        pixelW = std::clamp(static_cast<int>(pixelW * factor), 1, kMaxRasterSide);
        pixelH = std::clamp(static_cast<int>(pixelH * factor), 1, kMaxRasterSide);
    }
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, int pixelW, int pixelH) {
    if (failed_.count(sprite.path()) != 0) {
        return nullptr;
    }
    CapRasterSize(pixelW, pixelH);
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
    std::string bytesRead;
    try {
        bytesRead = Files::ReadBoundedFile(sprite.path(), Files::kMaxPictureBytes);
    } catch (const Files::FileReadError& error) {
        std::fprintf(stderr, "art file %s\n", error.what());
        return nullptr;
    }
    const std::string shownPath = Files::PrintableText(sprite.path());
    if (pixelW > 0) {
        // SDL_image leaks on input that is not SVG at all, so such files never reach it.
        if (bytesRead.find("<svg") == std::string::npos) {
            std::fprintf(stderr, "art file '%s': cannot be drawn: not an SVG picture\n",
                         shownPath.c_str());
            return nullptr;
        }
    } else if (!PngFits(bytesRead)) {
        std::fprintf(stderr, "art file '%s': cannot be drawn: not a PNG of at most %dx%d pixels\n",
                     shownPath.c_str(), kMaxRasterSide, kMaxRasterSide);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytesRead.data(), static_cast<int>(bytesRead.size()));
    if (rw != nullptr) {
        surface.reset(pixelW > 0 ? IMG_LoadSizedSVG_RW(rw, pixelW, pixelH)
                                 : IMG_LoadTyped_RW(rw, 0, "PNG"));
        SDL_RWclose(rw);
    }
    if (!surface) {
        std::fprintf(stderr, "art file '%s': cannot be drawn: %s\n", shownPath.c_str(),
                     IMG_GetError());
        return nullptr;
    }
    ++loads_;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (texture == nullptr) {
        std::fprintf(stderr, "art file '%s': no texture: %s\n", shownPath.c_str(), SDL_GetError());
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
