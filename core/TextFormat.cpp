// A tiny formatter: the texts only ever use a few numbered placeholders, so no format library.
#include "core/TextFormat.h"

#include <cctype>
#include <cstddef>

namespace Orlek::Core {

namespace {
// More digits than this cannot name an argument, and stopping here keeps the index from wrapping.
constexpr std::size_t kMaxIndexDigits = 9;
}  // namespace

std::string FormatText(std::string_view format, std::span<const std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            out += c;
            at += 2;
            continue;
        }
        if (c == '{') {
            std::size_t end = at + 1;
            std::size_t index = 0;
            while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end])) &&
                   end - at <= kMaxIndexDigits) {
                index = index * 10 + static_cast<std::size_t>(format[end] - '0');
                ++end;
            }
            if (end > at + 1 && end < format.size() && format[end] == '}' && index < args.size()) {
                out += args[index];
                at = end + 1;
                continue;
            }
        }
        out += c;
        ++at;
    }
    return out;
}

}  // namespace Orlek::Core
