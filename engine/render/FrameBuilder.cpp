// Frame building.
#include "engine/render/FrameBuilder.h"

#include "engine/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Orlek::Engine {

// Builds one frame's draw list by collecting the drawables in order and letting each append to the
// same command list, world first, so the interface lies on top. Without a running engine the list
// is empty, and without a camera the clear colour stays black.
DrawList BuildFrame() {
    DrawList frame;
    if (Runtime::TryCurrent() == nullptr) {
        return frame;
    }
    const DrawOrder order = DrawOrder::Collect();
    const Camera* camera = Camera::main();
    if (camera != nullptr) {
        frame.clearColor = camera->backgroundColor;
    }
    View view = View::Of(camera);
    view.out = &frame.commands;
    // Commands are flagged still when drawn by a static subtree.
    const auto flag = [&frame](size_t from, bool still) {
        if (still || !frame.still.empty()) {
            frame.still.resize(from, false);
            frame.still.resize(frame.commands.size(), still);
        }
    };
    for (size_t i = 0; i < order.world.size(); ++i) {
        const size_t from = frame.commands.size();
        order.world[i]->Draw(view);
        flag(from, order.worldStill[i]);
    }
    UiDraw ui;
    ui.out = &frame.commands;
    ui.screenHeight = static_cast<float>(Screen::height());
    for (const UiEntry& entry : order.ui) {
        ui.tint = entry.tint;
        const size_t from = frame.commands.size();
        entry.graphic->Draw(ui);
        flag(from, entry.still);
    }
    return frame;
}

}  // namespace Orlek::Engine
