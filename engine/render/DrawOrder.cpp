// Collecting drawables in painting order.
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <utility>

#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/StaticLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Orlek::Engine {

namespace {

// Walks the loaded scenes in two stages: the first gathers world renderers and canvases, the
// second goes into each canvas, once sorted, for its graphics. Tint, input state and the still
// mark pass down by value, so a parent affects its subtree and never its siblings. The result
// holds plain pointers into the scenes, so it must be used before those objects go away.
bool MarksStill(const GameObject& object) {
    const StaticLayer* mark = object.GetComponent<StaticLayer>();
    return mark != nullptr && mark->enabled();
}

struct Collector {
    std::vector<std::pair<const Renderer*, bool>> world;
    std::vector<std::pair<const Canvas*, bool>> canvases;

    void Visit(const GameObject& object, bool still) {
        if (!object.activeInHierarchy()) {
            return;
        }
        still = still || MarksStill(object);
        if (const Canvas* canvas = object.GetComponent<Canvas>();
            canvas != nullptr && canvas->isActiveAndEnabled()) {
            // An enabled canvas ends the world walk here: renderers on it or below it are not
            // collected, and a canvas nested inside gets no sorting of its own. Under a disabled
            // canvas the walk goes on.
            canvases.emplace_back(canvas, still);
            return;
        }
        object.ForEachComponent<Renderer>([&](const Renderer* r) {
            if (r->isActiveAndEnabled()) {
                world.emplace_back(r, still);
            }
        });
        for (const Transform* child : object.transform()->children()) {
            Visit(*child->gameObject(), still);
        }
    }
};

void VisitUi(const GameObject& object, Color tint, bool interactable, bool still,
             std::vector<UiEntry>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    still = still || MarksStill(object);
    if (const Button* button = object.GetComponent<Button>();
        button != nullptr && button->isActiveAndEnabled() && !button->interactable()) {
        // Tints multiply down the tree, so 0.5 inside 0.5 gives 0.25. Nothing below sets
        // interactable back to true, so a usable button under an unusable one stays blocked.
        tint = tint * button->disabledTint;
        interactable = false;
    } else if (button != nullptr && button->isActiveAndEnabled() && button->pressed()) {
        tint = tint * button->pressedTint;
    }
    // The object's own graphics go in before its children's, so children paint over their parent.
    object.ForEachComponent<Graphic>([&](const Graphic* g) {
        if (g->isActiveAndEnabled()) {
            out.push_back({g, tint, interactable, still});
        }
    });
    for (const Transform* child : object.transform()->children()) {
        VisitUi(*child->gameObject(), tint, interactable, still, out);
    }
}

}  // namespace

DrawOrder DrawOrder::Collect() {
    Collector collector;
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) {
        return {};
    }
    for (Scene* scene : runtime->scenes().loadedScenes()) {
        for (const GameObject* root : scene->rootGameObjects()) {
            collector.Visit(*root, false);
        }
    }
    // Each renderer's layer looked up once, not at every comparison.
    struct Keyed {
        int layer;
        int order;
        const Renderer* renderer;
        bool still;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(collector.world.size());
    for (const auto& [renderer, still] : collector.world) {
        keyed.push_back({SortingLayers::Order(renderer->sortingLayerName), renderer->sortingOrder,
                         renderer, still});
    }
    // Layer decides first: layer 0 with order 9 comes before layer 1 with order -5. An unstable
    // sort could reorder equal entries.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    DrawOrder order;
    order.world.reserve(keyed.size());
    order.worldStill.reserve(keyed.size());
    for (const Keyed& k : keyed) {
        order.world.push_back(k.renderer);
        order.worldStill.push_back(k.still);
    }
    std::stable_sort(
        collector.canvases.begin(), collector.canvases.end(),
        [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    for (const auto& [canvas, still] : collector.canvases) {
        // White is the neutral tint, as multiplying by it changes nothing.
        VisitUi(*canvas->gameObject(), Color::White(), true, still, order.ui);
    }
    return order;
}

}  // namespace Orlek::Engine
