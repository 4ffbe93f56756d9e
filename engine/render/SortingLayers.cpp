// Sorting layer registry.
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace Orlek::Engine {

namespace {

// One process-wide list holds the layer names, and a name's index in it is its sort order. Define
// replaces the whole list, and Order searches it without a lock.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = {"Default"};
    return layers;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        names.insert(names.begin(), "Default");
    }
    Layers() = std::move(names);
}

int SortingLayers::Order(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) {
        // Define keeps this entry present, though not always first: with {"Back", "Default"} an
        // unknown name gives 1.
        it = std::find(layers.begin(), layers.end(), "Default");
    }
    return static_cast<int>(it - layers.begin());
}

const std::vector<std::string>& SortingLayers::names() {
    return Layers();
}

}  // namespace Orlek::Engine
