// The game's enumerations. Stored records and comparisons use the numbers, so never renumber.
#pragma once

#include <cstdint>

namespace Orlek::Tessaly {

/// Kind of a character; rules name characters only by kind.
enum class ObjectType : int32_t {
    Farmer = 0,
    Wolf = 1,
    Goat = 2,
    Cabbage = 3,
    Passenger = 4,
    Among_1 = 5,
    Among_2 = 6,
    Among_3 = 7,
    Among_4 = 8,
    Among_5 = 9,
    Among_6 = 10,
    Cat = 11,
    Strong = 12,
    Weak = 13,
    Farmer_1 = 14,
    Farmer_2 = 15,
    Farmer_3 = 16,
    Bag_1 = 17,
    Bag_2 = 18,
    Bag_3 = 19,
};

/// Where a character or the boat is; the boat is only ever on one of the two banks.
enum class ObjectLocation : int32_t { OriginalBank = 0, DestinationBank = 1, OnBoat = 2 };

/// The boat moves only while Crossing; Finishing stops it where it is.
enum class BoatState : int32_t { Waiting = 0, Crossing = 1, Finishing = 2 };

/// State of one level.
enum class PlayingState : int32_t {
    Init = 0,
    Selecting = 1,
    PreCrossing = 2,
    Crossing = 3,
    PostCrossing = 4,
    Finishing = 5,
};

/// Outcome of a level once it reaches Finishing.
enum class GameResult : int32_t { Win = 0, Lose = 1 };

/// The player's own game or the self-playing demo.
enum class GameMode : int32_t { Normal = 0, Demo = 1 };

/// Stored per level.
enum class LevelStatus : int32_t { Locked = 0, Undone = 1, Done = 2 };

/// Build mode of the game settings.
enum class RunningMode : int32_t { Reset = 0, Development = 1, Publisher = 2, Production = 3 };

/// How a rule is tested.
enum class ConstraintType : int32_t { Contain = 0, Equal = 1, Weight = 2 };

/// Whether the boat's load display counts seats or weight.
enum class BoatLoadType : int32_t { Slot = 0, Weight = 1 };

/// Where a broken rule was found; note the order differs from ObjectLocation.
enum class FailLocation : int32_t { OriginalBank = 0, OnBoat = 1, DestinationBank = 2 };

/// Who asked for a level reset.
enum class ResetCallLocation : int32_t { FromFailPopup = 0, Other = 1 };

/// Kind of a daily reward.
enum class RewardType : int32_t { Key = 0 };

/// Direction in which a HUD notice flies.
enum class NoticeFlyingDirection : int32_t { Up = 0, Down = 1 };

/// Where to go once an interstitial advert has closed.
enum class Navigation : int32_t {
    NoWhere = 0,
    ResetLevel = 1,
    NextLevel = 2,
    LevelSelect = 3,
    SkipLevel = 4,
};

}  // namespace Orlek::Tessaly
