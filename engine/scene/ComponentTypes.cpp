// The process-wide table of component types that scene documents name.
#include "engine/scene/ComponentTypes.h"

namespace Orlek::Engine {

namespace {
// Keeps one process-wide map from type name to description, built on first use, so registrations
// made during static initialisation find it ready.
std::map<std::string, ComponentType, std::less<>>& Table() {
    static std::map<std::string, ComponentType, std::less<>> table;
    return table;
}
}  // namespace

const FieldDefinition* ComponentType::Find(std::string_view field) const {
    const auto it = fields.find(field);
    return it != fields.end() ? &it->second : nullptr;
}

void ComponentTypes::Register(ComponentType type) {
    // The key is a separate copy, so it does not depend on the object being moved from.
    std::string key = type.name;
    Table()[key] = std::move(type);
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    const auto it = Table().find(name);
    // Points into the map: registering other names leaves it valid, Clear does not.
    return it != Table().end() ? &it->second : nullptr;
}

void ComponentTypes::Clear() {
    Table().clear();
}

}  // namespace Orlek::Engine
