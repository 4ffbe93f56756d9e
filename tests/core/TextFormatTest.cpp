// "{N}" formats: placeholders, brace escapes, and placeholders that name no argument.
#include "core/TextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Orlek::Core::FormatText;

TEST(TextFormat, Placeholders) {
    const struct {
        std::string_view format;
        std::vector<std::string_view> args;
        std::string_view expected;
    } cases[] = {
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} {0}", {"a", "b"}, "{0} a"},
        // Unknown or malformed placeholders stay as written.
        {"{2} {x} {} {", {"a", "b"}, "{2} {x} {} {"},
        {"{1}{0}{2}{", {"a", "b"}, "ba{2}{"},
        {"{99999999999999999999}", {"a", "b"}, "{99999999999999999999}"},
        {"{0}", {}, "{0}"},
        {"no placeholders", {"a"}, "no placeholders"},
        {"", {"a"}, ""},
        // The game's own texts, rich-text tags and all.
        {"Lv.{0}", {"12"}, "Lv.12"},
        {"Your move: <color=\"#ff0000\">{0}</color>\nBest move: <color=\"#0000ff\">{1}</color>",
         {"9", "7"},
         "Your move: <color=\"#ff0000\">9</color>\nBest move: <color=\"#0000ff\">7</color>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatText(c.format, c.args), c.expected) << c.format;
    }
}

TEST(TextFormat, TakesABracedListOfArguments) {
    EXPECT_EQ(FormatText("{0}%", {std::to_string(34)}), "34%");
}

}  // namespace
