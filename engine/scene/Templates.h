// Named object templates (characters, bubbles, level items) and making copies of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace Orlek::Engine {

class GameObject;
class Transform;

/// Fills a fresh root object with components and children.
using TemplateBuilder = std::function<void(GameObject& root)>;

/// A named template; the root object it makes carries the template's name.
struct Template {
    std::string name;
    TemplateBuilder builder;
};

/// The running engine's registry of templates.
class Templates {
public:
    /// Registers (or replaces) a template.
    static void Register(std::string name, TemplateBuilder builder);
    /// The template named `name`, or nullptr.
    static const Template* Find(std::string_view name);
};

/// Storage of templates, one per engine instance.
class TemplateRegistry {
public:
    /// Registers (or replaces) a template.
    void Register(std::string name, TemplateBuilder builder);
    /// The template named `name`, or nullptr.
    const Template* Find(std::string_view name) const;

private:
    std::map<std::string, Template, std::less<>> templates_;
};

/// Resource lookup by name: the templates registered under that name.
class Resources {
public:
    /// The template named `name`, or nullptr (logged) when there is none.
    static const Template* Load(std::string_view name);
};

/// Makes an object tree from `source` at a world position and z-rotation, under `parent`.
/// Its components wake after the builder has run and the object is placed.
GameObject* Instantiate(const Template& source, Vector3 position = {}, float rotation = 0.0f,
                        Transform* parent = nullptr);
/// Same for a template looked up by name; nullptr (logged) when unknown.
GameObject* Instantiate(std::string_view templateName, Vector3 position = {}, float rotation = 0.0f,
                        Transform* parent = nullptr);
/// Makes an object tree under `parent` keeping the template's local placement.
GameObject* Instantiate(const Template& source, Transform* parent);

}  // namespace Orlek::Engine
