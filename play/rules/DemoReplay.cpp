// Demo replay: the demo routine's boarding, crossing, landing and win test on plain values.
#include "play/rules/DemoReplay.h"

#include <algorithm>

#include "data/EnumNames.h"

#include "play/rules/BoatRules.h"
#include "play/rules/CrossingCheck.h"

namespace Orlek::Tessaly::Rules {
namespace {

using Handle = const CastMember*;

// Plays a demo on pointers into the level's members. Each pass of Play takes one step: it boards
// the listed characters, looks for a rower, checks the rules mid-river, flips the boat's bank,
// checks again on landing, lets characters out and runs the win test. The location, seat and bank
// lists describe the same positions and have to change together, which Board and StepOut do. The
// first failure ends the run with a filled-in verdict.
class DemoRun {
public:
    // A negative slotNum gives an empty seat array instead of a huge one after the cast.
    explicit DemoRun(const RiverLevel& level)
        : level_(level),
          location_(level.members.size()),
          seats_(static_cast<std::size_t>(std::max(level.slotNum, 0))) {
        for (const CastMember& member : level.members) {
            const ObjectLocation start = member.onDestination ? ObjectLocation::DestinationBank
                                                              : ObjectLocation::OriginalBank;
            location_[Index(&member)] = start;
            BankList(start).push_back(&member);
            (member.onDestination ? destinationSet_ : originalSet_).push_back(&member);
        }
    }

    DemoVerdict Play(std::span<const DemoStepId> ids) {
        DemoVerdict verdict;
        while (true) {
            // The count of finished crossings doubles as the index of the next step, so the loop
            // ends at the latest when the steps run out; an empty demo fails at step index 0.
            const std::size_t moveNum = static_cast<std::size_t>(verdict.crossings);
            if (moveNum >= ids.size()) {
                return Fail(verdict, DemoFault::MissingStep, moveNum,
                            "Cannot find the next demo step!");
            }
            const DemoStep<Handle> step = MakeDemoStep(ids[moveNum], originalSet_, destinationSet_);
            const std::size_t cast = originalSet_.size() + destinationSet_.size();
            // Valid indices run from 0 to cast - 1. With five characters, index 5 in the first
            // step is noted as "step 1: index 5"; it does not fail the demo.
            for (const int32_t index : ids[moveNum].boardingPassengersIndex) {
                if (index < 0 || static_cast<std::size_t>(index) >= cast) {
                    verdict.emptyEntries.push_back("step " + std::to_string(moveNum + 1) +
                                                   ": index " + std::to_string(index));
                }
            }
            for (const Handle member : step.boardingPassengers1) {
                // A Farmer stays aboard after landing, so a step may list him again without
                // boarding him twice. The same test passes over a character listed twice in one
                // step.
                if (member == nullptr || location_[Index(member)] == ObjectLocation::OnBoat) {
                    continue;
                }
                // Set before the tests so that a refusal names the character, and cleared once
                // boarding is allowed so that later failures don't blame the last one to board.
                verdict.who = Name(member);
                if (location_[Index(member)] != boatLocation_) {
                    return Fail(verdict, DemoFault::OtherBank, moveNum,
                                "Passenger is not at the same bank with the boat!");
                }
                // Both refusals return, so Board is reached only with a free seat entry to fill.
                switch (
                    CheckBoarding(level_.slotNum, currentSlotNum_, member->slotInBoat, seats_)) {
                    case BoardingRefusal::None:
                        break;
                    case BoardingRefusal::NoRoom:
                        return Fail(verdict, DemoFault::BoatFull, moveNum,
                                    "Boat cannot accept more passenger");
                    case BoardingRefusal::NoFreeSeat:
                        return Fail(verdict, DemoFault::NoFreeSeat, moveNum,
                                    "every seat is taken (a character with slotInBoat 0 still "
                                    "needs a seat)");
                }
                verdict.who.clear();
                Board(member);
            }
            if (!HasBoatMan(seats_)) {
                return Fail(verdict, DemoFault::NoRower, moveNum,
                            "We need boatman to row the boat!");
            }
            // Board has already taken the passengers off this list, so it holds just those left
            // behind. The boat's bank must not flip before this check.
            if (auto failure =
                    HasViolatedConstraints(level_.constraints, level_.checks, boatLocation_,
                                           BankList(boatLocation_), seats_)) {
                return RuleFail(verdict, moveNum, *failure);
            }
            boatLocation_ = boatLocation_ == ObjectLocation::OriginalBank
                                ? ObjectLocation::DestinationBank
                                : ObjectLocation::OriginalBank;
            // The bank is now the arrival side and the seats are still full, so the check sees the
            // arrivals together with those already there.
            if (auto failure =
                    HasViolatedOnLanding(level_.constraints, level_.checks, boatLocation_,
                                         BankList(boatLocation_), seats_)) {
                return RuleFail(verdict, moveNum, *failure);
            }
            // Counted only after both checks, so a failed verdict reports the crossings completed
            // before the failing one.
            verdict.crossings += 1;
            // Must come before the win test: a character carried back to the bank where the test
            // forbids it would still read as OnBoat and go unnoticed.
            StepOut();
            if (CheckSuccessCondition(boatLocation_, originalSet_, destinationSet_,
                                      [&](Handle m) { return location_[Index(m)]; })) {
                // Winning ends the replay early: 7 steps and a win after 5 crossings leave 2
                // unused.
                verdict.unusedSteps = ids.size() - static_cast<std::size_t>(verdict.crossings);
                return verdict;
            }
        }
    }

private:
    // Works only for pointers into level_.members; the distance from its start is the demo index
    // and the position in location_.
    std::size_t Index(Handle member) const {
        return static_cast<std::size_t>(member - level_.members.data());
    }

    std::vector<Handle>& BankList(ObjectLocation bank) {
        return bank == ObjectLocation::DestinationBank ? destinationList_ : originalList_;
    }

    // Needs a free seat and a member standing at the boat's bank, since neither search result is
    // tested before use.
    void Board(Handle member) {
        // First empty seat; seats are never compacted.
        *std::find(seats_.begin(), seats_.end(), nullptr) = member;
        // Counts seats used, not entries filled: a character with slotInBoat 2 adds 2 but fills
        // one entry.
        currentSlotNum_ += member->slotInBoat;
        location_[Index(member)] = ObjectLocation::OnBoat;
        auto& bank = BankList(boatLocation_);
        bank.erase(std::find(bank.begin(), bank.end(), member));
    }

    void StepOut() {
        // The list is a separate copy, so emptying seats in the loop doesn't disturb it. A Farmer
        // keeps his entry, his seat count and his OnBoat location.
        for (const Handle member : WhoStepsOut(seats_)) {
            *std::find(seats_.begin(), seats_.end(), member) = nullptr;
            currentSlotNum_ -= member->slotInBoat;
            location_[Index(member)] = boatLocation_;
            BankList(boatLocation_).push_back(member);
        }
    }

    // Takes the verdict by value, so the crossings and skipped entries gathered so far stay in the
    // result.
    static DemoVerdict Fail(DemoVerdict verdict, DemoFault fault, std::size_t step,
                            std::string message) {
        verdict.fault = fault;
        verdict.failedStep = step;
        verdict.message = std::move(message);
        return verdict;
    }

    DemoVerdict RuleFail(DemoVerdict verdict, std::size_t step,
                         const CrossingFailure<Handle>& failure) {
        verdict =
            Fail(std::move(verdict), DemoFault::RuleBroken, step, failure.broken.failDescription);
        verdict.failLocation = failure.failLocation;
        // Adds the demo indices for highlighting and joins the names with commas, as in "Goat 1,
        // Goat 2".
        for (const Handle member : failure.broken.failPassengers) {
            verdict.highlighted.push_back(static_cast<int>(Index(member)));
            verdict.who += (verdict.who.empty() ? "" : ", ") + Name(member);
        }
        return verdict;
    }

    // Kind and demo index, as an author looks the character up: "Goat 2".
    std::string Name(Handle member) const {
        return std::string(EnumName(member->type)) + " " + std::to_string(Index(member));
    }

    // Held by reference, and the handles point into its members, so the level must outlive the run
    // and its member list must not change meanwhile.
    const RiverLevel& level_;
    std::vector<ObjectLocation> location_;
    std::vector<Handle> seats_;
    int currentSlotNum_ = 0;
    ObjectLocation boatLocation_ = ObjectLocation::OriginalBank;
    std::vector<Handle> originalSet_, destinationSet_;    // by starting bank, in demo-index order
    std::vector<Handle> originalList_, destinationList_;  // who stands on each bank now
};

const char* LocationName(FailLocation location) {
    switch (location) {
        case FailLocation::OriginalBank:
            return "on the original bank";
        case FailLocation::OnBoat:
            return "in the boat";
        case FailLocation::DestinationBank:
            return "on the destination bank";
    }
    return "somewhere";
}

}  // namespace

DemoVerdict ReplayDemo(const RiverLevel& level, std::span<const DemoStepId> steps) {
    return DemoRun(level).Play(steps);
}

namespace {
// The entries a demo skipped, as "; skipped: step 4: index 9 names no character".
std::string EmptyEntries(const DemoVerdict& verdict) {
    std::string text;
    for (const std::string& entry : verdict.emptyEntries) {
        // The prefix comes once and commas follow: two entries read "; skipped: step 1: index 9,
        // step 2: index 7".
        text += (text.empty() ? "; skipped: " : ", ") + entry;
    }
    return text.empty() ? text : text + " (names no character)";
}
}  // namespace

std::string Describe(const DemoVerdict& verdict) {
    if (verdict.Solved()) {
        std::string text = "solved in " + std::to_string(verdict.crossings) + " crossings";
        if (verdict.unusedSteps > 0) {
            text += " (" + std::to_string(verdict.unusedSteps) + " steps never played)";
        }
        return text + EmptyEntries(verdict);
    }
    // failedStep counts from 0 and the text from 1, so 3 is reported as step 4.
    std::string text = "fails at step " + std::to_string(verdict.failedStep + 1) + ": ";
    if (verdict.fault == DemoFault::RuleBroken) {
        text += "\"" + verdict.message + "\" " + LocationName(verdict.failLocation);
    } else if (verdict.fault == DemoFault::NoRower) {
        text += "\"" + verdict.message + "\", the demo waits for ever";
    } else {
        text += "\"" + verdict.message + "\"";
    }
    if (!verdict.who.empty()) {
        text += " (" + verdict.who + ")";
    }
    return text + EmptyEntries(verdict);
}

}  // namespace Orlek::Tessaly::Rules
