// Template registry, resource lookup and Instantiate.
#include "engine/scene/Templates.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/RuntimeInternals.h"

namespace Orlek::Engine {

// Keeps templates by name and makes objects from them. The Templates functions pass through to the
// current Runtime's registry, and each Instantiate ends in Build, which creates the root and runs
// the template's builder on it in one batch. A name that is not found gives null: Find says
// nothing, while Resources::Load and Instantiate by name log it.
void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    // The entry copies the name, because the original is still needed as the key on the next line.
    Template entry{name, std::move(builder)};
    templates_[std::move(name)] = std::move(entry);
}

const Template* TemplateRegistry::Find(std::string_view name) const {
    const auto it = templates_.find(name);
    return it != templates_.end() ? &it->second : nullptr;
}

void Templates::Register(std::string name, TemplateBuilder builder) {
    Runtime::Current().templates().Register(std::move(name), std::move(builder));
}

const Template* Templates::Find(std::string_view name) {
    return Runtime::Current().templates().Find(name);
}

const Template* Resources::Load(std::string_view name) {
    const Template* found = Templates::Find(name);
    if (found == nullptr) {
        Log::Error("Resources.Load: no template named '" + std::string(name) + "'");
    }
    return found;
}

namespace {
// A null `position` means no placement: the root keeps the transform its builder gave it, and
// `rotation` is ignored.
GameObject* Build(const Template& source, Transform* parent, const Vector3* position,
                  float rotation) {
    GameObject* root = nullptr;
    const TemplateBuilder builder = source.builder;  // a builder may re-register templates
    detail::RunInBatch([&] {
        root = GameObject::Create(source.name, parent);
        if (builder) {
            builder(*root);
        }
        // Placed after the builder has run, so the caller's position and rotation win over any the
        // builder set.
        if (position != nullptr) {
            root->transform()->SetPosition(*position);
            root->transform()->SetRotation(rotation);
        }
    });
    return root;
}
}  // namespace

GameObject* Instantiate(const Template& source, Vector3 position, float rotation,
                        Transform* parent) {
    return Build(source, parent, &position, rotation);
}

GameObject* Instantiate(std::string_view templateName, Vector3 position, float rotation,
                        Transform* parent) {
    const Template* source = Templates::Find(templateName);
    if (source == nullptr) {
        Log::Error("Instantiate: no template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    return Build(*source, parent, &position, rotation);
}

GameObject* Instantiate(const Template& source, Transform* parent) {
    return Build(source, parent, nullptr, 0.0f);
}

}  // namespace Orlek::Engine
