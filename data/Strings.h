// The game's fixed texts: formats, rule descriptions and HUD notices, used exactly as written.
#pragma once

#include <string_view>

namespace Orlek::Tessaly::Strings {

/// Scene of a level in the per-level-scene variant; the id has at least two digits.
inline constexpr std::string_view SceneNameFormat = "Level_{0}";
/// HUD title from the level order.
inline constexpr std::string_view LevelTitleFormat = "Lv.{0}";
/// Question of the skip popup, with the skip price.
inline constexpr std::string_view SkipDescriptionFormat =
    "Skip the level will consume {0} keys, skip or not?";
/// Boat load display.
inline constexpr std::string_view BoatLoadFormat = "{0}%";
/// Notice before each demo crossing.
inline constexpr std::string_view MOVE_NUM_FORMAT = "Move {0}";
/// Version label.
inline constexpr std::string_view VERSION_TEXT_FORMAT = "Ver. {0}";
/// Success popup: the player's moves in red, the optimal moves in blue.
inline constexpr std::string_view SUCCESS_MOVE_STATUS =
    "Your move: <color=\"#ff0000\">{0}</color>\nBest move: <color=\"#0000ff\">{1}</color>";

/// Message of a rule without its own description.
inline constexpr std::string_view DefaultFailDescription = "These characters cannot be together!";
inline constexpr std::string_view GoatCabbageConstraintDesc = "Goat will eat the cabbage.";
inline constexpr std::string_view WolfGoatConstraintDesc = "Wolf will eat the goat.";
inline constexpr std::string_view Among1Among2ConstraintDesc = "A1 dislikes the A2.";
inline constexpr std::string_view Among2Among3ConstraintDesc = "A2 dislikes the A3.";
inline constexpr std::string_view Among3Among4ConstraintDesc = "A3 dislikes the A4.";
inline constexpr std::string_view Among4Among5ConstraintDesc = "A4 dislikes the A5.";
inline constexpr std::string_view Among5Among1ConstraintDesc = "A5 dislikes the A1.";
inline constexpr std::string_view Among5Among6ConstraintDesc = "A5 dislikes the A6.";
inline constexpr std::string_view Among6Among1ConstraintDesc = "A6 dislikes the A1.";
inline constexpr std::string_view Weight100ConstraintDesc =
    "Boat cannot bear a load heavier than 100 kg.";
inline constexpr std::string_view CatAloneConstraintDesc =
    "Cat refuses to be alone on the river bank.";
inline constexpr std::string_view TwoStrongOneWeakConstraintDesc = "2 prisoners beat 1 cop.";
inline constexpr std::string_view ThreeStrongOneWeakConstraintDesc = "3 prisoners beat 1 cop.";
inline constexpr std::string_view ThreeStrongTwoWeakConstraintDesc = "3 prisoners beat 2 cops.";
inline constexpr std::string_view ConstraintDesc_Farmer_1_Bag_2 =
    "The man with brown hat will take the yellow bag.";
inline constexpr std::string_view ConstraintDesc_Farmer_1_Bag_3 =
    "The man with brown hat will take the blue bag.";
inline constexpr std::string_view ConstraintDesc_Farmer_2_Bag_3 =
    "The man with blue hat will take the blue bag.";
inline constexpr std::string_view ConstraintDesc_Farmer_3_Bag_2 =
    "The man with yellow hat will take the yellow bag.";
inline constexpr std::string_view ConstraintDesc_Robber_1 = "Robber with 4k$ would take all money.";
inline constexpr std::string_view ConstraintDesc_Robber_2 = "Robber with 6k$ would take all money.";
inline constexpr std::string_view ConstraintDesc_Robber_3 =
    "Robber with 10k$ would take all money.";
inline constexpr std::string_view ConstraintDesc_Robber_1_2 =
    "Robbers with total 10k$ would take all money.";
inline constexpr std::string_view ConstraintDesc_Robber_2_3 =
    "Robbers with total 16k$ would take all money.";
inline constexpr std::string_view ConstraintDesc_Robber_1_3 =
    "Robbers with total 14k$ would take all money.";
inline constexpr std::string_view ConstraintDesc_2_Boys_1_Girl = "2 boys bully 1 girl";
inline constexpr std::string_view ConstraintDesc_3_Boys_1_Girl = "3 boys bully 1 girl";
inline constexpr std::string_view ConstraintDesc_3_Boys_2_Girls = "3 boys bully 2 girls";

/// Notice when Go is pressed without a rower aboard.
inline constexpr std::string_view NO_BOATMAIN_NOTICE = "We need boatman to row the boat!";
/// Notice when a character does not fit in the boat.
inline constexpr std::string_view BOAT_FULL_NOTICE = "No more slot in the boat!";

}  // namespace Orlek::Tessaly::Strings
