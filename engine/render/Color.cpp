// Colour parsing and byte conversion.
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace Orlek::Engine {

namespace {

// Turns hex text into colours and float channels into bytes; a wrong length or digit yields
// nothing rather than a partly filled colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    // Alpha starts at 255, so the forms without it come out opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    if (hex.size() == 3) {
        for (size_t i = 0; i < 3; ++i) {
            const int d = HexDigit(hex[i]);
            if (d < 0) {
                return std::nullopt;
            }
            // Times 17 doubles the digit: f gives 255, and 8 gives 136, the same as 88.
            bytes[i] = static_cast<uint8_t>(d * 17);
        }
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            const int hi = HexDigit(hex[2 * i]);
            const int lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
        }
    } else {
        return std::nullopt;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

uint8_t Color::ToByte(float channel) {
    // Rounding, not truncating, brings a byte turned into a channel back to the same byte; 0.5
    // gives 127.5, hence 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace Orlek::Engine
