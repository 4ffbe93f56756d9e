// Named sorting layers for world renderers: later layers draw on top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orlek::Engine {

/// The project's sorting layers, bottom to top; "Default" is always present.
class SortingLayers {
public:
    /// Replaces the layer list (bottom first); "Default" is added at the bottom if missing.
    static void Define(std::vector<std::string> names);
    /// The layer's place from the bottom; unknown names sort as "Default".
    static int Order(std::string_view name);
    /// The layers, bottom first.
    static const std::vector<std::string>& names();
};

}  // namespace Orlek::Engine
