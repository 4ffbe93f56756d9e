// Engine-private: what a Runtime keeps about components, destruction and its services.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace Orlek::Engine {

class Component;

struct Runtime::Internals {
    SceneManager scenes;
    RoutineScheduler routines;
    TweenManager tweens;
    TemplateRegistry templates;
    RandomGenerator random;
    DeviceState device;
    std::unique_ptr<IClockDriver> driver = std::make_unique<ManualClockDriver>();
    std::function<void()> inputHook;
    std::function<void()> renderHook;

    std::vector<Component*> components;  // every live component, sorted when !orderDirty
    bool orderDirty = false;
    std::vector<Component*> phase;         // the snapshot a phase iterates
    std::vector<Component*> pendingStart;  // enabled, not yet started
    std::vector<Component*> batch;         // waiting for their batch to close
    int batchDepth = 0;
    std::uint64_t nextSequence = 1;

    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::pair<double, Ref<Object>>> delayedDestroys;
    bool inFrame = false;
};

}  // namespace Orlek::Engine
