// A copy of the content fixture with one change, for tables of broken content and the message
// each must give.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace Orlek::Tessaly {

inline const std::filesystem::path kFixture =
    std::filesystem::path(TESSALY_SOURCE_DIR) / "tests/data/fixtures/content";

// One change to the fixture and the message it must give, with the file relative to the folder.
struct BadContent {
    const char* file;
    const char* pointer;  // JSON pointer to change; null: replace the whole file by `value`
    const char* value;    // JSON to put there; null: remove the field (or the file)
    const char* message;
};

inline void Apply(const std::filesystem::path& dir, const BadContent& bad) {
    const std::filesystem::path file = dir / bad.file;
    if (bad.pointer == nullptr) {
        if (bad.value == nullptr) {
            std::filesystem::remove_all(file);
        } else {
            std::ofstream(file, std::ios::trunc) << bad.value;
        }
        return;
    }
    nlohmann::ordered_json json;
    std::ifstream(file) >> json;
    const nlohmann::ordered_json::json_pointer pointer(bad.pointer);
    if (bad.value == nullptr) {
        auto& parent = json[pointer.parent_pointer()];
        if (parent.is_array()) {
            parent.erase(std::stoul(pointer.back()));
        } else {
            parent.erase(pointer.back());
        }
    } else {
        json[pointer] = nlohmann::ordered_json::parse(bad.value);
    }
    std::ofstream(file, std::ios::trunc) << json.dump(2);
}

}  // namespace Orlek::Tessaly
