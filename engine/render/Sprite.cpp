// Reading the native size of art files without decoding them.
#include "engine/render/Sprite.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include "engine/platform/Application.h"
#include "files/BoundedFile.h"

namespace Orlek::Engine {

namespace {

// Finds a picture's width and height from the file's bytes and wraps them in a Sprite. Load
// resolves the path, reads the file within a size limit and picks a reader by the file's ending:
// SvgSize searches the opening svg tag with Attribute and ParseLength, while PngSize reads fixed
// positions in the header. Both write their results only on success, and Load then passes them to
// Create.
bool EndsWith(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) {
        return false;
    }
    for (size_t i = 0; i < suffix.size(); ++i) {
        const char c = s[s.size() - suffix.size() + i];
        // Only `s` is lowered, so `suffix` must be given in lower case; "A.SVG" then matches
        // ".svg".
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != suffix[i]) {
            return false;
        }
    }
    return true;
}

// A plain length ("120", "120px"); percentages and other units do not give a size.
bool ParseLength(const std::string& text, float& out) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // When no number is read, `end` stays at the start, so the empty text of an absent attribute
    // fails here too.
    if (end == text.c_str() || v <= 0.0f) {
        return false;
    }
    const std::string unit(end);
    if (!unit.empty() && unit != "px") {
        return false;
    }
    out = v;
    return true;
}

// The value of attribute `name` in an element's text, e.g. width="240"; empty when absent.
std::string Attribute(const std::string& tag, const std::string& name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        // Needing white space before the name stops "width" from matching inside "stroke-width".
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' ||
                                          tag[at - 1] == '\n' || tag[at - 1] == '\r');
        size_t i = at + name.size();
        // Moved past this match before any `continue`, so that the next search goes forward and
        // the loop ends.
        at = i;
        if (!wordStart) {
            continue;
        }
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            continue;
        }
        // The value runs to the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string::npos) {
            return {};
        }
        return tag.substr(i + 1, end - i - 1);
    }
    return {};
}

bool SvgSize(const std::string& text, float& w, float& h) {
    size_t start = text.find("<svg");
    // The name must end right after "<svg", so a longer tag such as "<svgfoo" is passed over.
    while (start != std::string::npos && start + 4 < text.size() &&
           std::isspace(static_cast<unsigned char>(text[start + 4])) == 0 &&
           text[start + 4] != '>') {
        start = text.find("<svg", start + 4);
    }
    if (start == std::string::npos) {
        return false;
    }
    const size_t end = text.find('>', start);
    if (end == std::string::npos) {
        return false;
    }
    const std::string svg = text.substr(start, end - start);
    float aw = 0.0f;
    float ah = 0.0f;
    // Both lengths must be usable; with width="100%" the size comes from the viewBox even if the
    // height is plain.
    if (ParseLength(Attribute(svg, "width"), aw) && ParseLength(Attribute(svg, "height"), ah)) {
        w = aw;
        h = ah;
        return true;
    }
    std::string box = Attribute(svg, "viewBox");
    // Stream extraction of numbers would stop at a comma, so "0,0,240,120" becomes "0 0 240 120"
    // and gives 240 by 120.
    for (char& c : box) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream in(box);
    float x = 0.0f;
    float y = 0.0f;
    float vw = 0.0f;
    float vh = 0.0f;
    if (in >> x >> y >> vw >> vh && vw > 0.0f && vh > 0.0f) {
        w = vw;
        h = vh;
        return true;
    }
    return false;
}

bool PngSize(const std::string& bytes, float& w, float& h) {
    static const std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                            '\r', '\n', 0x1a, '\n'};
    // The height is the last field read and ends at byte 24, so this check covers every index used
    // below.
    if (bytes.size() < 24) {
        return false;
    }
    for (size_t i = 0; i < kSignature.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) {
            return false;
        }
    }
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) {
            // Most significant byte first: 00 00 01 2C gives 1 * 256 + 44 = 300. The cast keeps
            // bytes from 0x80 up from being sign-extended into the higher bits.
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return v;
    };
    const uint32_t pw = be32(16);
    const uint32_t ph = be32(20);
    if (pw == 0 || ph == 0) {
        return false;
    }
    w = static_cast<float>(pw);
    h = static_cast<float>(ph);
    return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::string path, float width, float height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path_ = std::move(path);
    sprite->width_ = width;
    sprite->height_ = height;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, std::string* error) {
    const std::string full = Application::ContentPath(path);
    // Gives the message to the caller's string or to stderr, never both, and returns the null that
    // Load passes on.
    auto fail = [&](const std::string& why) -> std::shared_ptr<Sprite> {
        const std::string message = "art file '" + Files::PrintableText(full) + "': " + why;
        if (error != nullptr) {
            *error = message;
        } else {
            std::fprintf(stderr, "%s\n", message.c_str());
        }
        return nullptr;
    };
    std::string bytes;
    try {
        bytes = Files::ReadBoundedFile(full, Files::kMaxPictureBytes);
    } catch (const Files::FileReadError& failure) {
        return fail(Files::PrintableText(failure.Reason()));
    }
    float w = 0.0f;
    float h = 0.0f;
    if (EndsWith(full, ".svg")) {
        if (!SvgSize(bytes, w, h)) {
            return fail("not an SVG picture with a width/height or viewBox");
        }
    } else if (EndsWith(full, ".png")) {
        if (!PngSize(bytes, w, h)) {
            return fail("not a PNG picture");
        }
    } else {
        return fail("unsupported picture format (use .svg or .png)");
    }
    // The sprite keeps the resolved path, not the one the caller passed.
    return Create(full, w, h);
}

}  // namespace Orlek::Engine
