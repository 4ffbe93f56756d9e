// Frame building.
#include "engine/render/FrameBuilder.h"

#include "engine/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Orlek::Engine {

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
    for (const Renderer* r : order.world) {
        r->Draw(view);
    }
    UiDraw ui;
    ui.out = &frame.commands;
    ui.screenHeight = static_cast<float>(Screen::height());
    for (const UiEntry& entry : order.ui) {
        ui.tint = entry.tint;
        entry.graphic->Draw(ui);
    }
    return frame;
}

}  // namespace Orlek::Engine
