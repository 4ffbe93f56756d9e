// Texture cache: SVG through SDL_image's sized loader (here or on the worker), PNG as it is.
#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/backend/sdl/TextureLook.h"
#include "files/BoundedFile.h"

namespace Orlek::Engine {

namespace {

// The length test comes first because size() - 4 would wrap on a shorter path. A mixed-case ending
// such as ".Svg" matches neither spelling, so KeyOf and Load then treat that file as a PNG.
bool IsSvg(const std::string& path) {
    return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".svg") == 0 ||
                                path.compare(path.size() - 4, 4, ".SVG") == 0);
}

// A PNG is decoded at its own size, so its header must promise a size the cache will hold.
bool PngFits(const std::string& bytes) {
    // The signature takes 8 bytes, then the first chunk's length and type take 4 each, which puts
    // the width at byte 16 and the height at byte 20. Hence at least 24 bytes are needed before
    // either may be read.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        return false;
    }
    auto be32 = [&](std::size_t at) {
        uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // PNG stores numbers with the high byte first: 00 00 01 2C gives 1 * 256 + 44 = 300.
            // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended
            // where char is signed and set all the higher bits.
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return v;
    };
    // Both sizes stay unsigned, so a header value with its top bit set is compared as a huge
    // number and refused, where a signed one would turn negative and pass the upper limit.
    const uint32_t w = be32(16);
    const uint32_t h = be32(20);
    return w > 0 && h > 0 && w <= static_cast<uint32_t>(TextureCache::kMaxRasterSide) &&
           h <= static_cast<uint32_t>(TextureCache::kMaxRasterSide);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {
    // SDL fills info when the call returns 0, so the flags are tested last. The result decides
    // whether Upload makes streaming textures and whether GiveBack does anything.
    SDL_RendererInfo info;
    software_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Changes the size in place so that both sides lie between 1 and kMaxRasterSide. Zero and negative
// sizes become 1. A request twice the cap wide and exactly the cap high has factor 0.5 and comes
// out at the cap by half the cap.
void TextureCache::CapRasterSize(int& pixelW, int& pixelH) {
    pixelW = std::max(1, pixelW);
    pixelH = std::max(1, pixelH);
    const int longest = std::max(pixelW, pixelH);
    if (longest > kMaxRasterSide) {
        // Keep the aspect; the picture is drawn scaled up from the capped raster.
        const double factor = static_cast<double>(kMaxRasterSide) / longest;
        // The lower bound of 1 matters for very thin pictures: 1 pixel by three times the cap
        // scales the short side to 0.33, which truncates to 0.
        pixelW = std::clamp(static_cast<int>(pixelW * factor), 1, kMaxRasterSide);
        pixelH = std::clamp(static_cast<int>(pixelH * factor), 1, kMaxRasterSide);
    }
}

// Lookups have to go through here so that sizes above the cap share one entry. SVG sizes are at
// least 1 after capping, so a size of 0 marks a PNG, and Load and Request choose their path by it.
TextureCache::KeyView TextureCache::KeyOf(const Sprite& sprite, int pixelW, int pixelH) {
    // PNG pixels are what they are; one texture serves every size.
    if (!IsSvg(sprite.path())) {
        return {sprite.path(), 0, 0};
    }
    CapRasterSize(pixelW, pixelH);
    return {sprite.path(), pixelW, pixelH};
}

// Returns the texture for this size, loading it on the calling thread if it is not there yet, or
// null when the file cannot be drawn. A path in failed_ is refused at every size, so a broken file
// is not read again on each call.
SDL_Texture* TextureCache::Get(const Sprite& sprite, int pixelW, int pixelH) {
    if (failed_.count(sprite.path()) != 0) {
        return nullptr;
    }
    const KeyView key = KeyOf(sprite, pixelW, pixelH);
    ++clock_;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUse = clock_;
        it->second.lastFrame = frame_;
        // Collect stores a flat picture without a texture. A caller that asks for one anyway gets
        // it made here, under the entry that already exists.
        if (!it->second.texture) {
            MakeTexture(sprite, it->first, it->second);
        }
        return it->second.texture.get();
    }
    // The entry is stored before loading so that it carries the current clock_, which keeps the
    // Evict inside MakeTexture from removing it while the reference is in use.
    Entry& entry = Store(key, nullptr, 0);
    if (!MakeTexture(sprite, key, entry)) {
        // An entry left without a texture would be taken for a flat picture by later lookups, so a
        // failed load removes it again.
        entries_.erase(entries_.find(key));
        return nullptr;
    }
    return entry.texture.get();
}

// Puts a texture, or null for a flat picture, under the key and takes it over from the caller.
// Whatever the entry held before is replaced, and its age starts anew. The pinned, opaque and
// solid values are left for the caller to set.
TextureCache::Entry& TextureCache::Store(const KeyView& key, SDL_Texture* texture, size_t bytes) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.try_emplace(Owned(key)).first;
    }
    Entry& entry = found->second;
    if (entry.texture) {
        // The entry's bytes also count its mirrored copies and its read-back pixels, so this one
        // subtraction covers everything released below.
        bytes_ -= entry.bytes;
    }
    for (auto& copy : entry.flipped) {
        copy = {};
    }
    entry.pixels.reset();
    entry.texture.reset(texture);
    entry.bytes = bytes;
    entry.lastUse = clock_;
    entry.lastFrame = frame_;
    entry.firstFrame = frame_;
    bytes_ += bytes;
    // An entry last drawn in frame 10 with 3 idle frames is still kept in frame 13 and due in
    // frame 14, which is 10 + 3 + 1. Taking the minimum keeps an earlier date set for another
    // entry.
    nextDrop_ = std::min(nextDrop_, frame_ + IdleFrames() + 1);
    return entry;
}

// May be called again without effect. Until it has been called, Request loads on the calling
// thread.
void TextureCache::EnableBackground() {
    if (!worker_) {
        worker_ = std::make_unique<BackgroundRasteriser>();
    }
}

// Unlike Get, this does not load a size that has no entry. Null then means that the caller has to
// ask for it or draw something else. A found entry counts as used in this frame.
SDL_Texture* TextureCache::Find(const Sprite& sprite, int pixelW, int pixelH) {
    auto it = entries_.find(KeyOf(sprite, pixelW, pixelH));
    if (it == entries_.end()) {
        return nullptr;
    }
    it->second.lastUse = ++clock_;
    it->second.lastFrame = frame_;
    if (!it->second.texture) {
        MakeTexture(sprite, it->first, it->second);
    }
    return it->second.texture.get();
}

// Loads the picture into an entry that has no texture yet. It adds to bytes_ without subtracting
// anything, so calling it on a filled entry would count that one twice. The caller must have set
// lastUse to the current clock_, or the Evict below could remove the entry.
bool TextureCache::MakeTexture(const Sprite& sprite, const KeyView& key, Entry& entry) {
    size_t bytes = 0;
    bool opaque = false;
    SDL_Rect solid{};
    SDL_Texture* texture = Load(sprite, std::get<1>(key), std::get<2>(key), bytes, opaque, solid);
    if (texture == nullptr) {
        failed_.insert(sprite.path());
        return false;
    }
    entry.texture.reset(texture);
    entry.bytes = bytes;
    entry.opaque = opaque;
    entry.solid = solid;
    // The frame count that Pixels waits for starts with the texture, not with the entry, which may
    // have stood without one for a long time.
    entry.firstFrame = frame_;
    bytes_ += bytes;
    Evict();
    return true;
}

// Colours are kept by path, not by size, and dropping a raster does not remove them. They are
// known once Load or Collect has seen the picture as an SVG raster. On false, colour is left as it
// was.
bool TextureCache::FlatColour(const Sprite& sprite, SDL_Color& colour) const {
    const auto it = flat_.find(sprite.path());
    if (it == flat_.end()) {
        return false;
    }
    colour = it->second;
    return true;
}

// Keeps an entry from going idle when its picture stays on screen without being drawn again. A
// size that is not cached is ignored, not loaded.
void TextureCache::Touch(const Sprite& sprite, int pixelW, int pixelH) {
    if (auto it = entries_.find(KeyOf(sprite, pixelW, pixelH)); it != entries_.end()) {
        it->second.lastUse = ++clock_;
        it->second.lastFrame = frame_;
    }
}

void TextureCache::DropLarge(const std::string& path) {
    // Entries are sorted by path and then by size, and no size is below 0, so this finds the first
    // raster of the path and the loop ends at the next path.
    for (auto it = entries_.lower_bound(KeyView{path, 0, 0});
         it != entries_.end() && std::get<0>(it->first) == path;) {
        const Entry& entry = it->second;
        if (entry.pinned || entry.bytes < kLargeBytes) {
            ++it;
            continue;
        }
        bytes_ -= entry.bytes;
        // Has to come before the erase, since GiveBack works on the texture's own pixels and the
        // erase destroys the texture.
        GiveBack(entry);
        it = entries_.erase(it);
    }
}

// Meant for an entry that is about to be erased, as both callers do right after it. Entries that
// do not qualify are passed over silently.
void TextureCache::GiveBack(const Entry& entry) const {
    // Only the software renderer's streaming textures hold their pixels where a lock shows them.
    int access = 0;
    int w = 0;
    int h = 0;
    if (!software_ || !entry.texture || entry.bytes < HeapTrim::kGiveBackBytes ||
        SDL_QueryTexture(entry.texture.get(), nullptr, &access, &w, &h) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING) {
        return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(entry.texture.get(), nullptr, &pixels, &pitch) == 0) {
        // The length is pitch times height, not width times 4 times height, because rows may be
        // padded.
        HeapTrim::GiveBack(pixels, static_cast<size_t>(pitch) * static_cast<size_t>(h));
        SDL_UnlockTexture(entry.texture.get());
    }
}

// Asks for a raster ahead of its drawing. The checks run from cheapest to dearest: failed, already
// cached, already queued, then made here or handed to the worker. A size is thus submitted once,
// however often it is requested before it arrives.
void TextureCache::Request(const Sprite& sprite, int pixelW, int pixelH, bool urgent, bool pinned) {
    if (failed_.count(sprite.path()) != 0) {
        return;
    }
    const KeyView key = KeyOf(sprite, pixelW, pixelH);
    if (auto it = entries_.find(key); it != entries_.end()) {
        // A pin is only ever added here: a later request without one does not take it away.
        it->second.pinned = it->second.pinned || pinned;
        return;
    }
    if (auto it = queued_.find(key); it != queued_.end()) {
        it->second = it->second || pinned;
        return;
    }
    // A key width of 0 is a PNG, which is loaded here at once even when there is a worker.
    if (!worker_ || std::get<1>(key) == 0) {
        if (Get(sprite, pixelW, pixelH) != nullptr && pinned) {
            entries_.find(key)->second.pinned = true;
        }
        return;
    }
    // The pin waits in queued_ with the key, because there is no entry to carry it until Collect
    // stores the raster.
    queued_.emplace(Owned(key), pinned);
    worker_->Submit(sprite.path(), std::get<1>(key), std::get<2>(key), urgent);
}

SDL_Texture* TextureCache::Nearest(const Sprite& sprite, int pixelW, int pixelH) {
    int w = 0;
    int h = 0;
    return Nearest(sprite, pixelW, pixelH, w, h);
}

SDL_Texture* TextureCache::Nearest(const Sprite& sprite, int pixelW, int pixelH, int& foundW,
                                   int& foundH) {
    const KeyView key = KeyOf(sprite, pixelW, pixelH);
    // Areas are 64-bit so that the product of two large sides cannot overflow an int.
    const long long wanted = static_cast<long long>(std::get<1>(key)) * std::get<2>(key);
    Entry* best = nullptr;
    long long bestArea = 0;
    for (auto it = entries_.lower_bound(KeyView{sprite.path(), 0, 0});
         it != entries_.end() && std::get<0>(it->first) == sprite.path(); ++it) {
        if (!it->second.texture) {
            continue;  // a flat picture's, drawn as a fill
        }
        const long long area =
            static_cast<long long>(std::get<1>(it->first)) * std::get<2>(it->first);
        // Wanted 100x100 is an area of 10000. With 50x50, 120x120 and 200x200 cached, 2500 is
        // taken first, then 14400 because the best was too small, and 40000 is refused because
        // 14400 already suffices.
        const bool better =
            best == nullptr ||
            (bestArea < wanted ? area > bestArea : area >= wanted && area < bestArea);
        if (better) {
            best = &it->second;
            bestArea = area;
            foundW = std::get<1>(it->first);
            foundH = std::get<2>(it->first);
        }
    }
    if (best == nullptr) {
        return nullptr;
    }
    best->lastUse = ++clock_;
    best->lastFrame = frame_;
    return best->texture.get();
}

// Turns finished rasters into textures and returns how many entries were stored, flat ones
// included. Textures are made here and not by the worker because SDL's renderer must not be used
// from another thread. maxBytes is handed to the worker to limit how much one call takes.
int TextureCache::Collect(size_t maxBytes) {
    if (!worker_ || queued_.empty()) {
        return 0;
    }
    int made = 0;
    for (BackgroundRasteriser::Done& done : worker_->Take(maxBytes)) {
        const KeyView key{done.path, done.w, done.h};
        const auto queued = queued_.find(key);
        // Read before the key leaves queued_, since Request may have added a pin while the raster
        // was being made.
        const bool pinned = queued != queued_.end() && queued->second;
        if (queued != queued_.end()) {
            queued_.erase(queued);
        }
        // A finished job brings either a surface or runs, and one with neither has failed. The
        // insert succeeds once for a path, so further sizes of the same file fail without another
        // message.
        if (!done.surface && done.runs.empty()) {
            if (failed_.insert(done.path).second) {
                std::fprintf(stderr, "art file '%s': cannot be drawn: %s\n", done.path.c_str(),
                             done.error.c_str());
            }
            continue;
        }
        ++loads_;
        // Sizes of a flat picture the worker took off its queue unmade.
        for (const auto& [w, h] : done.dropped) {
            // Nothing will arrive for these sizes any more. Left in queued_, they would make
            // Request treat them as on their way.
            if (const auto dropped = queued_.find(KeyView{done.path, w, h});
                dropped != queued_.end()) {
                queued_.erase(dropped);
            }
        }
        if (done.flat) {
            // Drawn as a fill from now on: a dimming layer's full-screen raster would cost a
            // texture of many MiB made on the frame path, for nothing.
            flat_[done.path] = done.colour;
            // The entry has no texture and no bytes, but its presence stops Request from
            // submitting the size again.
            Store(key, nullptr, 0).pinned = pinned;
            ++made;
            continue;
        }
        size_t bytes = 0;
        SDL_Texture* texture = done.runs.empty() ? Upload(done.path, done.surface.get(), bytes)
                                                 : Upload(done.path, done.runs, bytes);
        // The texture has its own copy: the raster goes at once, not with the whole batch.
        done.surface.reset();
        if (texture == nullptr) {
            failed_.insert(done.path);
            continue;
        }
        // Store does not advance clock_, so all entries of this batch carry its current value and
        // the Evict after the loop stops before them.
        Entry& entry = Store(key, texture, bytes);
        entry.pinned = pinned;
        entry.opaque = done.opaque;
        entry.solid = done.solid;
        ++made;
    }
    Evict();
    return made;
}

// Blocks until everything queued has been collected or given up. One round usually suffices, as
// Collect is called with the largest possible size_t and so without a real limit.
void TextureCache::Flush() {
    if (!worker_) {
        return;
    }
    while (!queued_.empty()) {
        worker_->WaitIdle();
        const size_t before = queued_.size();
        Collect(~size_t{0});
        if (queued_.size() == before) {
            // The idle worker holds nothing for what is left: waiting on would never end.
            // Those sizes are asked for again when they are drawn.
            queued_.clear();
        }
    }
}

void TextureCache::HoldWorker(bool held) {
    if (worker_) {
        worker_->Hold(held);
    }
}

uint64_t TextureCache::IdleFrames() const {
    // With 0 idle frames a picture drawn in frame 9 would be dropped at the start of frame 10,
    // before it could be drawn again. A negative setting would become a huge number in the cast.
    return static_cast<uint64_t>(std::max(idleFrames_, 1));
}

void TextureCache::BeginFrame() {
    ++frame_;
    // Every frame that one may be due, so that the rasters of a popup that closed are gone
    // before the next opens; a scene drawing the same pictures frame after frame walks the
    // cache once in a while.
    if (frame_ < nextDrop_) {
        return;
    }
    const uint64_t idle = IdleFrames();
    // If no unpinned entry is left, this value stays and the cache is not walked again until Store
    // brings the date forward.
    uint64_t next = std::numeric_limits<uint64_t>::max();
    std::erase_if(entries_, [&](auto& e) {
        // With 60 idle frames, an entry last drawn in frame 100 stays through frame 160 and goes
        // in frame 161. The date computed below is that same frame, so the next walk comes neither
        // too early nor too late.
        const bool drop = !e.second.pinned && e.second.lastFrame + idle < frame_;
        if (drop) {
            bytes_ -= e.second.bytes;
            GiveBack(e.second);
        } else if (!e.second.pinned) {
            next = std::min(next, e.second.lastFrame + idle + 1);
        }
        return drop;
    });
    nextDrop_ = next;
}

// Reads and decodes a picture on the calling thread: an SVG raster when pixelW is above 0, a PNG
// at its own size otherwise. Failures are reported on stderr and return null, and MakeTexture then
// marks the path as failed.
SDL_Texture* TextureCache::Load(const Sprite& sprite, int pixelW, int pixelH, size_t& bytes,
                                bool& opaque, SDL_Rect& solid) {
    BackgroundRasteriser::Surface surface;
    if (pixelW > 0) {
        std::string error;
        surface = BackgroundRasteriser::Rasterise(sprite.path(), pixelW, pixelH, error);
        if (!surface) {
            std::fprintf(stderr, "art file '%s': cannot be drawn: %s\n",
                         Files::PrintableText(sprite.path()).c_str(), error.c_str());
            return nullptr;
        }
    } else {
        std::string bytesRead;
        try {
            bytesRead = Files::ReadBoundedFile(sprite.path(), Files::kMaxPictureBytes);
        } catch (const Files::FileReadError& error) {
            std::fprintf(stderr, "art file %s\n", error.what());
            return nullptr;
        }
        const std::string shownPath = Files::PrintableText(sprite.path());
        // Checked on the header before decoding, so an oversized picture is refused before memory
        // for its pixels is needed.
        if (!PngFits(bytesRead)) {
            std::fprintf(stderr,
                         "art file '%s': cannot be drawn: not a PNG of at most %dx%d pixels\n",
                         shownPath.c_str(), kMaxRasterSide, kMaxRasterSide);
            return nullptr;
        }
        // The stream reads bytesRead in place, so that string has to outlive the decoding. The 0
        // passed to IMG_LoadTyped_RW leaves the stream open, which is why it is closed here.
        if (SDL_RWops* rw =
                SDL_RWFromConstMem(bytesRead.data(), static_cast<int>(bytesRead.size()))) {
            surface.reset(IMG_LoadTyped_RW(rw, 0, "PNG"));
            SDL_RWclose(rw);
        }
        if (!surface) {
            std::fprintf(stderr, "art file '%s': cannot be drawn: %s\n", shownPath.c_str(),
                         IMG_GetError());
            return nullptr;
        }
    }
    ++loads_;
    // Only SVG rasters are entered as flat; a PNG of a single colour is still drawn as a texture.
    if (SDL_Color colour; pixelW > 0 && BackgroundRasteriser::FlatColour(surface.get(), colour)) {
        flat_[sprite.path()] = colour;
    }
    opaque = BackgroundRasteriser::Opaque(surface.get());
    solid = BackgroundRasteriser::Solid(surface.get());
    return Upload(sprite.path(), surface.get(), bytes);
}

SDL_Texture* TextureCache::Upload(const std::string& path, SDL_Surface* surface, size_t& bytes) {
    // The software renderer's streaming texture is a picture in memory like a static one, but
    // its pixels can be read where they are (a scaled draw stretches them a band at a time).
    SDL_Texture* texture = nullptr;
    const Uint32 format = surface->format->format;
    // A surface that must be locked, such as an RLE one, does not offer its pixels for a plain
    // copy. For the two listed formats the texture takes the surface's own format, so the update
    // needs no conversion. Everything else, and any failure here, goes through
    // SDL_CreateTextureFromSurface.
    if (software_ && !SDL_MUSTLOCK(surface) &&
        (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_ARGB8888)) {
        texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w,
                                    surface->h);
        if (texture != nullptr &&
            SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (texture == nullptr) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
    }
    if (texture == nullptr) {
        std::fprintf(stderr, "art file '%s': no texture: %s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4u;
    return texture;
}

// With the software renderer the runs are written straight into the locked texture. If that cannot
// be made or locked, or with another renderer, they are filled into a temporary surface, which the
// other Upload turns into a texture.
SDL_Texture* TextureCache::Upload(const std::string& path, const BackgroundRasteriser::Runs& runs,
                                  size_t& bytes) {
    if (software_) {
        // Filled where it is: the texture is the only whole copy of the pixels.
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, runs.format, SDL_TEXTUREACCESS_STREAMING, runs.w, runs.h);
        void* pixels = nullptr;
        int pitch = 0;
        if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            runs.Fill(pixels, pitch);
            SDL_UnlockTexture(texture);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            bytes = static_cast<size_t>(runs.w) * static_cast<size_t>(runs.h) * 4u;
            return texture;
        }
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    BackgroundRasteriser::Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, runs.w, runs.h, 32, runs.format));
    if (!surface) {
        std::fprintf(stderr, "art file '%s': no texture: %s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    runs.Fill(surface->pixels, surface->pitch);
    return Upload(path, surface.get(), bytes);
}

SDL_Texture* TextureCache::Flipped(const Sprite& sprite, SDL_Texture* texture, int flip, int w,
                                   int h, bool drawnWhole) {
    // Horizontal is 1, vertical 2 and both 3, giving the indices 0, 1 and 2 into the mirrored
    // copies. No flip gives -1 and returns null, as there is nothing to mirror.
    const int index = (flip & (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)) - 1;
    Entry* entry = index < 0 || w <= 0 || h <= 0 ? nullptr : EntryOf(sprite, texture);
    if (entry == nullptr) {
        return nullptr;
    }
    // SDL flips a whole raster drawn at its size as it is (a 32-bit picture with alpha), and
    // stretches anything else into ARGB8888 first; the blend onto the output then rounds as
    // that format's blitter does.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    int tw = 0;
    int th = 0;
    if (Uint32 own = 0; drawnWhole && SDL_QueryTexture(texture, &own, nullptr, &tw, &th) == 0 &&
                        tw == w && th == h && SDL_BITSPERPIXEL(own) == 32 &&
                        SDL_PIXELLAYOUT(own) == SDL_PACKEDLAYOUT_8888 &&
                        SDL_ISPIXELFORMAT_ALPHA(own)) {
        format = own;
    }
    Entry::Mirror& copy = entry->flipped[index];
    if (copy.texture && copy.w == w && copy.h == h && copy.format == format) {
        return copy.texture.get();
    }
    // A copy is made when the same size is asked for twice in a row: the first call for 40x60
    // notes the size and returns null, the second makes it. A picture that changes size with each
    // draw therefore builds no copies.
    const bool askedBefore = copy.askedW == w && copy.askedH == h;
    copy.askedW = w;
    copy.askedH = h;
    if (!askedBefore) {
        return nullptr;
    }
    // Counted with the raster it mirrors, so eviction and the budget see both.
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4u;
    // The old copy's bytes go before the new one is made, and the new ones are added only if that
    // worked. After a failure the texture is null, so the next call subtracts nothing twice.
    if (copy.texture) {
        const size_t old = static_cast<size_t>(copy.w) * static_cast<size_t>(copy.h) * 4u;
        entry->bytes -= old;
        bytes_ -= old;
    }
    copy.texture.reset(MakeFlipped(texture, flip, w, h, format));
    copy.w = w;
    copy.h = h;
    copy.format = format;
    if (copy.texture) {
        entry->bytes += bytes;
        bytes_ += bytes;
    }
    return copy.texture.get();
}

TextureCache::Entry* TextureCache::EntryOf(const Sprite& sprite, SDL_Texture* texture) {
    // Flat pictures have entries with a null texture, so a null argument would match one of them
    // below.
    if (texture == nullptr) {
        return nullptr;
    }
    // By the texture, among the file's rasters: one may come out a pixel off the size it was
    // asked for (and is kept under that size).
    for (auto it = entries_.lower_bound(KeyView{sprite.path(), 0, 0});
         it != entries_.end() && std::get<0>(it->first) == sprite.path(); ++it) {
        if (it->second.texture.get() == texture) {
            return &it->second;
        }
    }
    return nullptr;
}

// Returns the raster's ARGB8888 pixels in memory, read back once and then kept with the entry, or
// null when there are none yet. While a render target is set, existing pixels are still returned
// but none are made, since reading back needs the target.
const RasterPixels* TextureCache::Pixels(const Sprite& sprite, SDL_Texture* texture) {
    Entry* entry = EntryOf(sprite, texture);
    if (entry == nullptr) {
        return nullptr;
    }
    if (entry->pixels || DrawingIntoTarget()) {
        return entry->pixels.get();
    }
    // A raster of a size on the move (a character growing in) is drawn for a frame or two:
    // a copy of its pixels would cost more memory than it saves time.
    if (frame_ < entry->firstFrame + kPixelsAfterFrames) {
        return nullptr;
    }
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (pixels == nullptr) {
        return nullptr;
    }
    auto kept = std::make_unique<RasterPixels>(pixels);
    std::unique_ptr<SDL_Texture, TextureDeleter> target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target || !ReadBack(texture, target.get(), w, h, pixels->pixels, pixels->pitch)) {
        return nullptr;
    }
    // Computed after the read-back, because it looks at the finished pixels.
    kept->ink = InkRows::Of(pixels);
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4u;
    entry->bytes += bytes;
    bytes_ += bytes;
    entry->pixels = std::move(kept);
    // A tinted or faded mirror image is blended from these pixels from now on: its mirrored
    // copies go (one drawn plain is made again when asked for twice).
    for (Entry::Mirror& copy : entry->flipped) {
        if (copy.texture) {
            const size_t copied = static_cast<size_t>(copy.w) * static_cast<size_t>(copy.h) * 4u;
            entry->bytes -= copied;
            bytes_ -= copied;
        }
        // Clears the remembered sizes too, so a later Flipped starts again with its first request.
        copy = {};
    }
    return entry->pixels.get();
}

// Mirrors in place. The pitch counts pixels, not bytes, because it is added to a Uint32 pointer;
// MakeFlipped therefore passes w here but w * 4 to SDL.
void TextureCache::Mirror(Uint32* pixels, int pitch, int w, int h, int flip) {
    const auto row = [&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; };
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        for (int y = 0; y < h; ++y) {
            std::reverse(row(y), row(y) + w);
        }
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        // Going to half the height swaps each pair once; the full height would swap them back.
        // With 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
        for (int y = 0; y < h / 2; ++y) {
            std::swap_ranges(row(y), row(y) + w, row(h - 1 - y));
        }
    }
}

// Looks the raster up by the texture's real size and then compares the texture itself. One that
// came out a pixel off its key is not found and counts as not opaque, which costs a blend but does
// not spoil the picture.
bool TextureCache::Opaque(const Sprite& sprite, SDL_Texture* texture) const {
    int w = 0;
    int h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        return false;
    }
    const auto it = entries_.find(KeyOf(sprite, w, h));
    return it != entries_.end() && it->second.texture.get() == texture && it->second.opaque;
}

SDL_Rect TextureCache::Solid(const Sprite& sprite, int pixelW, int pixelH) const {
    const auto it = entries_.find(KeyOf(sprite, pixelW, pixelH));
    int w = 0;
    int h = 0;
    // A PNG at its own size, or a raster capped below the size asked for, is not that raster.
    if (it == entries_.end() ||
        SDL_QueryTexture(it->second.texture.get(), nullptr, nullptr, &w, &h) != 0 || w != pixelW ||
        h != pixelH) {
        return {0, 0, 0, 0};
    }
    return it->second.solid;
}

// The new texture serves twice: first as the target into which ReadBack stretches the raster, then
// as the holder of the mirrored pixels. The format must have 4 bytes per pixel to suit the buffer.
// The caller owns the result.
SDL_Texture* TextureCache::MakeFlipped(SDL_Texture* texture, int flip, int w, int h,
                                       Uint32 format) const {
    if (DrawingIntoTarget()) {
        return nullptr;
    }
    std::unique_ptr<SDL_Texture, TextureDeleter> copy(
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!copy) {
        return nullptr;
    }
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    const int pitch = w * 4;
    // Stretched as SDL stretches before it flips (the same blit), then mirrored.
    if (!ReadBack(texture, copy.get(), w, h, pixels.data(), pitch)) {
        return nullptr;
    }
    Mirror(pixels.data(), w, w, h, flip);
    if (SDL_UpdateTexture(copy.get(), nullptr, pixels.data(), pitch) != 0) {
        return nullptr;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(copy.get(), blend);
    return copy.release();
}

bool TextureCache::DrawingIntoTarget() const {
    // Switching targets while drawing into one (a composed picture) would lose its clip.
    return SDL_GetRenderTarget(renderer_) != nullptr;
}

// Draws the texture over the whole target and reads the result in the target's format. No other
// render target may be set, as the renderer is left on its default one; both callers check
// DrawingIntoTarget first.
bool TextureCache::ReadBack(SDL_Texture* texture, SDL_Texture* target, int w, int h, void* pixels,
                            int pitch) const {
    // The raster's pixels copied unblended and unmodulated, then read back.
    const TextureLook look = TextureLook::Of(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scale);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const SDL_Rect whole{0, 0, w, h};
    Uint32 format = 0;
    bool ok = SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr) == 0;
    // Each step runs only if those before it worked, while the restoring lines below run in either
    // case, so a failure does not leave the texture or the renderer changed.
    ok = ok && SDL_SetRenderTarget(renderer_, target) == 0;
    ok = ok && SDL_RenderCopy(renderer_, texture, nullptr, &whole) == 0;
    ok = ok && SDL_RenderReadPixels(renderer_, nullptr, format, pixels, pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    look.ApplyTo(texture);
    SDL_SetTextureScaleMode(texture, scale);
    return ok;
}

// Removes the least recently used entries until the budget is met. One entry may stay even if it
// alone exceeds the budget.
void TextureCache::Evict() {
    while (bytes_ > budget_ && entries_.size() > 1) {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) {
                oldest = it;
            }
        }
        // The oldest entry carrying the current clock_ means that all the others do too. With last
        // uses 3, 7 and 9 at clock 9, the first two can go and the third stays, so the texture
        // just made or returned is not destroyed.
        if (oldest->second.lastUse == clock_) {
            return;
        }
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

}  // namespace Orlek::Engine
