// An RGBA colour with float channels in 0..1, as widgets and sprite renderers carry it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orlek::Engine {

/// Colour with straight (not premultiplied) alpha; channels 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// From 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Parses "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' is optional); nullopt when malformed.
    static std::optional<Color> FromHex(std::string_view hex);

    /// Channel-wise product, as a tint applied over a base colour.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    /// The channel as a byte, clamped.
    static uint8_t ToByte(float channel);
};

}  // namespace Orlek::Engine
