// Small levels built in code for the rule tests: the classic puzzles of the level notes.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/LevelMaster1SO.h"

namespace Orlek::Tessaly::Testing {

/// One cast entry: kind, weight, rows, seats, starts on the destination bank.
struct Cast {
    ObjectType type;
    int weight = 0;
    bool canRow = false;
    int slotInBoat = 1;
    bool onDestination = false;
};

inline Constraint Rule(ConstraintType type, std::vector<ObjectType> kinds,
                       std::string text = "broken", int boatLoad = 0) {
    return Constraint{type, std::move(kinds), boatLoad, std::move(text)};
}

inline LevelMaster1Fields Level(std::initializer_list<Cast> cast, std::vector<Constraint> rules,
                                int slotNum = 2) {
    LevelMaster1Fields fields;
    fields.slotNum = slotNum;
    for (const Cast& c : cast) {
        CharacterConfig config;
        config.objectType = c.type;
        config.weight = c.weight;
        config.canRow = c.canRow;
        config.slotInBoat = c.slotInBoat;
        config.onDestination = c.onDestination;
        fields.charactersConfig.push_back(config);
    }
    fields.constraints = std::move(rules);
    return fields;
}

inline LevelMaster1Fields WolfGoatCabbage() {
    using enum ObjectType;
    return Level({{Farmer, 0, true}, {Wolf}, {Goat}, {Cabbage}},
                 {Rule(ConstraintType::Contain, {Wolf, Goat}, "Wolf will eat the goat."),
                  Rule(ConstraintType::Contain, {Goat, Cabbage}, "Goat will eat the cabbage.")});
}

inline LevelMaster1Fields CopsAndPrisoners() {
    using enum ObjectType;
    auto level = Level(
        {{Weak, 0, true},
         {Weak, 0, true},
         {Weak, 0, true},
         {Strong, 0, true},
         {Strong, 0, true},
         {Strong, 0, true}},
        {Rule(ConstraintType::Equal, {Strong, Strong, Weak}, "2 prisoners beat 1 cop."),
         Rule(ConstraintType::Equal, {Strong, Strong, Strong, Weak}, "3 prisoners beat 1 cop."),
         Rule(ConstraintType::Equal, {Strong, Strong, Strong, Weak, Weak},
              "3 prisoners beat 2 cops.")});
    level.arrivalCheck = true;
    return level;
}

inline LevelMaster1Fields HeavyMan() {
    using enum ObjectType;
    auto level = Level(
        {{Passenger, 100, true}, {Passenger, 50, true}, {Passenger, 50, true}},
        {Rule(ConstraintType::Weight, {}, "Boat cannot bear a load heavier than 100 kg.", 100)});
    level.departureCheck = false;
    level.onBoatCheck = true;
    return level;
}

inline LevelMaster1Fields LonelyCat() {
    using enum ObjectType;
    return Level(
        {{Farmer, 0, true}, {Cat}, {Wolf}, {Cabbage}},
        {Rule(ConstraintType::Equal, {Cat}, "Cat refuses to be alone on the river bank.")});
}

/// A farmer puzzle widened with free riders: n (up to 16) distinct characters, two rowers,
/// three seats; its states grow about fourfold with every two characters. The riders are of
/// kinds no rule names, so the search counts them as one class; `weighRiders` gives each a
/// weight of its own (no rule reads weights here), so that the search tells them apart.
inline LevelMaster1Fields WideFarm(int n, bool weighRiders = false) {
    using enum ObjectType;
    LevelMaster1Fields fields;
    fields.slotNum = 3;
    const ObjectType kinds[] = {Farmer,  Farmer_1, Wolf,    Goat,    Cabbage, Among_1,
                                Among_2, Among_3,  Among_4, Among_5, Among_6, Cat,
                                Bag_1,   Bag_2,    Bag_3,   Farmer_2};
    for (int i = 0; i < n; ++i) {
        CharacterConfig config;
        config.objectType = kinds[i];
        config.canRow = i < 2;
        config.weight = weighRiders ? i : 0;
        fields.charactersConfig.push_back(config);
    }
    fields.constraints = {Rule(ConstraintType::Contain, {Wolf, Goat}, "wolf"),
                          Rule(ConstraintType::Contain, {Goat, Cabbage}, "goat"),
                          Rule(ConstraintType::Contain, {Among_1, Among_2}, "a1")};
    return fields;
}

}  // namespace Orlek::Tessaly::Testing
