// Small 2D/3D vectors for positions, scales and anchors (the engine is 2D; z orders and offsets).
#pragma once

#include <cmath>

namespace Orlek::Engine {

/// A 2D vector of floats.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }

    /// Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Linear interpolation, t not clamped.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    /// Euclidean length.
    float Length() const { return std::hypot(x, y); }
    /// Distance between two points.
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

/// A 3D vector of floats; z is depth or a plain third component.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    /// Widens a 2D vector with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)

    /// The x and y components.
    constexpr Vector2 xy() const { return {x, y}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }

    /// (1, 1, 1).
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// Linear interpolation, t not clamped.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    /// Euclidean length.
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    /// Distance between two points.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
};

}  // namespace Orlek::Engine
