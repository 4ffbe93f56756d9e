// How the game window opens: size, fullscreen, and which SDL renderer draws it.
#pragma once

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
};

}  // namespace Orlek::Engine
