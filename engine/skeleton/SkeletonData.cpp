// Rig files: parsing with errors that name the file and the field, lookups, the one-part rig.
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/platform/Application.h"

namespace Orlek::Engine {

namespace {

using Json = nlohmann::json;

/// A rig field that cannot be used; the message is the field's path and what is wrong.
struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An empty path stands for the top level of the file, so ("", "bones") gives "bones" while
// ("slots[2]", "bone") gives "slots[2].bone". Every reader below hands its path down this way,
// which lets an error message point at the exact spot.
std::string JoinField(const std::string& path, const std::string& field) {
    return path.empty() ? field : path + "." + field;
}

// Checks that an object holds only the listed fields.
void OnlyFields(const Json& object, const std::string& path,
                std::initializer_list<const char*> allowed) {
    // The type test has to come first, because the loop below takes the keys of an object and a
    // list or plain value has no field names to check.
    if (!object.is_object()) {
        throw RigError(path + ": expected an object");
    }
    for (const auto& item : object.items()) {
        // A named copy, not a structured binding: clang 14 cannot capture those.
        const std::string& key = item.key();
        // key is a std::string, so == compares the characters and not the pointers. A misspelt
        // field such as "rotaton" is therefore an error instead of silently leaving the default in
        // place.
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&key](const char* a) { return key == a; })) {
            throw RigError(JoinField(path, key) + ": unknown field");
        }
    }
}

// The fallback applies only when the field is absent. A field that is present with null, true or a
// quoted number such as "3" is an error, while whole numbers and decimals are both accepted.
float Number(const Json& object, const std::string& path, const char* field, float fallback) {
    const auto it = object.find(field);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        throw RigError(JoinField(path, field) + ": expected a number");
    }
    return it->get<float>();
}

// An absent optional text comes back as an empty string, so callers cannot tell it from a field
// written as "". With `required`, only absence is refused; a present but empty text passes.
std::string Text(const Json& object, const std::string& path, const char* field, bool required) {
    const auto it = object.find(field);
    if (it == object.end()) {
        if (required) {
            throw RigError(JoinField(path, field) + ": missing");
        }
        return {};
    }
    if (!it->is_string()) {
        throw RigError(JoinField(path, field) + ": expected a text");
    }
    return it->get<std::string>();
}

// Both ends are allowed, so 0 and 1 pass and 1.01 throws. The fallback goes through the same test
// and must lie in the range too; the callers here use 0.5 and 1.
float Fraction(const Json& object, const std::string& path, const char* field, float fallback) {
    const float v = Number(object, path, field, fallback);
    if (v < 0.0f || v > 1.0f) {
        throw RigError(JoinField(path, field) + ": must be between 0 and 1");
    }
    return v;
}

// Channels left out count as 1, so {"a": 0.5} gives white at half alpha and {} gives opaque white.
Color ColorOf(const Json& object, const std::string& path) {
    OnlyFields(object, path, {"r", "g", "b", "a"});
    return Color{Fraction(object, path, "r", 1.0f), Fraction(object, path, "g", 1.0f),
                 Fraction(object, path, "b", 1.0f), Fraction(object, path, "a", 1.0f)};
}

// Does not check for unknown fields, because the bone and attachment objects it reads carry other
// fields as well; callers run OnlyFields with their full list first. Missing scales become 1
// rather than 0, so an empty placement leaves things where and as large as they were.
BoneTransform Placement(const Json& object, const std::string& path) {
    BoneTransform t;
    t.x = Number(object, path, "x", 0.0f);
    t.y = Number(object, path, "y", 0.0f);
    t.rotation = Number(object, path, "rotation", 0.0f);
    t.scaleX = Number(object, path, "scaleX", 1.0f);
    t.scaleY = Number(object, path, "scaleY", 1.0f);
    return t;
}

// Returns the same object it was given, so the reference lives only as long as the caller's JSON
// does.
const Json& ArrayAt(const Json& object, const std::string& path) {
    if (!object.is_array()) {
        throw RigError(path + ": expected a list");
    }
    return object;
}

// The keys of one timeline, each read by `value`, in rising time.
template <typename T, typename ReadValue>
std::vector<Keyframe<T>> Keys(const Json& list, const std::string& path,
                              std::initializer_list<const char*> fields, ReadValue value) {
    std::vector<Keyframe<T>> keys;
    // ArrayAt throws on anything but a list before the first element is touched. An empty list is
    // accepted and gives a timeline without keys.
    for (size_t i = 0; i < ArrayAt(list, path).size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        const Json& k = list[i];
        if (!k.is_object()) {
            throw RigError(at + ": expected an object");
        }
        // The names "time" and "curve" are common to all timelines, so `fields` lists only what
        // the value reader needs. OnlyFields takes one fixed list and cannot join the two, hence
        // the check written out here.
        for (const auto& item : k.items()) {
            const std::string& field = item.key();
            if (field != "time" && field != "curve" &&
                std::none_of(fields.begin(), fields.end(),
                             [&field](const char* f) { return field == f; })) {
                throw RigError(JoinField(at, field) + ": unknown field");
            }
        }
        Keyframe<T> key;
        if (!k.contains("time")) {
            throw RigError(JoinField(at, "time") + ": missing");
        }
        key.time = Number(k, at, "time", 0.0f);
        // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5 followed by 0.4 throws. The first
        // key may start later than 0 but not before it. LastTime depends on this order.
        if (key.time < 0.0f || (!keys.empty() && key.time < keys.back().time)) {
            throw RigError(JoinField(at, "time") + ": keys must come in rising time from 0");
        }
        const std::string curve = Text(k, at, "curve", false);
        if (!curve.empty() && curve != "linear" && curve != "stepped") {
            throw RigError(JoinField(at, "curve") + ": \"linear\" or \"stepped\", not \"" + curve +
                           "\"");
        }
        // An absent curve arrives as an empty text and so counts as linear; only the exact word
        // "stepped" sets the flag.
        key.stepped = curve == "stepped";
        // The reader gets the whole key object and its path, so its own errors name the key too,
        // for example "animations.walk.bones.arm.rotate[1].angle: expected a number".
        key.value = value(k, at);
        keys.push_back(std::move(key));
    }
    return keys;
}

// The last key is also the latest one because Keys refuses falling times. A timeline with no keys
// gives 0, which leaves the maximum taken by the caller unchanged.
template <typename T>
float LastTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// A picture that fails to load throws and so rejects the whole rig. FromPictures differs here: it
// keeps the part with a null sprite.
std::shared_ptr<Sprite> PartPicture(const Attachment& a, const std::string& path) {
    std::string error;
    auto sprite = Sprite::Load(a.art, &error);
    if (!sprite) {
        throw RigError(JoinField(path, "art") + ": " + error);
    }
    sprite->SetPivot(a.pivotX, a.pivotY);
    sprite->SetPixelsPerUnit(1.0f);
    return sprite;
}

// The sections are read in the order their names depend on each other: slots look up bones, skins
// look up slots, animations look up both, and mix looks up animations. Moving a section earlier
// would make valid names fail their lookup.
void ParseRig(const Json& root, SkeletonData& rig) {
    OnlyFields(root, "", {"bones", "slots", "skins", "animations", "mix"});
    // The contains test must stay first, since [] on a const JSON object requires the key to
    // exist. The same holds for the "skins" test further down.
    if (!root.contains("bones") || !root["bones"].is_array() || root["bones"].empty()) {
        throw RigError("bones: a list of at least one bone is required");
    }
    for (size_t i = 0; i < root["bones"].size(); ++i) {
        const std::string at = "bones[" + std::to_string(i) + "]";
        const Json& b = root["bones"][i];
        OnlyFields(b, at, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData bone;
        bone.name = Text(b, at, "name", true);
        // The bone is not in the rig yet, so a hit can only be an earlier bone of the same name.
        // Lookups return the first match, so a second one could never be reached by name.
        if (rig.FindBone(bone.name) >= 0) {
            throw RigError(JoinField(at, "name") + ": a second bone named \"" + bone.name + "\"");
        }
        const std::string parent = Text(b, at, "parent", false);
        if (i == 0 && !parent.empty()) {
            throw RigError(JoinField(at, "parent") + ": the first bone is the root and has none");
        }
        if (i > 0) {
            // Only bones already added can be found, so a parent's index is always smaller than
            // its child's and the chain cannot form a loop. A bone naming itself or a later bone
            // fails, as does a later bone with no parent given. Walking the list from the front
            // therefore meets each parent before its children.
            bone.parent = rig.FindBone(parent);
            if (bone.parent < 0) {
                throw RigError(JoinField(at, "parent") + ": no earlier bone named \"" + parent +
                               "\"");
            }
        }
        bone.setup = Placement(b, at);
        rig.bones.push_back(std::move(bone));
    }
    if (root.contains("slots")) {
        const Json& slots = ArrayAt(root["slots"], "slots");
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::string at = "slots[" + std::to_string(i) + "]";
            const Json& s = slots[i];
            OnlyFields(s, at, {"name", "bone", "attachment", "color"});
            SlotData slot;
            slot.name = Text(s, at, "name", true);
            // A slot's place in this list becomes its index, which skins and slot timelines use as
            // their key, so names must be unique for the lookup to be exact.
            if (rig.FindSlot(slot.name) >= 0) {
                throw RigError(JoinField(at, "name") + ": a second slot named \"" + slot.name +
                               "\"");
            }
            const std::string bone = Text(s, at, "bone", true);
            slot.bone = rig.FindBone(bone);
            if (slot.bone < 0) {
                throw RigError(JoinField(at, "bone") + ": no bone named \"" + bone + "\"");
            }
            slot.attachment = Text(s, at, "attachment", false);
            // Without a "color" field the slot keeps the Color type's own default value; ColorOf's
            // fallback of 1 per channel matters only once the field is there.
            if (s.contains("color")) {
                slot.color = ColorOf(s["color"], JoinField(at, "color"));
            }
            rig.slots.push_back(std::move(slot));
        }
    }
    if (!root.contains("skins") || !root["skins"].is_object() ||
        !root["skins"].contains("default")) {
        throw RigError("skins: a \"default\" skin is required");
    }
    for (const auto& [skinName, skin] : root["skins"].items()) {
        const std::string skinPath = "skins." + skinName;
        if (!skin.is_object()) {
            throw RigError(skinPath + ": expected an object");
        }
        // The entry is created even when the skin lists no parts. Such a skin is valid, and
        // FindAttachment then takes everything from "default".
        Skin& parsed = rig.skins[skinName];
        for (const auto& [slotName, parts] : skin.items()) {
            const std::string slotPath = skinPath + "." + slotName;
            const int slot = rig.FindSlot(slotName);
            if (slot < 0) {
                throw RigError(slotPath + ": no slot named \"" + slotName + "\"");
            }
            if (!parts.is_object()) {
                throw RigError(slotPath + ": expected an object");
            }
            for (const auto& [partName, part] : parts.items()) {
                const std::string at = slotPath + "." + partName;
                OnlyFields(part, at,
                           {"art", "x", "y", "rotation", "scaleX", "scaleY", "pivotX", "pivotY"});
                Attachment a;
                a.art = Text(part, at, "art", true);
                a.offset = Placement(part, at);
                a.pivotX = Fraction(part, at, "pivotX", 0.5f);
                a.pivotY = Fraction(part, at, "pivotY", 0.5f);
                a.sprite = PartPicture(a, at);
                // Stored under the slot's index rather than its name, which is why the slots must
                // be final before the skins are read.
                parsed[slot][partName] = std::move(a);
            }
        }
    }
    for (size_t i = 0; i < rig.slots.size(); ++i) {
        const SlotData& slot = rig.slots[i];
        // This check has to wait until all skins are read. A setup attachment may be missing from
        // "default" as long as some skin has it for this slot: "scarf" found only in a skin
        // "winter" passes, but a name found in no skin is an error.
        if (!slot.attachment.empty() &&
            rig.FindAttachment("default", static_cast<int>(i), slot.attachment) == nullptr) {
            bool inSomeSkin = false;
            for (const auto& [name, skin] : rig.skins) {
                inSomeSkin = inSomeSkin || rig.FindAttachment(name, static_cast<int>(i),
                                                              slot.attachment) != nullptr;
            }
            if (!inSomeSkin) {
                throw RigError("slots[" + std::to_string(i) + "].attachment: no skin has \"" +
                               slot.attachment + "\" for this slot");
            }
        }
    }
    if (root.contains("animations")) {
        const Json& animations = root["animations"];
        if (!animations.is_object()) {
            throw RigError("animations: expected an object");
        }
        for (const auto& [name, a] : animations.items()) {
            const std::string at = "animations." + name;
            OnlyFields(a, at, {"frameRate", "bones", "slots"});
            AnimationData anim;
            anim.name = name;
            anim.frameRate = Number(a, at, "frameRate", 0.0f);
            // Written as a negated range so that a value that compares false with everything is
            // refused as well. The 0 used when the field is absent passes and means a new pose
            // every frame.
            if (!(anim.frameRate >= 0.0f && anim.frameRate <= 1000.0f)) {
                throw RigError(at + ".frameRate: must be between 0 and 1000");
            }
            if (a.contains("bones")) {
                if (!a["bones"].is_object()) {
                    throw RigError(at + ".bones: expected an object");
                }
                for (const auto& [boneName, timelines] : a["bones"].items()) {
                    const std::string bt = at + ".bones." + boneName;
                    BoneTimeline line;
                    line.bone = rig.FindBone(boneName);
                    if (line.bone < 0) {
                        throw RigError(bt + ": no bone named \"" + boneName + "\"");
                    }
                    OnlyFields(timelines, bt, {"rotate", "translate", "scale"});
                    // The two readers differ only in their fallback: a key giving just "x": 2
                    // becomes (2, 0) as a translation but (2, 1) as a scale, so a coordinate left
                    // out has no effect in either case.
                    const auto vec = [](const Json& k, const std::string& p) {
                        return Vec2Value{Number(k, p, "x", 0.0f), Number(k, p, "y", 0.0f)};
                    };
                    const auto scale = [](const Json& k, const std::string& p) {
                        return Vec2Value{Number(k, p, "x", 1.0f), Number(k, p, "y", 1.0f)};
                    };
                    if (timelines.contains("rotate")) {
                        line.rotate = Keys<float>(timelines["rotate"], bt + ".rotate", {"angle"},
                                                  [](const Json& k, const std::string& p) {
                                                      return Number(k, p, "angle", 0.0f);
                                                  });
                    }
                    if (timelines.contains("translate")) {
                        line.translate = Keys<Vec2Value>(timelines["translate"], bt + ".translate",
                                                         {"x", "y"}, vec);
                    }
                    if (timelines.contains("scale")) {
                        line.scale =
                            Keys<Vec2Value>(timelines["scale"], bt + ".scale", {"x", "y"}, scale);
                    }
                    // The duration grows to the latest key seen so far. With rotate ending at 1.2,
                    // translate at 0.8 and no scale keys, a fresh animation gets max(0, 1.2, 0.8,
                    // 0) = 1.2. An animation without keys stays at 0.
                    anim.duration = std::max({anim.duration, LastTime(line.rotate),
                                              LastTime(line.translate), LastTime(line.scale)});
                    anim.bones.push_back(std::move(line));
                }
            }
            if (a.contains("slots")) {
                if (!a["slots"].is_object()) {
                    throw RigError(at + ".slots: expected an object");
                }
                for (const auto& [slotName, timelines] : a["slots"].items()) {
                    const std::string st = at + ".slots." + slotName;
                    SlotTimeline line;
                    line.slot = rig.FindSlot(slotName);
                    if (line.slot < 0) {
                        throw RigError(st + ": no slot named \"" + slotName + "\"");
                    }
                    OnlyFields(timelines, st, {"attachment", "color"});
                    if (timelines.contains("attachment")) {
                        line.attachment = Keys<std::optional<std::string>>(
                            timelines["attachment"], st + ".attachment", {"name"},
                            [](const Json& k, const std::string& p) {
                                const auto it = k.find("name");
                                // A missing name is an error, but an explicit null is a value: it
                                // yields an empty optional, which hides the slot from that key on.
                                // This keeps a forgotten field from being taken for "hide".
                                if (it == k.end()) {
                                    throw RigError(JoinField(p, "name") + ": missing");
                                }
                                if (it->is_null()) {
                                    return std::optional<std::string>{};
                                }
                                if (!it->is_string()) {
                                    throw RigError(JoinField(p, "name") + ": a text or null");
                                }
                                return std::optional<std::string>{it->get<std::string>()};
                            });
                    }
                    if (timelines.contains("color")) {
                        line.color = Keys<Color>(
                            timelines["color"], st + ".color", {"r", "g", "b", "a"},
                            [](const Json& k, const std::string& p) {
                                // The channels are read directly because ColorOf would refuse the
                                // key's own "time" and "curve" fields. Keys has already checked
                                // the field names.
                                return Color{Fraction(k, p, "r", 1.0f), Fraction(k, p, "g", 1.0f),
                                             Fraction(k, p, "b", 1.0f), Fraction(k, p, "a", 1.0f)};
                            });
                    }
                    // The running duration is included in the maximum, so slot keys can only
                    // extend what the bones set: bones ending at 0.6 and a colour key at 0.9 give
                    // 0.9.
                    anim.duration =
                        std::max({anim.duration, LastTime(line.attachment), LastTime(line.color)});
                    anim.slots.push_back(std::move(line));
                }
            }
            rig.animations[name] = std::move(anim);
        }
    }
    if (root.contains("mix")) {
        const Json& mix = root["mix"];
        if (!mix.is_object()) {
            throw RigError("mix: expected an object");
        }
        for (const auto& [pair, seconds] : mix.items()) {
            const std::string at = "mix." + pair;
            if (!seconds.is_number() || seconds.get<float>() < 0.0f) {
                throw RigError(at + ": expected seconds, 0 or more");
            }
            // "default" is handled before the slash is looked for, since it is the one key that
            // names no pair.
            if (pair == "default") {
                rig.defaultMix = seconds.get<float>();
                continue;
            }
            const size_t slash = pair.find('/');
            if (slash == std::string::npos) {
                throw RigError(at + ": \"default\" or \"from/to\"");
            }
            // Splits at the first slash, so "idle/victory" gives "idle" and "victory", and any
            // further slash stays in the second name. Both names must exist, which is why mix is
            // read after the animations.
            const std::string from = pair.substr(0, slash);
            const std::string to = pair.substr(slash + 1);
            for (const std::string& name : {from, to}) {
                if (rig.FindAnimation(name) == nullptr) {
                    throw RigError(at + ": no animation named \"" + name + "\"");
                }
            }
            rig.mixes[{from, to}] = seconds.get<float>();
        }
    }
}

}  // namespace

// On failure the half-filled rig is dropped and null returned, so callers never see a partly
// checked one. `error` may be null, and it is left untouched on success.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text,
                                                        const std::string& file,
                                                        std::string* error) {
    auto rig = std::make_shared<SkeletonData>();
    rig->path = file;
    try {
        ParseRig(Json::parse(text), *rig);
    } catch (const Json::parse_error& e) {
        // Text that is not JSON at all is reported with the JSON library's own message, while a
        // RigError below already carries the field's path, as in "hero.json: slots[2].bone: no
        // bone named \"arm\"".
        if (error != nullptr) {
            *error = file + ": not JSON: " + e.what();
        }
        return nullptr;
    } catch (const RigError& e) {
        if (error != nullptr) {
            *error = file + ": " + e.what();
        }
        return nullptr;
    }
    return rig;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path,
                                                       std::string* error) {
    // The cache is shared by all callers and guarded by the mutex. It is keyed by the path
    // ContentPath returns, so different spellings that resolve to the same path share one rig.
    // Nothing removes entries, so a loaded rig lives until the program ends and later edits to its
    // file are not picked up.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
    const std::string full = Application::ContentPath(path);
    {
        std::lock_guard lock(mutex);
        if (auto it = loaded.find(full); it != loaded.end()) {
            return it->second;
        }
    }
    std::ifstream in(full);
    if (!in) {
        if (error != nullptr) {
            *error = path + ": cannot be read";
        }
        return nullptr;
    }
    std::stringstream text;
    // An empty file gives an empty text, which Parse then reports as not JSON.
    text << in.rdbuf();
    auto rig = Parse(text.str(), path, error);
    // Only successful loads are stored, so a file that failed is read again on the next call. The
    // lock is not held during reading and parsing, so a slow load does not hold up lookups of
    // other rigs.
    if (rig) {
        std::lock_guard lock(mutex);
        loaded[full] = rig;
    }
    return rig;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromPictures(const std::string& art,
                                                               const std::string& winArt) {
    auto rig = std::make_shared<SkeletonData>();
    rig->path = art;
    // The indexes are fixed by this order and used as plain numbers below: bone 1 is "body", which
    // both animations move, and slot 0 is the only slot. The root stays still.
    rig->bones.push_back({"root", -1, {}});
    rig->bones.push_back({"body", 0, {}});
    rig->slots.push_back({"body", 1, "stand", Color::White()});
    const auto part = [](const std::string& file) {
        Attachment a;
        a.art = file;
        a.pivotX = 0.5f;
        a.pivotY = 0.0f;
        std::string error;
        // A failed load is not reported: the part keeps a null sprite and the rig is still
        // returned, so code that uses the sprite has to allow for null.
        a.sprite = file.empty() ? nullptr : Sprite::Load(file, &error);
        if (a.sprite) {
            a.sprite->SetPivot(0.5f, 0.0f);
            a.sprite->SetPixelsPerUnit(1.0f);
        }
        return a;
    };
    rig->skins["default"][0]["stand"] = part(art);
    // With no winning picture the standing one is used again, so "victory" still has a part to
    // show and only the hop sets it apart.
    rig->skins["default"][0]["win"] = part(winArt.empty() ? art : winArt);
    // Idle: still most of the time, a breath every 2.4 s (a still picture costs nothing to draw).
    AnimationData idle;
    idle.name = "idle";
    // Set by hand because Parse's working out of durations is not run for this rig; it must match
    // the last key below, at 2.4.
    idle.duration = 2.4f;
    idle.frameRate = 12.0f;
    BoneTimeline breath;
    breath.bone = 1;
    // The scale stays at 1 until 1.6 s, swells to 1.01 by 1.04 at 2.0 s and is back at 1 by 2.4 s.
    // The first and last keys are equal, so a loop closes without a jump.
    breath.scale = {
        {0.0f, {1.0f, 1.0f}}, {1.6f, {1.0f, 1.0f}}, {2.0f, {1.01f, 1.04f}}, {2.4f, {1.0f, 1.0f}}};
    idle.bones.push_back(breath);
    SlotTimeline standing;
    standing.slot = 0;
    standing.attachment = {{0.0f, std::string("stand")}};
    idle.slots.push_back(standing);
    rig->animations["idle"] = idle;
    // Victory: the win picture, hopping.
    AnimationData victory;
    victory.name = "victory";
    victory.duration = 0.6f;
    BoneTimeline hop;
    hop.bone = 1;
    // Up 36 units by 0.3 s and down again by 0.6 s. The scale keys squash the body to 0.96 of its
    // height at both ends of the hop and leave it unscaled from 0.15 to 0.5 s. Both timelines end
    // as they begin, so hops can follow each other smoothly.
    hop.translate = {{0.0f, {0.0f, 0.0f}}, {0.3f, {0.0f, 36.0f}}, {0.6f, {0.0f, 0.0f}}};
    hop.scale = {{0.0f, {1.04f, 0.96f}},
                 {0.15f, {1.0f, 1.0f}},
                 {0.5f, {1.0f, 1.0f}},
                 {0.6f, {1.04f, 0.96f}}};
    victory.bones.push_back(hop);
    SlotTimeline winning;
    winning.slot = 0;
    winning.attachment = {{0.0f, std::string("win")}};
    victory.slots.push_back(winning);
    rig->animations["victory"] = victory;
    // Only this direction gets the short blend; going from "victory" back to "idle" finds no entry
    // and uses defaultMix, 0.2 s.
    rig->mixes[{"idle", "victory"}] = 0.1f;
    return rig;
}

int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer refers into the rig's own map, so it is valid only while the rig is alive.
const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    const auto it = animations.find(name);
    return it != animations.end() ? &it->second : nullptr;
}

const Attachment* SkeletonData::FindAttachment(const std::string& skin, int slot,
                                               const std::string& name) const {
    // Two passes: first the requested skin, then null, which stands for "default". A miss at any
    // level, be it skin, slot or part name, moves on to the next pass, so a skin needs to list
    // only the parts it changes. Asking for "default" itself just searches it twice.
    for (const std::string* s : {&skin, static_cast<const std::string*>(nullptr)}) {
        const auto it = skins.find(s != nullptr ? *s : std::string("default"));
        if (it == skins.end()) {
            continue;
        }
        const auto parts = it->second.find(slot);
        if (parts == it->second.end()) {
            continue;
        }
        const auto part = parts->second.find(name);
        if (part != parts->second.end()) {
            return &part->second;
        }
    }
    return nullptr;
}

// The pair is ordered, so a time set for "a/b" says nothing about "b/a". Unknown names are not an
// error and get the default.
float SkeletonData::MixDuration(const std::string& from, const std::string& to) const {
    const auto it = mixes.find({from, to});
    return it != mixes.end() ? it->second : defaultMix;
}

}  // namespace Orlek::Engine
