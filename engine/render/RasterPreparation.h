// Pictures that will be drawn soon, so that a back end can rasterise them ahead of time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Orlek::Engine {

/// A process-wide list of sprites to rasterise before they are first drawn. Scenes add to it
/// (the start scene adds the whole art folder while it shows); the renderer takes it each
/// frame and hands it to its worker. Back ends without a worker simply drop it.
class RasterPreparation {
public:
    /// Adds one sprite.
    static void Prepare(std::shared_ptr<const Sprite> sprite);
    /// Adds every SVG picture directly in `folder` (absolute, or under the content folder);
    /// returns how many. Files that cannot be read are skipped silently: drawing reports them.
    static int PrepareFolder(const std::string& folder);
    /// As PrepareFolder, but the pictures named in `later` (as "folder/file.svg") are held back
    /// until PrepareHeldBack(), so that what is drawn first is rasterised first.
    static int PrepareFolder(const std::string& folder, const std::vector<std::string>& later);
    /// Adds the pictures held back by PrepareFolder; returns how many.
    static int PrepareHeldBack();
    /// What was added since the last call.
    static std::vector<std::shared_ptr<const Sprite>> Take();
};

}  // namespace Orlek::Engine
