// The keep of whole-output blocks in front of SDL's allocator.
#include "engine/backend/sdl/BlockRecycler.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace Orlek::Engine {

namespace {

// SDL's aligned allocation of a surface's pixels asks for the pixels and a little more.
constexpr size_t kSlack = 256;

struct Block {
    void* at = nullptr;
    size_t size = 0;
    int frames = 0;  ///< frames kept unused
};

struct State {
    std::mutex mutex;
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
    std::atomic<size_t> whole = 0;  ///< read by every allocation, from any thread
    std::vector<Block> live;        ///< blocks of the whole size handed out
    std::vector<Block> kept;        ///< ... freed and kept for the next request
    size_t reused = 0;
    size_t made = 0;
    bool installed = false;
};

// Never destroyed: SDL may free memory after static objects are gone.
State& TheState() {
    static State* state = new State;
    return *state;
}

bool IsWhole(const State& s, size_t size) {
    const size_t whole = s.whole.load(std::memory_order_relaxed);
    return whole > 0 && size >= whole && size < whole + kSlack;
}

// A kept block of `size` bytes, taken out of the keep (null when there is none).
void* TakeKept(State& s, size_t size) {
    std::lock_guard lock(s.mutex);
    const auto it = std::find_if(s.kept.begin(), s.kept.end(),
                                 [size](const Block& b) { return b.size == size; });
    if (it == s.kept.end()) {
        return nullptr;
    }
    Block block = *it;
    s.kept.erase(it);
    block.frames = 0;
    s.live.push_back(block);
    ++s.reused;
    return block.at;
}

void Record(State& s, void* at, size_t size, bool fresh) {
    if (at == nullptr) {
        return;
    }
    std::lock_guard lock(s.mutex);
    s.live.push_back(Block{at, size, 0});
    s.made += fresh ? 1 : 0;
}

// Takes `at` off the live list: its size, or 0 when it is not one of them.
size_t Forget(State& s, void* at) {
    const auto it =
        std::find_if(s.live.begin(), s.live.end(), [at](const Block& b) { return b.at == at; });
    if (it == s.live.end()) {
        return 0;
    }
    const size_t size = it->size;
    s.live.erase(it);
    return size;
}

void* SDLCALL Malloc(size_t size) {
    State& s = TheState();
    if (!IsWhole(s, size)) {
        return s.malloc(size);
    }
    if (void* at = TakeKept(s, size)) {
        return at;
    }
    void* at = s.malloc(size);
    Record(s, at, size, true);
    return at;
}

void* SDLCALL Calloc(size_t count, size_t size) {
    State& s = TheState();
    if (size == 0 || count > static_cast<size_t>(-1) / size || !IsWhole(s, count * size)) {
        return s.calloc(count, size);
    }
    if (void* at = TakeKept(s, count * size)) {
        std::memset(at, 0, count * size);
        return at;
    }
    void* at = s.calloc(count, size);
    Record(s, at, count * size, true);
    return at;
}

void* SDLCALL Realloc(void* at, size_t size) {
    State& s = TheState();
    if (at == nullptr) {
        return Malloc(size);
    }
    size_t had = 0;
    {
        std::lock_guard lock(s.mutex);
        had = Forget(s, at);
    }
    void* moved = s.realloc(at, size);
    if (moved == nullptr) {
        Record(s, had > 0 ? at : nullptr, had, false);  // the old block stands
    } else if (IsWhole(s, size)) {
        Record(s, moved, size, moved != at || had == 0);
    }
    return moved;
}

void SDLCALL Free(void* at) {
    if (at == nullptr) {
        return;
    }
    State& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        const size_t size = Forget(s, at);
        if (size > 0 && IsWhole(s, size) && s.kept.size() < BlockRecycler::kBlocks) {
            s.kept.push_back(Block{at, size, 0});
            return;
        }
    }
    s.free(at);
}

// Frees the kept blocks `expired` says so of, outside the lock.
template <class Expired>
void FreeKept(Expired expired) {
    State& s = TheState();
    std::vector<void*> freed;
    {
        std::lock_guard lock(s.mutex);
        for (Block& block : s.kept) {
            if (expired(block)) {
                freed.push_back(block.at);
                block.at = nullptr;
            }
        }
        std::erase_if(s.kept, [](const Block& b) { return b.at == nullptr; });
    }
    for (void* at : freed) {
        s.free(at);
    }
}

}  // namespace

void BlockRecycler::Install() {
    State& s = TheState();
    if (s.installed) {
        return;
    }
    s.installed = true;
    SDL_GetMemoryFunctions(&s.malloc, &s.calloc, &s.realloc, &s.free);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

void BlockRecycler::SetWholeBytes(size_t bytes) {
    State& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        if (s.whole == bytes) {
            return;
        }
        s.whole = bytes;
    }
    FreeKept([](const Block&) { return true; });
}

void BlockRecycler::Frame() {
    FreeKept([](Block& block) { return ++block.frames > kFrames; });
}

void BlockRecycler::Release() {
    FreeKept([](const Block&) { return true; });
}

size_t BlockRecycler::kept() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.kept.size();
}

size_t BlockRecycler::reused() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.reused;
}

size_t BlockRecycler::made() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.made;
}

}  // namespace Orlek::Engine
