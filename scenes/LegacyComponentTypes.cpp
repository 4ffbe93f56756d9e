// The component types the level scene files name, each with its fields, registered once.
#include <optional>
#include <string>

#include "core/ClickListener.h"
#include "data/EnumNames.h"
#include "data/content/ContentError.h"
#include "data/content/LevelSceneReader.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataSO.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/SfxController.h"
#include "legacy/BoatOld.h"
#include "legacy/Controller01.h"
#include "legacy/GameManagerOld.h"
#include "legacy/PassengerOld.h"
#include "legacy/PassengerOldLook.h"
#include "scenes/LegacyScenes.h"
#include "ui/UIFollowWorld.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using nlohmann::json;
using Problem01::Controller01;

namespace {

using Problem = std::optional<std::string>;

// Accepts only a string that EnumFromName knows for E. The setters that go with this check
// dereference the same lookup without testing it, so the two must keep using the same enum type.
template <class E>
Problem CheckEnum(const json& v) {
    // The type test comes first because get<std::string>() throws on a value that is not a string;
    // a number in the file should give a message instead.
    if (v.is_string() && EnumFromName<E>(v.get<std::string>())) {
        return std::nullopt;
    }
    return "expected a " + std::string(EnumLabel<E>()) + " name, found " + v.dump();
}

// A content record the scene names: the only one of its kind, by its asset name.
Problem CheckAssetName(const json& v, const char* name) {
    if (v.is_string() && v.get<std::string>() == name) {
        return std::nullopt;
    }
    return std::string("expected \"") + name + "\", found " + v.dump();
}

// Runs the same reader the setter uses and drops its result, so a value passes here exactly when
// the setter can read it. Only ContentError becomes a message; any other exception goes on to the
// caller.
Problem CheckConstraints(const json& v) {
    try {
        ReadConstraints(ContentNode("", v, "constraints"));
    } catch (const ContentError& e) {
        // Cuts exactly two characters, so it is tied to the way ContentError begins its message. A
        // change to that format needs a change here too.
        return std::string(e.what()).substr(2);  // without the empty file name
    }
    return std::nullopt;
}

// Checks the shape only: whether a path leads to a character is found out later, in the setter. An
// empty array passes, and so does a step whose list of characters is empty.
Problem CheckDemoSteps(const json& v) {
    if (!v.is_array()) {
        return "expected an array of {\"boardingPassengers\": [paths]}, found " + v.dump();
    }
    for (const json& step : v) {
        // Size 1 together with contains() means this key and no other. The order matters:
        // operator[] on a const json object needs the key to exist, so contains() has to be tested
        // before it.
        if (!step.is_object() || step.size() != 1 || !step.contains("boardingPassengers") ||
            !step["boardingPassengers"].is_array()) {
            return "each demo step is {\"boardingPassengers\": [paths]}, found " + step.dump();
        }
        for (const json& who : step["boardingPassengers"]) {
            if (!who.is_string()) {
                return "a demo step names characters by path, found " + who.dump();
            }
        }
    }
    return std::nullopt;
}

// Flattens all steps into one list in file order, repeats included: steps [a, b] and [c] give a,
// b, c. It tests nothing itself and needs a value that CheckDemoSteps accepts.
std::vector<std::string> DemoStepPaths(const json& v) {
    std::vector<std::string> paths;
    for (const json& step : v) {
        for (const json& who : step["boardingPassengers"]) {
            paths.push_back(who.get<std::string>());
        }
    }
    return paths;
}

// Looks only at the kind of value. The setters using this check just store the string, so a path
// with no picture behind it is not noticed here or there.
Problem CheckSprite(const json& v) {
    if (v.is_string()) {
        return std::nullopt;
    }
    return "expected a picture path, found " + v.dump();
}

// Allows two spellings, a bare path or an object with a path. The setter tells them apart by
// is_string() alone, so a third spelling would have to be added in both places.
Problem CheckPicture(const json& v) {
    if (v.is_string()) {
        return std::nullopt;
    }
    if (v.is_object() && v.contains("path") && v["path"].is_string()) {
        // The pivot may be left out, but if present it must be two numbers, because the setter
        // reads elements 0 and 1 without looking again.
        const auto pivot = v.find("pivot");
        const bool pivotOk =
            pivot == v.end() || (pivot->is_array() && pivot->size() == 2 &&
                                 (*pivot)[0].is_number() && (*pivot)[1].is_number());
        if (pivotOk && v.size() <= 2) {
            return std::nullopt;
        }
    }
    return "expected a picture path or {\"path\": path, \"pivot\": [x, y]}, found " + v.dump();
}

// These types take everything from the scene file, so no setter here captures game data. Types
// registered without any field, such as SkeletonAnimation, can still be named by a scene.
void RegisterEngineTypes() {
    ComponentTypes::Register(ComponentTypeBuilder<Camera>("Camera")
                                 .Float("orthographicSize", &Camera::orthographicSize)
                                 .Build());
    ComponentTypes::Register(
        ComponentTypeBuilder<SpriteRenderer>("SpriteRenderer")
            .Custom(
                "sprite", "a picture path, or {\"path\": path, \"pivot\": [x, y]}", CheckPicture,
                [](SpriteRenderer& r, const json& v, const ReferenceResolver&) -> Problem {
                    const bool plain = v.is_string();
                    std::string error;
                    // The check has seen only the value's shape, so a picture that cannot be
                    // loaded shows up here, and the loader's own message becomes the problem
                    // reported.
                    r.sprite = Sprite::Load(
                        plain ? v.get<std::string>() : v["path"].get<std::string>(), &error);
                    if (!r.sprite) {
                        return error;
                    }
                    // Done only after the null test above, since it writes through the sprite. The
                    // scale is the one PassengerOldLook uses, which keeps pictures placed by the
                    // scene and those of the characters in the same units.
                    r.sprite->SetPixelsPerUnit(PassengerOldLook::kPixelsPerUnit);
                    // Without a pivot in the file the sprite keeps the one it was loaded with.
                    if (!plain && v.contains("pivot")) {
                        r.sprite->SetPivot(v["pivot"][0].get<float>(), v["pivot"][1].get<float>());
                    }
                    return std::nullopt;
                })
            .String("sortingLayerName", &Renderer::sortingLayerName)
            .Int("sortingOrder", &Renderer::sortingOrder)
            .Bool("flipX", &SpriteRenderer::flipX)
            .Build());
    ComponentTypes::Register(ComponentTypeBuilder<SortingGroup>("SortingGroup")
                                 .String("sortingLayerName", &SortingGroup::sortingLayerName)
                                 .Int("sortingOrder", &SortingGroup::sortingOrder)
                                 .Build());
    ComponentTypes::Register(ComponentTypeBuilder<SkeletonAnimation>("SkeletonAnimation").Build());
    ComponentTypes::Register(
        ComponentTypeBuilder<BoxCollider2D>("BoxCollider2D")
            .Custom(
                "size", "an array of 2 numbers",
                [](const json& v) -> Problem {
                    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
                        return std::nullopt;
                    }
                    return "expected an array of 2 numbers, found " + v.dump();
                },
                [](BoxCollider2D& b, const json& v, const ReferenceResolver&) -> Problem {
                    // Indexes without testing and relies on the check above having accepted
                    // exactly two numbers.
                    b.size = {v[0].get<float>(), v[1].get<float>()};
                    return std::nullopt;
                })
            .Build());
    ComponentTypes::Register(ComponentTypeBuilder<Core::ClickListener>("ClickListener").Build());
    ComponentTypes::Register(
        ComponentTypeBuilder<Canvas>("Canvas").Int("sortingOrder", &Canvas::sortingOrder).Build());
    ComponentTypes::Register(ComponentTypeBuilder<UIFollowWorld>("UIFollowWorld")
                                 .Reference("target", &UIFollowWorld::target)
                                 .Vector("localPoint", &UIFollowWorld::localPoint)
                                 .Build());
}

// The registered setters and checks keep references to data and legacy, not copies. Both objects
// must therefore outlive every later use of these component types, not just this call.
void RegisterLegacyTypes(GameData& data, const LegacyData& legacy) {
    // The component parameter is generic so that BoatOld and GameManagerOld can share this setter.
    // It ignores the json value, because the matching check lets only one name through and there
    // is one settings record to give.
    auto settings = [&data](auto& component, const json&, const ReferenceResolver&) -> Problem {
        component.gameSettings = data.content.settings;
        return std::nullopt;
    };
    auto checkSettings = [](const json& v) { return CheckAssetName(v, "GameSetting"); };
    auto checkUser = [](const json& v) { return CheckAssetName(v, "UserData"); };
    auto checkLevels = [](const json& v) { return CheckAssetName(v, "LevelDatas"); };

    ComponentTypes::Register(
        ComponentTypeBuilder<PassengerOld>("PassengerOld")
            .Reference("originalPos", &PassengerOld::originalPos)
            .Reference("destinationPos", &PassengerOld::destinationPos)
            .Custom("objectType", "an ObjectType name", CheckEnum<ObjectType>,
                    [](PassengerOld& p, const json& v, const ReferenceResolver&) -> Problem {
                        // The dereference relies on CheckEnum<ObjectType> having accepted the same
                        // string; an unknown name would leave the optional empty.
                        p.objectType = *EnumFromName<ObjectType>(v.get<std::string>());
                        return std::nullopt;
                    })
            .Int("slotInBoat", &PassengerOld::slotInBoat)
            .Bool("canRow", &PassengerOld::canRow)
            .Int("weight", &PassengerOld::weight)
            .Bool("hasAnim", &PassengerOld::hasAnim)
            .String("winAnimationName", &PassengerOld::winAnimationName)
            .String("idleAnimationName", &PassengerOld::idleAnimationName)
            .Reference("indicatorCanvas", &PassengerOld::indicatorCanvas)
            .Build());
    ComponentTypes::Register(
        ComponentTypeBuilder<PassengerOldLook>("PassengerOldLook")
            .Custom("art", "a picture path", CheckSprite,
                    [](PassengerOldLook& l, const json& v, const ReferenceResolver&) -> Problem {
                        // Only the path is kept; nothing is loaded at this point.
                        l.art = v.get<std::string>();
                        return std::nullopt;
                    })
            .Custom("winArt", "a picture path", CheckSprite,
                    [](PassengerOldLook& l, const json& v, const ReferenceResolver&) -> Problem {
                        l.winArt = v.get<std::string>();
                        return std::nullopt;
                    })
            .Build());
    ComponentTypes::Register(
        ComponentTypeBuilder<BoatOld>("BoatOld")
            .Reference("originalPos", &BoatOld::originalPos)
            .Reference("destinationPos", &BoatOld::destinationPos)
            .Int("slotNum", &BoatOld::slotNum)
            .References("slotTransforms", &BoatOld::slotTransforms)
            .Reference("loadText", &BoatOld::loadText)
            .Custom("loadType", "a BoatLoadType name", CheckEnum<BoatLoadType>,
                    [](BoatOld& b, const json& v, const ReferenceResolver&) -> Problem {
                        b.loadType = *EnumFromName<BoatLoadType>(v.get<std::string>());
                        return std::nullopt;
                    })
            .Int("weightLoad", &BoatOld::weightLoad)
            .Custom("gameSettings", "\"GameSetting\"", checkSettings, settings)
            .Build());
    ComponentTypes::Register(
        ComponentTypeBuilder<Controller01>("Controller01")
            .References("originalSet", &Controller01::originalSet)
            .References("destinationSet", &Controller01::destinationSet)
            .References("originalResultSet", &Controller01::originalResultSet)
            .References("destinationResultSet", &Controller01::destinationResultSet)
            .Reference("boat", &Controller01::boat)
            .Bool("departureCheck", &Controller01::departureCheck)
            .Bool("onBoatCheck", &Controller01::onBoatCheck)
            .Bool("arrivalCheck", &Controller01::arrivalCheck)
            .Custom("constraints", "an array of rules", CheckConstraints,
                    [](Controller01& c, const json& v, const ReferenceResolver&) -> Problem {
                        // Parses the rules a second time, now for keeping. The arguments match
                        // those in CheckConstraints, so a value that passed there reads the same
                        // way here.
                        c.constraints = ReadConstraints(ContentNode("", v, "constraints"));
                        return std::nullopt;
                    })
            .Reference("overlayCanvas", &Controller01::overlayCanvas)
            .Reference("worldSpaceCanvas", &Controller01::worldSpaceCanvas)
            .Custom(
                "levelData", "the id of a level of content/scenes/levels.json",
                [&legacy](const json& v) -> Problem {
                    // The id must be a json integer: 3 is looked up, while 3.0 and "3" are refused
                    // before Find is called. The setter repeats the lookup and counts on it
                    // succeeding.
                    if (v.is_number_integer() && legacy.Find(v.get<int>())) {
                        return std::nullopt;
                    }
                    return "no level " + v.dump() + " in content/scenes/levels.json";
                },
                [&legacy](Controller01& c, const json& v, const ReferenceResolver&) -> Problem {
                    c.levelData = legacy.Find(v.get<int>());
                    return std::nullopt;
                })
            .Custom(
                "demoSteps", "an array of {\"boardingPassengers\": [paths]}", CheckDemoSteps,
                [](Controller01& c, const json& v, const ReferenceResolver& r) -> Problem {
                    // Starts from an empty list, so the file's steps replace any already there
                    // instead of adding to them.
                    c.demoSteps.clear();
                    for (const json& step : v) {
                        DemoStep<Ref<PassengerOld>> made;
                        for (const json& who : step["boardingPassengers"]) {
                            PassengerOld* p = nullptr;
                            // Turns the path into a PassengerOld through the scene's resolver and
                            // puts it in p. The first path that fails ends the setter with that
                            // problem, leaving the steps finished before it in the list.
                            if (auto problem =
                                    ComponentTypeBuilder<Controller01>::Resolve<PassengerOld>(
                                        who.get<std::string>(), r, p)) {
                                return problem;
                            }
                            made.boardingPassengers.emplace_back(p);
                        }
                        // Each json step becomes one DemoStep, so the grouping that DemoStepPaths
                        // flattens is kept: [a, b] and [c] give two steps, of two characters and
                        // one. Moving is fine because made is built anew on every pass.
                        c.demoSteps.push_back(std::move(made));
                    }
                    return std::nullopt;
                },
                DemoStepPaths)
            .Reference("winParticleContainer", &Controller01::winParticleContainer)
            .Reference<LevelSounds, SfxController>("sounds", &Controller01::sounds)
            .Build());
    ComponentTypes::Register(
        ComponentTypeBuilder<GameManagerOld>("GameManagerOld")
            .Custom("gameSettings", "\"GameSetting\"", checkSettings, settings)
            .Reference("overlayCanvas", &GameManagerOld::overlayCanvas)
            .Custom("userData", "\"UserData\"", checkUser,
                    [&data](GameManagerOld& gm, const json&, const ReferenceResolver&) -> Problem {
                        gm.userData = data.userData;
                        return std::nullopt;
                    })
            .Custom(
                "levelDatas", "\"LevelDatas\"", checkLevels,
                [&legacy](GameManagerOld& gm, const json&, const ReferenceResolver&) -> Problem {
                    // Comes from legacy, while the settings and user data come from data. The name
                    // in the file is only checked and never used to choose between records.
                    gm.levelDatas = legacy.levelDatas;
                    return std::nullopt;
                })
            .Build());
}

}  // namespace

// Must run before a level scene naming these types is read. The arguments are passed on by
// reference and stay in use after the return, so a temporary must not be given here.
void RegisterLegacyComponentTypes(GameData& data, const LegacyData& legacy) {
    RegisterEngineTypes();
    RegisterLegacyTypes(data, legacy);
}

}  // namespace Orlek::Tessaly
