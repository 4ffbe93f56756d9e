// Rich-text colour tag parsing.
#include "engine/ui/RichText.h"

#include <utility>

namespace Orlek::Engine {

namespace {

// Turns text with colour tags into runs by one left-to-right scan. ParseRichText tries OpenTag at
// each '<' and keeps the open colours on a stack whose top colours the text being gathered.
// Whatever is not accepted as a tag is copied as it stands. StripRichText joins the text of the
// same runs, so both functions agree on what counts as a tag.
std::optional<Color> NamedColor(std::string_view name) {
    static const std::pair<std::string_view, Color> kNames[] = {
        {"red", Color{1, 0, 0, 1}},          {"green", Color{0, 0.5f, 0, 1}},
        {"blue", Color{0, 0, 1, 1}},         {"black", Color{0, 0, 0, 1}},
        {"white", Color{1, 1, 1, 1}},        {"yellow", Color{1, 0.92f, 0.016f, 1}},
        {"orange", Color{1, 0.647f, 0, 1}},  {"grey", Color{0.5f, 0.5f, 0.5f, 1}},
        {"gray", Color{0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& [n, c] : kNames) {
        if (n == name) {
            return c;
        }
    }
    return std::nullopt;
}

// Reads `<color=...>` at the start of `rest`; returns the tag length and the colour.
std::optional<std::pair<size_t, Color>> OpenTag(std::string_view rest) {
    constexpr std::string_view kPrefix = "<color=";
    if (rest.substr(0, kPrefix.size()) != kPrefix) {
        return std::nullopt;
    }
    const size_t close = rest.find('>');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = rest.substr(kPrefix.size(), close - kPrefix.size());
    // Needs two characters, so a lone quote is not taken as both the opening and the closing one.
    // Quoted names work as well as quoted hex values.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    std::optional<Color> color =
        (!value.empty() && value.front() == '#') ? Color::FromHex(value) : NamedColor(value);
    if (!color) {
        return std::nullopt;
    }
    return std::pair{close + 1, *color};
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    constexpr std::string_view kClose = "</color>";
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    std::string current;
    // Ends the gathered text as a run in the colour on top of the stack, so it has to be called
    // before the stack changes. Neighbouring runs of equal colour are joined: two red tags around
    // "a" and "b" give one run "ab".
    auto flush = [&] {
        if (current.empty()) {
            return;
        }
        std::optional<Color> color;
        if (!stack.empty()) {
            color = stack.back();
        }
        if (!runs.empty() && runs.back().color == color) {
            runs.back().text += current;
        } else {
            runs.push_back({current, color});
        }
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::string_view rest = text.substr(i);
            if (auto open = OpenTag(rest)) {
                flush();
                stack.push_back(open->second);
                i += open->first;
                continue;
            }
            // With no colour open, a closing tag is ordinary text.
            if (rest.substr(0, kClose.size()) == kClose && !stack.empty()) {
                flush();
                stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        // Just one character is taken, so a real tag can still start inside a rejected one: in
        // "<<color=red>x" the first '<' is literal and x is red.
        current += text[i];
        ++i;
    }
    // Text after the last tag is still pending here; a colour left unclosed applies to the end.
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) {
        plain += run.text;
    }
    return plain;
}

}  // namespace Orlek::Engine
