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
            canvases.emplace_back(canvas, still);
            return;
        }
        for (const Renderer* r : object.GetComponents<Renderer>()) {
            if (r->isActiveAndEnabled()) {
                world.emplace_back(r, still);
            }
        }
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
        tint = tint * button->disabledTint;
        interactable = false;
    } else if (button != nullptr && button->isActiveAndEnabled() && button->pressed()) {
        tint = tint * button->pressedTint;
    }
    for (const Graphic* g : object.GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) {
            out.push_back({g, tint, interactable, still});
        }
    }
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
    DrawOrder order;
    std::stable_sort(collector.world.begin(), collector.world.end(),
                     [](const auto& a, const auto& b) {
                         const int la = SortingLayers::Order(a.first->sortingLayerName);
                         const int lb = SortingLayers::Order(b.first->sortingLayerName);
                         return la != lb ? la < lb : a.first->sortingOrder < b.first->sortingOrder;
                     });
    order.world.reserve(collector.world.size());
    order.worldStill.reserve(collector.world.size());
    for (const auto& [renderer, still] : collector.world) {
        order.world.push_back(renderer);
        order.worldStill.push_back(still);
    }
    std::stable_sort(
        collector.canvases.begin(), collector.canvases.end(),
        [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    for (const auto& [canvas, still] : collector.canvases) {
        VisitUi(*canvas->gameObject(), Color::White(), true, still, order.ui);
    }
    return order;
}

}  // namespace Orlek::Engine
