// The drawing interface the engine renders through; back ends: SDL window and headless surface.
#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace Orlek::Engine {

/// Draws frames in the design space onto some output (window or off-screen surface).
class IRenderer {
public:
    virtual ~IRenderer() = default;
    /// Draws and presents one frame.
    virtual void Render(const DrawList& frame) = 0;
    /// Saves the last frame as a PNG; false with a message naming the file on failure.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    /// How the design space currently sits in the output.
    virtual Letterbox letterbox() const = 0;
};

}  // namespace Orlek::Engine
