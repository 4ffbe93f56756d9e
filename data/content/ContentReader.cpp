// nlohmann reports a parse error as a byte offset; players and authors need a line and column,
// so the offset is turned into one here.
#include "data/content/ContentReader.h"

#include "files/BoundedFile.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

namespace Orlek::Tessaly {

// Turns content JSON into typed values and reports failures as a ContentError that starts with the
// file name. Text is read under a size limit and parsed; ContentNode then wraps one value with its
// file and path, and ContentObject reads an object's fields by name. Nodes point into the parsed
// document, so the json returned here must outlive the nodes made from it. ContentObject notes the
// names it is asked for and Finish compares them with the names present, so Finish must come after
// the last read.
nlohmann::json ReadContentJson(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::string text;
    try {
        text = Files::ReadBoundedFile(file, Files::kMaxJsonBytes);
    } catch (const Files::FileReadError& error) {
        throw ContentError(name + ": " + error.Reason());
    }
    return ParseContentJson(text, name);
}

// The parse_error handler must stay ahead of the one for its base class, or syntax errors would
// lose their line and column.
nlohmann::json ParseContentJson(const std::string& text, const std::string& name) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // error.byte is 1-based and points just past the offending character.
        const std::size_t end =
            std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string reason = error.what();
        // Drop nlohmann's "[json.exception.parse_error.101] parse error at line 1, column 2: ".
        if (const auto colon = reason.find(": "); colon != std::string::npos) {
            reason = reason.substr(colon + 2);
        }
        std::ostringstream message;
        message << name << ": line " << line << ", column " << column << ": bad JSON: " << reason;
        throw ContentError(message.str());
    } catch (const nlohmann::json::exception& error) {
        // Not a syntax error but a value no type can hold, such as 1e999.
        std::string reason = error.what();
        if (const auto tag = reason.find("] "); tag != std::string::npos) {
            reason = reason.substr(tag + 2);
        }
        throw ContentError(name + ": bad JSON: " + reason);
    }
}

// Keeps the address of `value`, not a copy; a temporary json passed here would leave the node
// dangling.
ContentNode::ContentNode(std::string file, const nlohmann::json& value, std::string path)
    : file_(std::move(file)), value_(&value), path_(std::move(path)) {}

void ContentNode::Fail(const std::string& message) const {
    if (path_.empty()) {
        throw ContentError(file_ + ": " + message);
    }
    throw ContentError(file_ + ": " + path_ + ": " + message);
}

namespace {
// Containers are named, never dumped: dumping recurses, and a hostile file can nest deeply.
std::string Shown(const nlohmann::json& value) {
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_object()) {
        return "an object";
    }
    std::string text = value.dump();
    // 37 bytes plus three dots keep a cut text at 40.
    if (text.size() > 40) {
        text = text.substr(0, 37) + "...";
    }
    return text;
}
}  // namespace

int32_t ContentNode::AsInt() const {
    const auto& v = *value_;
    // nlohmann stores 3.0 as a float, so it is refused here, not rounded.
    if (!v.is_number_integer()) {
        Fail("expected an integer, got " + Shown(v));
    }
    // Unsigned values are compared as uint64_t: 18446744073709551615 read as int64_t would become
    // -1 and pass the range test.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > std::numeric_limits<int32_t>::max()
                               : (v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                  v.get<int64_t>() > std::numeric_limits<int32_t>::max())) {
        Fail("integer " + Shown(v) + " is out of range");
    }
    return static_cast<int32_t>(v.get<int64_t>());
}

float ContentNode::AsFloat() const {
    const auto& v = *value_;
    if (!v.is_number()) {
        Fail("expected a number, got " + Shown(v));
    }
    const double number = v.get<double>();
    // Tested before narrowing: 1e39 is finite as a double but above the float maximum, and
    // converting such a value to float is undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail("number " + Shown(v) + " is out of range");
    }
    return static_cast<float>(number);
}

bool ContentNode::AsBool() const {
    if (!value_->is_boolean()) {
        Fail("expected true or false, got " + Shown(*value_));
    }
    return value_->get<bool>();
}

std::string ContentNode::AsString() const {
    if (!value_->is_string()) {
        Fail("expected a text, got " + Shown(*value_));
    }
    return value_->get<std::string>();
}

std::vector<ContentNode> ContentNode::Elements() const {
    if (!value_->is_array()) {
        Fail("expected a list, got " + Shown(*value_));
    }
    std::vector<ContentNode> elements;
    elements.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) {
        // The element at index 2 of "levels" gets the path "levels[2]" and points into the same
        // document as its parent.
        elements.emplace_back(file_, (*value_)[i], path_ + "[" + std::to_string(i) + "]");
    }
    return elements;
}

ContentObject::ContentObject(const ContentNode& node) : node_(node) {
    if (!node_.Json().is_object()) {
        node_.Fail(node_.Path().empty() ? "the file must hold a JSON object"
                                        : "expected an object, got " + Shown(node_.Json()));
    }
}

std::optional<ContentNode> ContentObject::Find(std::string_view name) {
    // Finish relies on this entry; Require and the typed getters come through here too, so their
    // names also count as known.
    read_.emplace(name);
    const auto it = node_.Json().find(name);
    if (it == node_.Json().end()) {
        return std::nullopt;
    }
    const std::string path =
        node_.Path().empty() ? std::string(name) : node_.Path() + "." + std::string(name);
    return ContentNode(node_.File(), *it, path);
}

ContentNode ContentObject::Require(std::string_view name) {
    if (auto field = Find(name)) {
        return *field;
    }
    const std::string path =
        node_.Path().empty() ? std::string(name) : node_.Path() + "." + std::string(name);
    // An absent field has no value, so the parent's fills the slot; Fail uses just the file and
    // path, and it never returns.
    ContentNode(node_.File(), node_.Json(), path).Fail("missing");
}

// The fallback covers an absent field only; one present with the wrong type, null included, throws
// through AsInt.
int32_t ContentObject::Int(std::string_view name, int32_t fallback) {
    const auto field = Find(name);
    return field ? field->AsInt() : fallback;
}

float ContentObject::Float(std::string_view name, float fallback) {
    const auto field = Find(name);
    return field ? field->AsFloat() : fallback;
}

bool ContentObject::Bool(std::string_view name, bool fallback) {
    const auto field = Find(name);
    return field ? field->AsBool() : fallback;
}

std::string ContentObject::String(std::string_view name, std::string fallback) {
    const auto field = Find(name);
    return field ? field->AsString() : std::move(fallback);
}

// Checks this object's own names; a nested object needs its own ContentObject and Finish. Items
// come sorted by key, so the unknown name reported is the alphabetically first.
void ContentObject::Finish() const {
    for (const auto& [name, value] : node_.Json().items()) {
        if (read_.find(name) == read_.end()) {
            const std::string path = node_.Path().empty() ? name : node_.Path() + "." + name;
            ContentNode(node_.File(), value, path).Fail("unknown field");
        }
    }
}

}  // namespace Orlek::Tessaly
