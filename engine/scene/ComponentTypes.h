// Component types by name with their fields, so that scene documents can create and fill them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orlek::Engine {

/// Finds the objects a document's reference paths name while its scene is being built.
class ReferenceResolver {
public:
    /// The object at `path` ("Root/Child/Grandchild"), or nullptr.
    virtual GameObject* FindObject(std::string_view path) const = 0;

protected:
    ~ReferenceResolver() = default;
};

/// How one field of a component is read from a document.
struct FieldDefinition {
    std::string name;
    /// What the value must be, for messages ("an integer", "a reference path").
    std::string expected;
    /// The problem of a value before anything is built, or nothing when it is fine.
    std::function<std::optional<std::string>(const nlohmann::json&)> check;
    /// The reference paths a value names (checked against the document's objects).
    std::function<std::vector<std::string>(const nlohmann::json&)> references;
    /// Writes a checked value into the component; returns a problem, or nothing.
    std::function<std::optional<std::string>(Component&, const nlohmann::json&,
                                             const ReferenceResolver&)>
        apply;
};

/// A registered component type: its name, how to add it, and its fields.
struct ComponentType {
    std::string name;
    std::function<Component*(GameObject&)> add;
    std::map<std::string, FieldDefinition, std::less<>> fields;

    /// The field named `field`, or nullptr.
    const FieldDefinition* Find(std::string_view field) const;
};

/// Builds the field table of component type T; every typed helper checks the value's kind.
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(std::string name) {
        type_.name = std::move(name);
        type_.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    }

    template <class Owner>
    ComponentTypeBuilder& Bool(std::string name, bool Owner::*member) {
        return Plain<bool>(std::move(name), member, "true or false",
                           [](const nlohmann::json& v) { return v.is_boolean(); });
    }
    template <class Owner>
    ComponentTypeBuilder& Int(std::string name, int Owner::*member) {
        return Plain<int>(std::move(name), member, "an integer",
                          [](const nlohmann::json& v) { return v.is_number_integer(); });
    }
    template <class Owner>
    ComponentTypeBuilder& Float(std::string name, float Owner::*member) {
        return Plain<float>(std::move(name), member, "a number",
                            [](const nlohmann::json& v) { return v.is_number(); });
    }
    template <class Owner>
    ComponentTypeBuilder& String(std::string name, std::string Owner::*member) {
        return Plain<std::string>(std::move(name), member, "a text",
                                  [](const nlohmann::json& v) { return v.is_string(); });
    }
    template <class Owner>
    ComponentTypeBuilder& Vector(std::string name, Vector3 Owner::*member) {
        FieldDefinition definition =
            Definition(std::move(name), "an array of 2 or 3 numbers", IsVector);
        definition.apply = [member](Component& c, const nlohmann::json& v,
                                    const ReferenceResolver&) {
            static_cast<T&>(c).*member = ToVector(v);
            return std::optional<std::string>{};
        };
        return Add(std::move(definition));
    }
    /// A reference to an object, its transform, or a component on it. For a field that holds an
    /// interface, `Found` names the component class that implements it.
    template <class R, class Found = R, class Owner>
    ComponentTypeBuilder& Reference(std::string name, Ref<R> Owner::*member) {
        FieldDefinition definition =
            Definition(std::move(name), "a reference path",
                       [](const nlohmann::json& v) { return v.is_string(); });
        definition.references = [](const nlohmann::json& v) {
            return std::vector<std::string>{v.get<std::string>()};
        };
        definition.apply = [member](Component& c, const nlohmann::json& v,
                                    const ReferenceResolver& r) {
            Found* target = nullptr;
            if (auto problem = Resolve<Found>(v.get<std::string>(), r, target)) {
                return problem;
            }
            static_cast<T&>(c).*member = Ref<R>(target);
            return std::optional<std::string>{};
        };
        return Add(std::move(definition));
    }
    /// A list of references, in order.
    template <class R, class Owner>
    ComponentTypeBuilder& References(std::string name, std::vector<Ref<R>> Owner::*member) {
        FieldDefinition definition =
            Definition(std::move(name), "an array of reference paths", IsPathList);
        definition.references = [](const nlohmann::json& v) {
            return v.get<std::vector<std::string>>();
        };
        definition.apply = [member](Component& c, const nlohmann::json& v,
                                    const ReferenceResolver& r) {
            std::vector<Ref<R>> list;
            for (const auto& path : v) {
                R* target = nullptr;
                if (auto problem = Resolve<R>(path.get<std::string>(), r, target)) {
                    return problem;
                }
                list.emplace_back(target);
            }
            static_cast<T&>(c).*member = std::move(list);
            return std::optional<std::string>{};
        };
        return Add(std::move(definition));
    }
    /// A field read by its own code: `read` returns a problem or nothing, and may resolve
    /// references through the resolver; `check` judges the value before anything is built.
    ComponentTypeBuilder& Custom(
        std::string name, std::string expected,
        std::function<std::optional<std::string>(const nlohmann::json&)> check,
        std::function<std::optional<std::string>(T&, const nlohmann::json&,
                                                 const ReferenceResolver&)>
            read,
        std::function<std::vector<std::string>(const nlohmann::json&)> references = {}) {
        FieldDefinition definition;
        definition.name = std::move(name);
        definition.expected = std::move(expected);
        definition.check = std::move(check);
        definition.references = std::move(references);
        definition.apply = [read = std::move(read)](Component& c, const nlohmann::json& v,
                                                    const ReferenceResolver& r) {
            return read(static_cast<T&>(c), v, r);
        };
        return Add(std::move(definition));
    }

    ComponentType Build() { return std::move(type_); }

    /// Resolves `path` to an R: the object itself, its transform, or its first component that is
    /// an R. Returns the problem when there is none.
    template <class R>
    static std::optional<std::string> Resolve(const std::string& path, const ReferenceResolver& r,
                                              R*& out) {
        GameObject* object = r.FindObject(path);
        if (object == nullptr) {
            return "no object '" + path + "' in the scene";
        }
        if constexpr (std::is_same_v<R, GameObject>) {
            out = object;
        } else if constexpr (std::is_same_v<R, Transform>) {
            out = object->transform();
        } else {
            out = object->GetComponent<R>();
            if (out == nullptr) {
                return "object '" + path + "' has no component of the referenced kind";
            }
        }
        return std::nullopt;
    }

private:
    static bool IsVector(const nlohmann::json& v) {
        if (!v.is_array() || v.size() < 2 || v.size() > 3) {
            return false;
        }
        for (const auto& e : v) {
            if (!e.is_number()) {
                return false;
            }
        }
        return true;
    }
    static bool IsPathList(const nlohmann::json& v) {
        if (!v.is_array()) {
            return false;
        }
        for (const auto& e : v) {
            if (!e.is_string()) {
                return false;
            }
        }
        return true;
    }
    static Vector3 ToVector(const nlohmann::json& v) {
        return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
    }
    static FieldDefinition Definition(std::string name, std::string expected,
                                      std::function<bool(const nlohmann::json&)> isKind) {
        FieldDefinition definition;
        definition.name = std::move(name);
        definition.expected = expected;
        definition.check = [isKind = std::move(isKind),
                            expected](const nlohmann::json& v) -> std::optional<std::string> {
            if (isKind(v)) {
                return std::nullopt;
            }
            return "expected " + expected + ", found " + v.dump();
        };
        return definition;
    }
    template <class V, class Owner>
    ComponentTypeBuilder& Plain(std::string name, V Owner::*member, const char* expected,
                                bool (*isKind)(const nlohmann::json&)) {
        FieldDefinition definition = Definition(std::move(name), expected, isKind);
        definition.apply = [member](Component& c, const nlohmann::json& v,
                                    const ReferenceResolver&) {
            static_cast<T&>(c).*member = v.get<V>();
            return std::optional<std::string>{};
        };
        return Add(std::move(definition));
    }
    ComponentTypeBuilder& Add(FieldDefinition definition) {
        std::string key = definition.name;
        type_.fields[key] = std::move(definition);
        return *this;
    }

    ComponentType type_;
};

/// The registry of component types scene documents may name.
class ComponentTypes {
public:
    /// Registers (or replaces) a type.
    static void Register(ComponentType type);
    /// The type named `name`, or nullptr.
    static const ComponentType* Find(std::string_view name);
    /// Forgets every type (tests).
    static void Clear();
};

}  // namespace Orlek::Engine
