// How the game window opens: size, fullscreen, and which SDL renderer draws it.
#pragma once

#include <optional>
#include <string>

namespace Orlek::Engine {

/// Which SDL renderer draws the window.
enum class RendererChoice { Auto, Software, OpenGL };

/// How to open the window.
struct WindowOptions {
    std::string title = "Tessaly";
    int width = 540;  ///< window size in points
    int height = 960;
    bool fullscreen = false;
    RendererChoice renderer = RendererChoice::Auto;
    float designWidth = 1080.0f;
    float designHeight = 1920.0f;
    /// Desktop position; none opens the window centred (also when it lies off every display).
    std::optional<int> x;
    std::optional<int> y;
    /// Where the window's size, place and fullscreen choice are kept as they change; empty
    /// keeps nothing.
    std::string statePath;
};

}  // namespace Orlek::Engine
