// The preparation list: guarded, since loading may add to it from any thread.
#include "engine/render/RasterPreparation.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/platform/Application.h"

namespace Orlek::Engine {

namespace {

// Sprites wait in two lists, one ready to be taken and one held back, both kept in function-local
// statics behind a single mutex. Prepare and PrepareFolder fill them, PrepareHeldBack moves the
// second list onto the end of the first, and Take empties the first in one go. The mutex is not
// recursive, so code that already holds the lock must not call Prepare.
std::mutex& Guard() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::shared_ptr<const Sprite>>& Pending() {
    static std::vector<std::shared_ptr<const Sprite>> pending;
    return pending;
}

std::vector<std::shared_ptr<const Sprite>>& HeldBack() {
    static std::vector<std::shared_ptr<const Sprite>> held;
    return held;
}

}  // namespace

void RasterPreparation::Prepare(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) {
        return;
    }
    std::lock_guard lock(Guard());
    Pending().push_back(std::move(sprite));
}

int RasterPreparation::PrepareFolder(const std::string& folder) {
    return PrepareFolder(folder, {});
}

int RasterPreparation::PrepareFolder(const std::string& folder,
                                     const std::vector<std::string>& later) {
    namespace fs = std::filesystem;
    const fs::path dir(Application::ContentPath(folder));
    std::error_code ec;
    std::vector<std::string> files;
    // A folder that cannot be opened sets `ec` instead of throwing, so the loop body never runs
    // and the result is 0.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".svg" && it->is_regular_file(ec)) {
            // Named as the scenes name it, so that both find the same rasters.
            files.push_back(folder + "/" + it->path().filename().string());
        }
    }
    // A fixed order, so that runs rasterise alike.
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const std::string& file : files) {
        std::string error;
        // Passing a string keeps Load's message off stderr.
        auto sprite = Sprite::Load(file, &error);
        if (!sprite) {
            continue;
        }
        ++added;
        // The match is exact, letter case included: for folder "art" and file "a.svg", `later`
        // must hold "art/a.svg".
        if (std::find(later.begin(), later.end(), file) == later.end()) {
            Prepare(std::move(sprite));
        } else {
            // Locked only for the insertion, so other threads are not blocked while files are
            // read.
            std::lock_guard lock(Guard());
            HeldBack().push_back(std::move(sprite));
        }
    }
    return added;
}

int RasterPreparation::PrepareHeldBack() {
    std::lock_guard lock(Guard());
    std::vector<std::shared_ptr<const Sprite>>& held = HeldBack();
    const int added = static_cast<int>(held.size());
    Pending().insert(Pending().end(), held.begin(), held.end());
    held.clear();
    return added;
}

std::vector<std::shared_ptr<const Sprite>> RasterPreparation::Take() {
    std::lock_guard lock(Guard());
    std::vector<std::shared_ptr<const Sprite>> taken;
    // The swap hands over the whole list and leaves an empty one, so each entry is taken once.
    taken.swap(Pending());
    return taken;
}

}  // namespace Orlek::Engine
