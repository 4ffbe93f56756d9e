// Fuzzes the content loader on one level file (and the same bytes as a settings file), then runs
// the level checker on every level that loads: no crash, no hang, no unbounded allocation, and
// anything refused is a ContentError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/CharacterSO.h"
#include "data/content/ContentLoader.h"
#include "play/rules/LevelCheck.h"

using namespace Orlek::Tessaly;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const CharacterMap characters = [] {
        CharacterMap map;
        for (const char* name : {"farmer", "wolf", "goat", "cabbage", "cop", "prisoner"}) {
            map.emplace(name, std::make_shared<const CharacterSO>(
                                  CharacterSOFields{.art = std::string("art/") + name + ".svg"}));
        }
        return map;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        ParseSettingsText(text, "settings.json");
    } catch (const ContentError&) {
    }
    try {
        const auto level = ParseLevelText(text, "levels/level.json", &characters);
        const Rules::LevelCheck check = Rules::CheckLevel(*level);
        (void)check.Summary();
    } catch (const ContentError&) {
    }
    return 0;
}
