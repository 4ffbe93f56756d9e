// The mutations the parser fuzz tests apply to a valid text: cuts, JSON punctuation, stray
// bytes and repeated pieces, one to four of them, chosen by the caller's seeded generator.
#pragma once

#include <cstddef>
#include <iterator>
#include <random>
#include <string>

namespace Orlek::Tessaly::Testing {

inline std::string Mutate(std::string text, std::mt19937& random) {
    static const std::string pieces[] = {"{",       "}",    "[",          "]",     "\"",   ",",
                                         ":",       "-",    "0",          "1e999", "true", "null",
                                         "\\u0000", "\xff", "2147483648", " "};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
            case 0:
                text.erase(at, 1 + random() % 8);
                break;
            case 1:
                text.insert(at, pieces[random() % std::size(pieces)]);
                break;
            case 2:
                text[at] = static_cast<char>(random() % 256);
                break;
            default:
                text.insert(at, text.substr(random() % text.size(), random() % 16));
                break;
        }
    }
    return text;
}

}  // namespace Orlek::Tessaly::Testing
