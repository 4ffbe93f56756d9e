// The sounds of play that the level controller triggers beside the click and the cheering.
#pragma once

namespace Orlek::Tessaly {

/// What happened on the river.
enum class PlaySfx {
    Board,       ///< a character takes a seat
    LeaveBoat,   ///< a character leaves the boat for a bank
    Row,         ///< the boat sets off
    Land,        ///< the boat lands without a broken rule
    RuleBroken,  ///< a crossing broke a rule
};

/// Plays the sounds of play; the scene's effects player implements it.
class PlaySounds {
public:
    virtual void TriggerPlaySfx(PlaySfx cue) = 0;

protected:
    ~PlaySounds() = default;
};

}  // namespace Orlek::Tessaly
