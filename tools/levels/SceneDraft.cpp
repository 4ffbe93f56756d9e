// Writing a level scene draft. Positions follow the game scene's composition, in world units of
// 100 design pixels (origin at the screen's centre, y up).
#include "tools/levels/SceneDraft.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/EnumNames.h"
#include "data/RiverSceneLayout.h"

namespace Orlek::Tessaly::Tools {

namespace {

using nlohmann::ordered_json;

using Point = DesignPoint;

// Builds the JSON document of a level scene from a level definition. DraftLevelScene appends the
// scene's objects one after another, from the camera to the controller, and links them by name
// paths such as "Boat/Seat0", so a renamed object needs its paths changed too. SetOrder gives the
// one sequence, original set before destination set, that numbering, path lists and demo indices
// share. World and Round turn design pixels into world units with two decimals.
float Round(float v) {
    return static_cast<float>(static_cast<int>(v * 100.0f + (v < 0 ? -0.5f : 0.5f))) / 100.0f;
}

// Design y grows downwards and world y upwards, hence the reversed subtraction: {540, 1150}
// becomes (0, -1.9) and {540, 790} becomes (0, 1.7).
ordered_json World(Point p) {
    return ordered_json::array({Round((p.x - 540.0f) / 100.0f), Round((960.0f - p.y) / 100.0f)});
}

// Reuses the spots in further rows once they run out. With 4 spots, i = 5 takes spot 5 % 4 = 1 and
// moves it by 5 / 4 = 1 row step. The list must not be empty, as its size is the divisor.
Point Spot(const std::vector<Point>& spots, std::size_t i, float rowStep) {
    const Point& from = spots[i % spots.size()];
    return {from.x, from.y + rowStep * static_cast<float>(i / spots.size())};
}

// An empty field list leaves the "fields" key out altogether, so a component without settings is
// written as its type alone.
ordered_json Component(const std::string& type, ordered_json fields = ordered_json::object()) {
    ordered_json c;
    c["type"] = type;
    if (!fields.empty()) {
        c["fields"] = std::move(fields);
    }
    return c;
}

ordered_json Object(const std::string& name) {
    ordered_json o;
    // ordered_json keeps the order of insertion, so the name leads the object in the written file.
    o["name"] = name;
    return o;
}

// Cast indices in the order the controller lists them: original set, then destination set.
std::vector<std::size_t> SetOrder(const LevelMaster1SO& level) {
    std::vector<std::size_t> order;
    const auto& cast = level.CharactersConfig();
    // Two passes keep the cast order within both sets: if entries 0 and 2 of four start on the
    // destination, the result is 1, 3, 0, 2.
    for (std::size_t i = 0; i < cast.size(); ++i) {
        if (!cast[i].onDestination) {
            order.push_back(i);
        }
    }
    for (std::size_t i = 0; i < cast.size(); ++i) {
        if (cast[i].onDestination) {
            order.push_back(i);
        }
    }
    return order;
}

}  // namespace

// Numbers are given out in set order but stored by cast index. If cast[0] is a Farmer on the
// destination bank and cast[1] a Farmer on the original one, names[1] is "Farmer#1" and names[0]
// is "Farmer#2".
std::vector<std::string> SetOrderObjectNames(const LevelMaster1SO& level) {
    const auto& cast = level.CharactersConfig();
    std::map<ObjectType, int> total;
    // Totals are needed before naming starts, because the first of a kind must already know
    // whether others follow.
    for (const auto& c : cast) {
        ++total[c.objectType];
    }
    std::vector<std::string> names(cast.size());
    std::map<ObjectType, int> seen;
    for (const std::size_t i : SetOrder(level)) {
        const ObjectType kind = cast[i].objectType;
        std::string name(EnumName(kind));
        if (total[kind] > 1) {
            name += "#" + std::to_string(++seen[kind]);
        }
        names[i] = name;
    }
    return names;
}

ordered_json DraftLevelScene(const LevelMaster1SO& level) {
    const auto& cast = level.CharactersConfig();
    const std::vector<std::string> names = SetOrderObjectNames(level);
    // Holds cast indices, so an entry of it can be used directly on both the cast and the names.
    const std::vector<std::size_t> order = SetOrder(level);
    ordered_json objects = ordered_json::array();

    ordered_json camera = Object("Camera");
    // Half the view height in world units: the 960 pixels that World takes as the vertical centre,
    // divided by 100.
    camera["components"] = {Component("Camera", {{"orthographicSize", 9.6}})};
    objects.push_back(camera);

    ordered_json scenery;
    scenery["name"] = "Scenery";
    scenery["template"] = "RiverScenery";
    // Brings the template from design pixels to world units, 1 / 100.
    scenery["scale"] = {0.01, 0.01};
    objects.push_back(scenery);

    ordered_json moorOriginal = Object("MooringOriginal");
    moorOriginal["position"] = World({540, 1150});
    ordered_json moorDestination = Object("MooringDestination");
    moorDestination["position"] = World({540, 790});
    objects.push_back(moorOriginal);
    objects.push_back(moorDestination);

    ordered_json boat = Object("Boat");
    // The same point as MooringOriginal, so the boat starts moored at the original bank; move the
    // two together.
    boat["position"] = World({540, 1150});
    ordered_json seats = ordered_json::array();
    ordered_json seatPaths = ordered_json::array();
    const std::vector<float> xs = BoatSeatXs(level.SlotNum());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        ordered_json seat = Object("Seat" + std::to_string(i));
        // Seats are children of the boat, so their positions are relative to it: an x of 420 gives
        // (420 - 320) / 100 = 1.
        seat["position"] = {Round((xs[i] - 320.0f) / 100.0f), 0.3};
        seats.push_back(seat);
        // Added in the same pass as the seat, so entry i of the boat's slotTransforms is seat i.
        seatPaths.push_back("Boat/Seat" + std::to_string(i));
    }
    boat["components"] = {
        Component("SpriteRenderer", {{"sprite", {{"path", "art/boat.svg"}, {"pivot", {0.5, 0.17}}}},
                                     {"sortingLayerName", "Default"}}),
        Component("BoatOld", {{"originalPos", "MooringOriginal"},
                              {"destinationPos", "MooringDestination"},
                              {"slotNum", level.SlotNum()},
                              {"slotTransforms", seatPaths},
                              {"loadText", "WorldCanvas/BoatLoad/LoadText"},
                              {"loadType", std::string(EnumName(level.LoadType()))},
                              {"weightLoad", level.WeightLoad()},
                              {"gameSettings", "GameSetting"}})};
    boat["children"] = seats;
    objects.push_back(boat);

    // The load label is interface text: on a canvas of its own, following the hull's plate.
    ordered_json label;
    // The boat's loadText path runs through this name and that of the canvas,
    // WorldCanvas/BoatLoad/LoadText, so neither can change alone.
    label["name"] = "BoatLoad";
    label["template"] = "BoatLoadLabel";
    label["components"] = {
        Component("UIFollowWorld", {{"target", "Boat"}, {"localPoint", {0.0, 0.27}}})};
    ordered_json worldCanvas = Object("WorldCanvas");
    worldCanvas["components"] = {Component("Canvas", {{"sortingOrder", -1}})};
    worldCanvas["children"] = {label};
    objects.push_back(worldCanvas);

    ordered_json originalBank = Object("OriginalBank");
    ordered_json destinationBank = Object("DestinationBank");
    originalBank["children"] = ordered_json::array();
    destinationBank["children"] = ordered_json::array();
    ordered_json characters = Object("Characters");
    characters["children"] = ordered_json::array();
    std::size_t nearIndex = 0;
    std::size_t farIndex = 0;
    for (const std::size_t i : order) {
        const CharacterConfig& c = cast[i];
        // Each character stands at its own spot on both banks.
        const std::size_t at = c.onDestination ? farIndex++ : nearIndex++;
        // Anchors are numbered spots, so that a character's name means the character itself.
        const std::string spot = "Spot" + std::to_string(originalBank["children"].size());
        // The same spot name is used under both banks. Its number is the count of anchors placed
        // so far, so the third character gets OriginalBank/Spot2 and DestinationBank/Spot2.
        ordered_json near = Object(spot);
        near["position"] = World(
            Spot(kNearBankSpots, order.size() > kNearBankSpots.size() ? i : at, kNearBankRowStep));
        ordered_json far = Object(spot);
        far["position"] = World(
            Spot(kFarBankSpots, order.size() > kFarBankSpots.size() ? i : at, kFarBankRowStep));
        // The next spot number is read from the size of this list, so leaving out a push would
        // give two characters the same anchor name.
        originalBank["children"].push_back(near);
        destinationBank["children"].push_back(far);

        // Found under this name by the controller's sets and demo steps, which build their paths
        // from the same names vector.
        ordered_json character = Object(names[i]);
        ordered_json passenger = {{"originalPos", "OriginalBank/" + spot},
                                  {"destinationPos", "DestinationBank/" + spot},
                                  {"objectType", std::string(EnumName(c.objectType))},
                                  {"slotInBoat", c.slotInBoat},
                                  {"canRow", c.canRow},
                                  {"weight", c.weight}};
        ordered_json look = ordered_json::object();
        // A character without a resolved look keeps the object empty, and its look component is
        // then written without fields.
        if (c.characterSO) {
            look["art"] = c.characterSO->Art();
            look["winArt"] = c.characterSO->WinArt();
        }
        character["components"] = {
            Component("SpriteRenderer"),
            Component("SortingGroup", {{"sortingLayerName", "Character"}, {"sortingOrder", 1}}),
            Component("SkeletonAnimation"),
            Component("BoxCollider2D"),
            Component("ClickListener"),
            Component("PassengerOld", passenger),
            Component("PassengerOldLook", look)};
        characters["children"].push_back(character);
    }
    objects.push_back(originalBank);
    objects.push_back(destinationBank);
    objects.push_back(characters);

    ordered_json particles;
    particles["name"] = "WinParticles";
    particles["template"] = "WinParticles";
    particles["scale"] = {0.01, 0.01};
    objects.push_back(particles);

    ordered_json overlay = Object("OverlayCanvas");
    ordered_json hud;
    hud["template"] = "StandardHud";
    ordered_json popups;
    // No name is set here, yet the controller refers to OverlayCanvas/StandardPopups; that path
    // rests on the template's name.
    popups["template"] = "StandardPopups";
    overlay["children"] = {hud, popups};
    objects.push_back(overlay);
    // The house adverts' card and banner, over every canvas.
    ordered_json adverts = Object("HouseAdScreen");
    adverts["template"] = "HouseAdScreen";
    objects.push_back(adverts);

    ordered_json manager = Object("GameManager");
    ordered_json audio;
    // Likewise unnamed: the controller's path to the sounds goes through SceneAudio, the
    // template's name.
    audio["template"] = "SceneAudio";
    manager["components"] = {Component("GameManagerOld", {{"gameSettings", "GameSetting"},
                                                          {"overlayCanvas", "OverlayCanvas"},
                                                          {"userData", "UserData"},
                                                          {"levelDatas", "LevelDatas"}})};
    manager["children"] = {audio};
    objects.push_back(manager);

    // Lists the characters that start on one bank, in set order; an empty bank gives an empty
    // array and not a null.
    auto pathsOf = [&](bool destination) {
        ordered_json list = ordered_json::array();
        for (const std::size_t i : order) {
            if (cast[i].onDestination == destination) {
                list.push_back("Characters/" + names[i]);
            }
        }
        return list;
    };
    ordered_json rules = ordered_json::array();
    for (const Constraint& r : level.Constraints()) {
        ordered_json rule = {{"type", std::string(EnumName(r.type))}};
        // An empty kind list and a boat load of 0 are left out of the rule, while type and
        // failDesc are written even when the text is empty.
        if (!r.objectTypes.empty()) {
            ordered_json kinds = ordered_json::array();
            for (const ObjectType k : r.objectTypes) {
                kinds.push_back(std::string(EnumName(k)));
            }
            rule["objectTypes"] = kinds;
        }
        if (r.boatLoad != 0) {
            rule["boatLoad"] = r.boatLoad;
        }
        rule["failDesc"] = r.failDesc;
        rules.push_back(rule);
    }
    // The definition's demo indices count the original bank first, in cast order.
    std::vector<std::size_t> indexOrder;
    for (const std::size_t i : order) {
        indexOrder.push_back(i);
    }
    ordered_json demo = ordered_json::array();
    for (const DemoStepId& step : level.DemoStepIds()) {
        ordered_json who = ordered_json::array();
        for (const int index : step.boardingPassengersIndex) {
            // A demo index outside the cast is dropped without a message. For a valid one, if the
            // set order is {1, 0}, demo index 0 means cast[1].
            if (index >= 0 && static_cast<std::size_t>(index) < indexOrder.size()) {
                who.push_back("Characters/" + names[indexOrder[static_cast<std::size_t>(index)]]);
            }
        }
        // A step whose list ends up empty is still written, so the later steps keep their numbers.
        demo.push_back({{"boardingPassengers", who}});
    }
    ordered_json controller = Object("Controller");
    // The result sets are the starting sets swapped: whoever starts on the original bank has to
    // end on the destination bank, and the other way round.
    controller["components"] = {
        Component("Controller01", {{"originalSet", pathsOf(false)},
                                   {"destinationSet", pathsOf(true)},
                                   {"originalResultSet", pathsOf(true)},
                                   {"destinationResultSet", pathsOf(false)},
                                   {"boat", "Boat"},
                                   {"departureCheck", level.DepartureCheck()},
                                   {"onBoatCheck", level.OnBoatCheck()},
                                   {"arrivalCheck", level.ArrivalCheck()},
                                   {"constraints", rules},
                                   {"overlayCanvas", "OverlayCanvas"},
                                   {"worldSpaceCanvas", "OverlayCanvas/StandardPopups"},
                                   {"levelData", level.LevelId()},
                                   {"demoSteps", demo},
                                   {"winParticleContainer", "WinParticles"},
                                   {"sounds", "GameManager/SceneAudio/Audio/Sfx"}})};
    objects.push_back(controller);

    ordered_json document;
    document["objects"] = objects;
    return document;
}

}  // namespace Orlek::Tessaly::Tools
