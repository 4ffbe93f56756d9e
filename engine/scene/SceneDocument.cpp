// Checking and building scene documents.
#include "engine/scene/SceneDocument.h"

#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace Orlek::Engine {

namespace {

using nlohmann::json;

// Turns JSON documents into scene objects in two stages. Checker walks the whole document and
// throws at the first problem, so Builder can rely on the shapes and type names it accepted.
// Builder then creates objects from parent to child and sets component fields aside; ApplyFields
// fills them in once the objects exist, finding references through SceneResolver. Load and
// RegisterSceneDocument both reach the check through FromJson, so a broken document throws before
// it can be built.
const std::set<std::string, std::less<>> kObjectKeys = {
    "name", "template", "active", "position", "rotation", "scale", "components", "children"};
const std::set<std::string, std::less<>> kComponentKeys = {"type", "fields"};

// "Ship" and "Gun" give "Ship/Gun"; a root's path is its bare name with no leading slash, the form
// in which references are looked up.
std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// [1, 2] and [1, 2, 3] pass, [1] and [1, "2"] do not. ToVector reads the first two elements
// without a test, so this check has to come first.
bool IsVector(const json& v) {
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

// `z` fills in for a missing third number: position [4, 5] keeps the z the object already has,
// while scale [2, 2] becomes (2, 2, 1).
Vector3 ToVector(const json& v, float z) {
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : z};
}

// The object's name: its own, else its template's.
std::string NameOf(const json& object) {
    if (const auto it = object.find("name"); it != object.end() && it->is_string()) {
        return it->get<std::string>();
    }
    if (const auto it = object.find("template"); it != object.end() && it->is_string()) {
        return it->get<std::string>();
    }
    return {};
}

// Walks a document once, collecting object paths and every problem worth refusing it for.
class Checker {
public:
    explicit Checker(const std::string& file) : file_(file) {}

    void CheckDocument(const json& document) {
        if (!document.is_object()) {
            Fail("", "the document must be an object with \"objects\"");
        }
        for (const auto& [key, value] : document.items()) {
            if (key != "objects") {
                Fail("", "unknown key \"" + key + "\"");
            }
        }
        const auto objects = document.find("objects");
        if (objects == document.end() || !objects->is_array()) {
            Fail("", "\"objects\" must be an array of objects");
        }
        for (const auto& object : *objects) {
            CheckObject(object, "");
        }
        // References are tested only after the whole walk, because a field may name an object
        // written further down.
        for (const auto& [where, path] : references_) {
            if (!Resolves(path)) {
                Fail(where, "no object '" + path + "' in the scene");
            }
        }
    }

private:
    // Throws on every call, and the checks count on that: code after a failed test goes on to read
    // the value as if it had passed.
    [[noreturn]] void Fail(const std::string& where, const std::string& message) const {
        throw SceneDocumentError(file_ + ": " + (where.empty() ? "" : where + ": ") + message);
    }

    void CheckObject(const json& object, const std::string& parentPath) {
        if (!object.is_object()) {
            Fail(parentPath, "an object entry must be a JSON object, found " + object.dump());
        }
        const std::string name = NameOf(object);
        // A nameless object shows as "?" in messages, so that an unknown key in it can still be
        // located; the missing name itself is refused just below.
        const std::string path = Join(parentPath, name.empty() ? "?" : name);
        for (const auto& [key, value] : object.items()) {
            if (!kObjectKeys.contains(key)) {
                Fail(path, "unknown key \"" + key + "\"");
            }
        }
        if (name.empty()) {
            Fail(path, "an object needs a \"name\" (text) or a \"template\"");
        }
        if (const auto it = object.find("template"); it != object.end()) {
            if (!it->is_string()) {
                Fail(path, "template: expected a template name");
            }
            Runtime* runtime = Runtime::TryCurrent();
            // With no current runtime there is no registry to ask, so the template name goes
            // unchecked here; BuildObject makes a plain object if the template is not found later.
            if (runtime != nullptr &&
                runtime->templates().Find(it->get<std::string>()) == nullptr) {
                Fail(path, "template: no template named '" + it->get<std::string>() + "'");
            }
            // Remembered so that Resolves can accept paths leading inside this instance.
            instances_.insert(path);
        }
        if (const auto it = object.find("active"); it != object.end() && !it->is_boolean()) {
            Fail(path, "active: expected true or false");
        }
        for (const char* key : {"position", "scale"}) {
            if (const auto it = object.find(key); it != object.end() && !IsVector(*it)) {
                Fail(path, std::string(key) + ": expected an array of 2 or 3 numbers");
            }
        }
        if (const auto it = object.find("rotation"); it != object.end() && !it->is_number()) {
            Fail(path, "rotation: expected a number of degrees");
        }
        // A set, so siblings of the same name share one entry and are not refused; a reference to
        // that path passes the check whichever of them is meant.
        declared_.insert(path);
        if (const auto it = object.find("components"); it != object.end()) {
            if (!it->is_array()) {
                Fail(path, "components: expected an array");
            }
            for (const auto& component : *it) {
                CheckComponent(component, path);
            }
        }
        if (const auto it = object.find("children"); it != object.end()) {
            if (!it->is_array()) {
                Fail(path, "children: expected an array");
            }
            for (const auto& child : *it) {
                CheckObject(child, path);
            }
        }
    }

    void CheckComponent(const json& component, const std::string& path) {
        // The order matters: indexing a const JSON object with an absent key is undefined, so
        // contains must come before component["type"].
        if (!component.is_object() || !component.contains("type") ||
            !component["type"].is_string()) {
            Fail(path, "a component needs a \"type\" naming a registered component");
        }
        for (const auto& [key, value] : component.items()) {
            if (!kComponentKeys.contains(key)) {
                Fail(path, "component key \"" + key + "\" is unknown");
            }
        }
        const std::string typeName = component["type"].get<std::string>();
        const ComponentType* type = ComponentTypes::Find(typeName);
        if (type == nullptr) {
            Fail(path, "unknown component type \"" + typeName + "\"");
        }
        const auto fields = component.find("fields");
        if (fields == component.end()) {
            return;
        }
        if (!fields->is_object()) {
            Fail(path + ": " + typeName, "fields: expected an object");
        }
        for (const auto& [fieldName, value] : fields->items()) {
            const std::string where = path + ": " + typeName + "." + fieldName;
            const FieldDefinition* field = type->Find(fieldName);
            if (field == nullptr) {
                Fail(path + ": " + typeName, "unknown field \"" + fieldName + "\"");
            }
            // `check` is optional and yields a text only when the value is wrong; that text
            // becomes the message, prefixed with the object path, type and field.
            if (field->check) {
                if (auto problem = field->check(value)) {
                    Fail(where, *problem);
                }
            }
            if (field->references) {
                for (std::string& target : field->references(value)) {
                    // The field's location is stored with the target, since a reference that fails
                    // after the walk could not otherwise say where it was written.
                    references_.emplace_back(where, std::move(target));
                }
            }
        }
    }

    // A path names a declared object, or something inside a template instance (whose insides
    // are known only once it is built).
    bool Resolves(const std::string& path) const {
        if (declared_.contains(path)) {
            return true;
        }
        for (const std::string& instance : instances_) {
            // With instance "Ship", "Ship/Gun" passes but "Shipyard/Gun" does not, as the
            // character after the prefix must be a slash. The size test keeps that index inside
            // the string.
            if (path.size() > instance.size() && path.compare(0, instance.size(), instance) == 0 &&
                path[instance.size()] == '/') {
                return true;
            }
        }
        return false;
    }

    // Borrowed, not copied: the label has to outlive the checker. Check passes the document's own
    // file_.
    const std::string& file_;
    std::set<std::string, std::less<>> declared_;
    std::set<std::string, std::less<>> instances_;
    std::vector<std::pair<std::string, std::string>> references_;  // (where, path)
};

// Finds objects of the scene being built by their path from a root object.
class SceneResolver final : public ReferenceResolver {
public:
    explicit SceneResolver(Scene& scene) : scene_(scene) {}

    // Splits at the first slash: "Deck/Ship/Gun" looks for a root "Deck" and hands "Ship/Gun" to
    // its transform. Without a slash the whole path is the root's name. Returns nullptr when
    // nothing matches.
    GameObject* FindObject(std::string_view path) const override {
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : scene_.rootGameObjects()) {
            if (root->name() != rootName) {
                continue;
            }
            if (slash == std::string_view::npos) {
                return root;
            }
            // A miss does not end the search, because another root may have the same name and
            // contain the rest of the path.
            if (Transform* found = root->transform()->Find(path.substr(slash + 1))) {
                return found->gameObject();
            }
        }
        return nullptr;
    }

private:
    Scene& scene_;
};

// Fields waiting for ApplyFields. `fields` points into the document's JSON, so the document must
// stay alive and unchanged until then; `path` is only for messages.
struct PendingFields {
    Component* component;
    const ComponentType* type;
    const json* fields;
    std::string path;
};

// Builds one document into one scene. Call BuildObject for each root entry and then ApplyFields
// once; until that call the fields from the document are not set.
class Builder {
public:
    Builder(const std::string& file, Scene& scene) : file_(file), scene_(scene) {}

    // Makes one object and then, recursively, its children. Expects an entry that Checker
    // accepted, since it converts values without testing their types.
    void BuildObject(const json& object, Transform* parent, const std::string& parentPath) {
        const std::string name = NameOf(object);
        const std::string path = Join(parentPath, name);
        GameObject* made = nullptr;
        if (const auto it = object.find("template"); it != object.end()) {
            const Template* source = Templates::Find(it->get<std::string>());
            if (source != nullptr) {
                // The instance arrives with whatever its template built; the keys handled below
                // then override its transform or add components and children to it.
                made = Instantiate(*source, parent);
            }
        }
        if (made == nullptr) {
            made = scene_.CreateGameObject(name, parent);
        }
        // Instantiate names the object after its template, so the document's own name must be set
        // here or paths that use it would find nothing.
        made->SetName(name);
        Transform* transform = made->transform();
        if (const auto it = object.find("position"); it != object.end()) {
            transform->SetLocalPosition(ToVector(*it, transform->localPosition().z));
        }
        if (const auto it = object.find("rotation"); it != object.end()) {
            transform->SetLocalRotation(it->get<float>());
        }
        if (const auto it = object.find("scale"); it != object.end()) {
            transform->SetLocalScale(ToVector(*it, 1.0f));
        }
        if (const auto it = object.find("components"); it != object.end()) {
            for (const auto& component : *it) {
                const ComponentType* type =
                    ComponentTypes::Find(component["type"].get<std::string>());
                Component* added = type->add(*made);
                if (const auto fields = component.find("fields"); fields != component.end()) {
                    // `&*fields` is the address of the JSON value itself, not of the iterator, so
                    // it stays valid after this loop.
                    pending_.push_back({added, type, &*fields, path});
                }
            }
        }
        if (const auto it = object.find("children"); it != object.end()) {
            for (const auto& child : *it) {
                BuildObject(child, transform, path);
            }
        }
        // Without the key, the object keeps the active state it got from its creation or its
        // template.
        if (const auto it = object.find("active"); it != object.end()) {
            made->SetActive(it->get<bool>());
        }
    }

    // Fields last, so that a reference may name an object written further down.
    void ApplyFields() {
        const SceneResolver resolver(scene_);
        for (const PendingFields& p : pending_) {
            for (const auto& [fieldName, value] : p.fields->items()) {
                const FieldDefinition* field = p.type->Find(fieldName);
                // A problem at this point is logged and the remaining fields are still applied. It
                // can be a path into a template instance, which Resolves accepted by its prefix
                // alone.
                if (auto problem = field->apply(*p.component, value, resolver)) {
                    Log::Error(file_ + ": " + p.path + ": " + p.type->name + "." + fieldName +
                               ": " + *problem);
                }
            }
        }
    }

private:
    const std::string& file_;
    Scene& scene_;
    std::vector<PendingFields> pending_;
};

}  // namespace

SceneDocument SceneDocument::Load(const std::filesystem::path& file) {
    const std::string label = file.generic_string();
    std::ifstream in(file);
    // Only a file that cannot be opened stops here; an empty one opens and is then refused by the
    // parser.
    if (!in) {
        throw SceneDocumentError(label + ": cannot open the scene file");
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // Rethrown under the document's own error type, so that callers of Load can handle
        // unreadable, malformed and invalid files alike.
        throw SceneDocumentError(label + ": not valid JSON (" + e.what() + ")");
    }
    return FromJson(label, std::move(document));
}

SceneDocument SceneDocument::FromJson(std::string fileLabel, nlohmann::json document) {
    SceneDocument checked(std::move(fileLabel), std::move(document));
    // Must run before the document is handed out, as Build does no checking of its own; a throw
    // here means the caller gets no document.
    checked.Check();
    return checked;
}

void SceneDocument::Check() const {
    Checker(file_).CheckDocument(json_);
}

void SceneDocument::Build(Scene& scene) const {
    // A fresh Builder for each call starts with no pending fields, which lets the same document be
    // built repeatedly. Its pointers lead into json_, which this const method leaves unchanged.
    Builder builder(file_, scene);
    for (const auto& object : json_["objects"]) {
        builder.BuildObject(object, nullptr, "");
    }
    builder.ApplyFields();
}

void RegisterSceneDocument(SceneManager& scenes, std::string name,
                           const std::filesystem::path& file) {
    // Loading here makes a broken file throw at registration, not at the scene switch. The builder
    // holds the document by shared pointer, so copies of the builder share one document and keep
    // it alive.
    auto document = std::make_shared<const SceneDocument>(SceneDocument::Load(file));
    scenes.Register(std::move(name), [document](Scene& scene) { document->Build(scene); });
}

}  // namespace Orlek::Engine
