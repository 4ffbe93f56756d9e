// Collecting drawables in painting order.
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Orlek::Engine {

namespace {

struct Collector {
    std::vector<const Renderer*> world;
    std::vector<const Canvas*> canvases;

    void Visit(const GameObject& object) {
        if (!object.activeInHierarchy()) {
            return;
        }
        if (const Canvas* canvas = object.GetComponent<Canvas>();
            canvas != nullptr && canvas->isActiveAndEnabled()) {
            canvases.push_back(canvas);
            return;
        }
        for (const Renderer* r : object.GetComponents<Renderer>()) {
            if (r->isActiveAndEnabled()) {
                world.push_back(r);
            }
        }
        for (const Transform* child : object.transform()->children()) {
            Visit(*child->gameObject());
        }
    }
};

void VisitUi(const GameObject& object, Color tint, bool interactable, std::vector<UiEntry>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const Button* button = object.GetComponent<Button>();
        button != nullptr && button->isActiveAndEnabled() && !button->interactable()) {
        tint = tint * button->disabledTint;
        interactable = false;
    } else if (button != nullptr && button->isActiveAndEnabled() && button->pressed()) {
        tint = tint * button->pressedTint;
    }
    for (const Graphic* g : object.GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) {
            out.push_back({g, tint, interactable});
        }
    }
    for (const Transform* child : object.transform()->children()) {
        VisitUi(*child->gameObject(), tint, interactable, out);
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
            collector.Visit(*root);
        }
    }
    DrawOrder order;
    order.world = std::move(collector.world);
    std::stable_sort(order.world.begin(), order.world.end(),
                     [](const Renderer* a, const Renderer* b) {
                         const int la = SortingLayers::Order(a->sortingLayerName);
                         const int lb = SortingLayers::Order(b->sortingLayerName);
                         return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
                     });
    std::stable_sort(
        collector.canvases.begin(), collector.canvases.end(),
        [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Canvas* canvas : collector.canvases) {
        VisitUi(*canvas->gameObject(), Color::White(), true, order.ui);
    }
    return order;
}

}  // namespace Orlek::Engine
