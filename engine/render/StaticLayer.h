// Marks a subtree as scenery that seldom changes, so back ends may compose it once.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Orlek::Engine {

class Scene;

/// Put on the root of a subtree whose drawables (world renderers or interface widgets) hold
/// still: the frame flags their draw commands, and a back end may keep them composed in one
/// picture, repainting only what moves over it. Changes are still seen; they only cost more.
class StaticLayer : public Component {};

/// Puts a StaticLayer on every root object of `scene` called `name` that has none yet.
void MarkStatic(Scene& scene, std::string_view name);

}  // namespace Orlek::Engine
