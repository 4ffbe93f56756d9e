// A tiny formatter: the texts only ever use "{0}" and "{1}", so no format library is needed.
#include "data/TextFormat.h"

#include <cstddef>

namespace Orlek::Tessaly {

// Works in one pass from left to right, so braces inside an inserted argument are not expanded
// again. A placeholder that is malformed or has no matching argument stays in the text as written.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            // Reads at most three digits, which keeps the index below 1000; "{0001}" is therefore
            // copied literally.
            while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i < 4) {
                index = index * 10 + static_cast<std::size_t>(format[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < format.size() && format[j] == '}' && index < args.size()) {
                out += *(args.begin() + index);
                i = j + 1;
                continue;
            }
        }
        out += format[i];
        ++i;
    }
    return out;
}

}  // namespace Orlek::Tessaly
