// Reading the puzzle out of a level scene document.
#include "data/content/LevelSceneReader.h"

#include <functional>
#include <map>
#include <optional>

namespace Orlek::Tessaly {

namespace {

using nlohmann::json;

// Every object of the document by path, and the component of a type on each.
struct SceneIndex {
    // Addresses into the parsed document, which must outlive the index. The map is ordered by
    // path, so a search through it does not depend on the order in the file.
    std::map<std::string, const json*> objects;

    // Adds the objects of a list depth first, the path growing by one name per level: a child
    // "Seat" of "Boat" becomes "Boat/Seat". Entries that are not objects are skipped without an
    // error.
    void Walk(const json& list, const std::string& parent) {
        if (!list.is_array()) {
            return;
        }
        for (const json& object : list) {
            if (!object.is_object()) {
                continue;
            }
            // An object without "name" goes by its "template" text, and with neither by an empty
            // string.
            std::string name = object.value("name", object.value("template", std::string{}));
            const std::string path = parent.empty() ? name : parent + "/" + name;
            // emplace keeps the first object on a repeated path; the children of a later one are
            // still walked under that path.
            objects.emplace(path, &object);
            if (const auto it = object.find("children"); it != object.end()) {
                Walk(*it, path);
            }
        }
    }

    // The fields of the first component of `type` on the object, or nullptr.
    static const json* Fields(const json& object, const std::string& type) {
        const auto components = object.find("components");
        if (components == object.end() || !components->is_array()) {
            return nullptr;
        }
        for (const json& c : *components) {
            if (c.is_object() && c.value("type", std::string{}) == type) {
                // A component without fields must stay distinct from no component, so it yields an
                // empty object; static, because the returned pointer outlives this call.
                static const json kEmpty = json::object();
                const auto fields = c.find("fields");
                return fields != c.end() ? &*fields : &kEmpty;
            }
        }
        return nullptr;
    }

    // The one object carrying `type`, with its path.
    std::pair<std::string, const json*> Only(const std::string& file,
                                             const std::string& type) const {
        // The null pointer means nothing found yet. A component without fields still counts, since
        // Fields gives it a non-null address.
        std::pair<std::string, const json*> found{"", nullptr};
        for (const auto& [path, object] : objects) {
            if (const json* fields = Fields(*object, type)) {
                if (found.second != nullptr) {
                    throw ContentError(file + ": " + path + ": a second " + type +
                                       " (the first is on " + found.first + ")");
                }
                found = {path, fields};
            }
        }
        if (found.second == nullptr) {
            throw ContentError(file + ": no object carries a " + type);
        }
        return found;
    }
};

// Finds the object by path and reads its PassengerOld fields; absent ones keep CharacterConfig's
// defaults. `where` names the list that held the path, for messages. Finish is not called, so
// other fields of the component are accepted.
CharacterConfig ReadCharacter(const std::string& file, const SceneIndex& index,
                              const std::string& where, const std::string& path,
                              bool onDestination) {
    const auto it = index.objects.find(path);
    if (it == index.objects.end()) {
        throw ContentError(file + ": " + where + ": no object '" + path + "' in the scene");
    }
    const json* fields = SceneIndex::Fields(*it->second, "PassengerOld");
    if (fields == nullptr) {
        throw ContentError(file + ": " + where + ": object '" + path + "' has no PassengerOld");
    }
    ContentObject o(ContentNode(file, *fields, path + ": PassengerOld"));
    CharacterConfig c;
    c.objectType = o.Enum("objectType", c.objectType);
    c.weight = o.Int("weight", c.weight);
    c.canRow = o.Bool("canRow", c.canRow);
    c.slotInBoat = o.Int("slotInBoat", c.slotInBoat);
    // Not read from the component: the side follows from which of the two sets named the object.
    c.onDestination = onDestination;
    return c;
}

std::vector<std::string> Paths(const ContentNode& node) {
    std::vector<std::string> paths;
    for (const ContentNode& e : node.Elements()) {
        paths.push_back(e.AsString());
    }
    return paths;
}

}  // namespace

// Builds one rule per list element, in file order; the first bad element throws, so no partial
// result is returned.
std::vector<Constraint> ReadConstraints(const ContentNode& node) {
    std::vector<Constraint> rules;
    for (const ContentNode& element : node.Elements()) {
        ContentObject o(element);
        // Supplies the fallbacks, so a field left out equals that of a default Constraint.
        const Constraint d;
        Constraint c;
        c.type = o.Enum("type", d.type);
        if (const auto kinds = o.Find("objectTypes")) {
            for (const ContentNode& kind : kinds->Elements()) {
                c.objectTypes.push_back(kind.AsEnum<ObjectType>());
            }
        }
        c.boatLoad = o.Int("boatLoad", d.boatLoad);
        if (c.boatLoad < 0) {
            // Require fetches the field again for its path, so the message ends up pointing at,
            // say, constraints[0].boatLoad.
            o.Require("boatLoad").Fail("must be 0 or more");
        }
        c.failDesc = o.String("failDesc", d.failDesc);
        o.Finish();
        rules.push_back(std::move(c));
    }
    return rules;
}

// Calls Finish on `o`, so a caller with extra fields to read must do so first. Only levelId is
// mandatory.
LevelMaster1Fields ReadLegacyLevelRecord(ContentObject& o) {
    LevelMaster1Fields f;
    f.levelId = o.Require("levelId").AsInt();
    // levelId must be read before this: id 7 with no levelOrder gives order 7.
    f.levelOrder = o.Int("levelOrder", f.levelId);
    f.optimalMoveNum = o.Int("optimalMoveNum", 0);
    f.nextLevelId = o.Int("nextLevelId", 0);
    f.objectiveText = o.String("objectiveText", "");
    f.rulesText = o.String("rulesText", "");
    f.lvPreview = o.String("lvPreview", "");
    if (auto hint = o.Find("hintObject")) {
        ContentObject h(*hint);
        f.hintObject.hintText = h.String("hintText", "");
        f.hintObject.hintSprite = h.String("hintSprite", "");
        // The outer Finish sees just the name hintObject, so the inner object checks its own
        // fields.
        h.Finish();
    }
    o.Finish();
    return f;
}

std::vector<LevelMaster1Fields> LoadLegacyLevelRecords(const std::filesystem::path& file) {
    // Held in a local because the nodes below point into it.
    const json root = ReadContentJson(file);
    ContentObject top(ContentNode(file.generic_string(), root, ""));
    std::vector<LevelMaster1Fields> records;
    for (const ContentNode& entry : top.Require("levels").Elements()) {
        ContentObject o(entry);
        records.push_back(ReadLegacyLevelRecord(o));
    }
    top.Finish();
    return records;
}

// Completes `record` with the puzzle from the scene. Its charactersConfig and demoStepIds should
// arrive empty, as entries are appended and demo indices count from zero.
LevelMaster1SO ReadLevelScene(const std::filesystem::path& path, LevelMaster1Fields record) {
    const std::string file = path.generic_string();
    const json root = ReadContentJson(path);
    SceneIndex index;
    // Without an "objects" field the index stays empty, and the search for Controller01 below
    // throws.
    if (root.is_object() && root.contains("objects")) {
        index.Walk(root["objects"], "");
    }
    const auto [controllerPath, controllerFields] = index.Only(file, "Controller01");
    const auto [boatPath, boatFields] = index.Only(file, "BoatOld");
    const std::string controllerWhere = controllerPath + ": Controller01";

    ContentNode controllerNode(file, *controllerFields, controllerWhere);
    const json& c = *controllerFields;
    // Gives a controller field with its full path, or nothing. The contains test must come first,
    // as operator[] on a const json needs an existing key. Names are not noted, so unknown
    // controller fields pass unreported.
    auto node = [&](const char* name) -> std::optional<ContentNode> {
        if (!c.contains(name)) {
            return std::nullopt;
        }
        return ContentNode(file, c[name], controllerWhere + "." + name);
    };
    std::vector<std::string> original =
        node("originalSet") ? Paths(*node("originalSet")) : std::vector<std::string>{};
    std::vector<std::string> destination =
        node("destinationSet") ? Paths(*node("destinationSet")) : std::vector<std::string>{};
    // Original set first, then destination set: the demo indices computed below depend on this
    // order.
    for (const std::string& p : original) {
        record.charactersConfig.push_back(
            ReadCharacter(file, index, controllerWhere + ".originalSet", p, false));
    }
    for (const std::string& p : destination) {
        record.charactersConfig.push_back(
            ReadCharacter(file, index, controllerWhere + ".destinationSet", p, true));
    }
    if (auto rules = node("constraints")) {
        record.constraints = ReadConstraints(*rules);
    }
    // An absent check keeps the value that came in with the record.
    if (auto b = node("departureCheck")) {
        record.departureCheck = b->AsBool();
    }
    if (auto b = node("onBoatCheck")) {
        record.onBoatCheck = b->AsBool();
    }
    if (auto b = node("arrivalCheck")) {
        record.arrivalCheck = b->AsBool();
    }
    // Demo steps name characters; as indices they count the original set, then the
    // destination set, like the current variant's definitions.
    if (auto steps = node("demoSteps")) {
        for (const ContentNode& step : steps->Elements()) {
            ContentObject s(step);
            DemoStepId id;
            for (const ContentNode& who : s.Require("boardingPassengers").Elements()) {
                const std::string name = who.AsString();
                int at = -1;
                // Stops at the first match, so a name in both sets gets its original index. With
                // two original characters, the first destination character gets 2 + 0 = 2.
                for (std::size_t i = 0; i < original.size() && at < 0; ++i) {
                    at = original[i] == name ? static_cast<int>(i) : -1;
                }
                for (std::size_t i = 0; i < destination.size() && at < 0; ++i) {
                    at = destination[i] == name ? static_cast<int>(original.size() + i) : -1;
                }
                if (at < 0) {
                    who.Fail("'" + name + "' is in neither the original nor the destination set");
                }
                id.boardingPassengersIndex.push_back(at);
            }
            s.Finish();
            record.demoStepIds.push_back(std::move(id));
        }
    }
    // Unlike the checks above, absent boat fields overwrite the record, with 0, Slot and 0.
    // Without a Finish call, other BoatOld fields are allowed.
    ContentObject boat(ContentNode(file, *boatFields, boatPath + ": BoatOld"));
    record.slotNum = boat.Int("slotNum", 0);
    record.loadType = boat.Enum("loadType", BoatLoadType::Slot);
    record.weightLoad = boat.Int("weightLoad", 0);
    return LevelMaster1SO(std::move(record));
}

}  // namespace Orlek::Tessaly
