// Typed reading of one content JSON file that remembers where it is, so every error names
// the file and the field path (for example "constraints[1].objectTypes[0]").
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/EnumNames.h"
#include "data/content/ContentError.h"

namespace Orlek::Tessaly {

/// Reads a whole file as JSON; throws ContentError for a missing file or bad JSON (line, column).
nlohmann::json ReadContentJson(const std::filesystem::path& file);
/// Parses text read from `name` as JSON; throws ContentError for bad JSON (line, column).
nlohmann::json ParseContentJson(const std::string& text, const std::string& name);

/// One JSON value inside a content file, with its field path.
class ContentNode {
public:
    ContentNode(std::string file, const nlohmann::json& value, std::string path);

    /// Throws ContentError "file: path: message".
    [[noreturn]] void Fail(const std::string& message) const;
    const nlohmann::json& Json() const { return *value_; }
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }

    int32_t AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    /// An enumeration value written by name.
    template <typename E>
    E AsEnum() const {
        const std::string name = AsString();
        if (const auto value = EnumFromName<E>(name)) {
            return *value;
        }
        Fail("unknown " + std::string(EnumLabel<E>()) + " \"" + name + "\"");
    }
    /// The elements of an array.
    std::vector<ContentNode> Elements() const;

private:
    std::string file_;
    const nlohmann::json* value_;
    std::string path_;
};

/// A JSON object whose fields are read by name; Finish() refuses names nobody read.
class ContentObject {
public:
    explicit ContentObject(const ContentNode& node);

    /// The field, or nothing when it is absent.
    std::optional<ContentNode> Find(std::string_view name);
    /// The field; absent is an error.
    ContentNode Require(std::string_view name);

    int32_t Int(std::string_view name, int32_t fallback);
    float Float(std::string_view name, float fallback);
    bool Bool(std::string_view name, bool fallback);
    std::string String(std::string_view name, std::string fallback);
    template <typename E>
    E Enum(std::string_view name, E fallback) {
        const auto field = Find(name);
        return field ? field->AsEnum<E>() : fallback;
    }

    /// Throws for the first field that was never asked for (a misspelt name).
    void Finish() const;
    const ContentNode& Node() const { return node_; }

private:
    ContentNode node_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace Orlek::Tessaly
