/*
 * Reads the start tag of an SVG's root element by hand and, on request, writes the text back with
 * a new size. FindRoot splits the tag into attributes, SizeOf turns width and height into numbers,
 * and both OwnSize and Stretched build on that pair. FitsShort is plain arithmetic on such a size,
 * for deciding whether stretching is worthwhile. No state is kept between calls, and input the
 * scanner can't read gives nullopt.
 */
#include "engine/backend/sdl/SvgBox.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace Orlek::Engine::SvgBox {
namespace {

struct Attribute {
    std::string_view name;
    std::string_view value;
    // Kept so that Stretched can write the value back in the same quotes; a value may contain the
    // other kind.
    char quote = '"';
};

// The root element's start tag: where it begins and ends in the text, and its attributes.
struct RootTag {
    size_t begin = 0;  ///< at "<svg"
    size_t end = 0;    ///< just past ">"
    bool selfClosing = false;
    std::vector<Attribute> attributes;
};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Scans from "<svg" to the closing ">" one attribute at a time. The names and values are views
// into `svg`, so that text must outlive the returned tag.
std::optional<RootTag> FindRoot(std::string_view svg) {
    size_t at = 0;
    while ((at = svg.find("<svg", at)) != std::string_view::npos) {
        // The next character must end the name, so an element such as "<svgfoo" is passed over.
        if (at + 4 < svg.size() && (IsSpace(svg[at + 4]) || svg[at + 4] == '>')) {
            break;
        }
        at += 4;
    }
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    RootTag tag;
    tag.begin = at;
    size_t i = at + 4;
    while (true) {
        while (i < svg.size() && IsSpace(svg[i])) {
            ++i;
        }
        if (i >= svg.size()) {
            return std::nullopt;
        }
        if (svg[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        if (svg.compare(i, 2, "/>") == 0) {
            tag.selfClosing = true;
            tag.end = i + 2;
            return tag;
        }
        const size_t nameBegin = i;
        while (i < svg.size() && svg[i] != '=' && !IsSpace(svg[i]) && svg[i] != '>' &&
               svg[i] != '/') {
            ++i;
        }
        const std::string_view name = svg.substr(nameBegin, i - nameBegin);
        while (i < svg.size() && IsSpace(svg[i])) {
            ++i;
        }
        // An attribute without "=" rejects the whole tag. An empty name, as from a stray "/", ends
        // here too, so each pass of the loop either moves forward or returns.
        if (name.empty() || i >= svg.size() || svg[i] != '=') {
            return std::nullopt;
        }
        ++i;
        while (i < svg.size() && IsSpace(svg[i])) {
            ++i;
        }
        if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) {
            return std::nullopt;
        }
        const char quote = svg[i++];
        // Searching for the matching quote lets a value contain ">" or "/" without ending the tag.
        const size_t close = svg.find(quote, i);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        tag.attributes.push_back({name, svg.substr(i, close - i), quote});
        i = close + 1;
    }
}

std::optional<float> Length(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    // " 120px " gives 120. "50%" and "10em" keep their unit, so from_chars stops before the end
    // and the length is refused.
    if (text.size() > 2 && text.substr(text.size() - 2) == "px") {
        text.remove_suffix(2);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0.0f) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string_view> Find(const RootTag& tag, std::string_view name) {
    for (const Attribute& a : tag.attributes) {
        if (a.name == name) {
            return a.value;
        }
    }
    return std::nullopt;
}

std::optional<Size> SizeOf(const RootTag& tag) {
    const auto w = Find(tag, "width");
    const auto h = Find(tag, "height");
    if (!w || !h) {
        return std::nullopt;
    }
    const auto width = Length(*w);
    const auto height = Length(*h);
    if (!width || !height) {
        return std::nullopt;
    }
    return Size{*width, *height};
}

}  // namespace

std::optional<Size> OwnSize(std::string_view svg) {
    const auto tag = FindRoot(svg);
    return tag ? SizeOf(*tag) : std::nullopt;
}

bool FitsShort(Size own, int w, int h) {
    if (own.w <= 0.0f || own.h <= 0.0f || w <= 0 || h <= 0) {
        return false;
    }
    // The smaller ratio makes the whole picture fit. A 100 x 50 picture in a 300 x 100 box gets
    // min(3, 2) = 2 and covers 200 x 100, so it is 100 short in width against an allowance of 6.
    const float scale = std::min(static_cast<float>(w) / own.w, static_cast<float>(h) / own.h);
    const float shortW = static_cast<float>(w) - own.w * scale;
    const float shortH = static_cast<float>(h) - own.h * scale;
    // The floor of one pixel governs sides under 50, where 2 % would be less than a pixel and
    // rounding alone could exceed it.
    return shortW > std::max(1.0f, 0.02f * static_cast<float>(w)) ||
           shortH > std::max(1.0f, 0.02f * static_cast<float>(h));
}

std::optional<std::string> Stretched(std::string_view svg, int w, int h) {
    const auto tag = FindRoot(svg);
    if (!tag || w <= 0 || h <= 0) {
        return std::nullopt;
    }
    const auto own = SizeOf(*tag);
    if (!own) {
        return std::nullopt;
    }
    // Whatever precedes the root, such as an XML declaration, is carried over unchanged.
    std::string out(svg.substr(0, tag->begin));
    out += "<svg";
    for (const Attribute& a : tag->attributes) {
        // These three are written anew below, and XML forbids the same attribute twice in a tag.
        if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio") {
            continue;
        }
        out += ' ';
        out += a.name;
        out += '=';
        out += a.quote;
        out += a.value;
        out += a.quote;
    }
    if (!Find(*tag, "viewBox")) {
        // Without one the picture's own size is its user space.
        out += " viewBox=\"0 0 " + std::to_string(own->w) + " " + std::to_string(own->h) + "\"";
    }
    out += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" preserveAspectRatio=\"none\"";
    out += tag->selfClosing ? "/>" : ">";
    out += svg.substr(tag->end);
    return out;
}

}  // namespace Orlek::Engine::SvgBox
