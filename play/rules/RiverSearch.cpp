// Breadth-first search over bit-packed states, one state per class-count configuration; the
// states reached live in one flat array and one flat table, so a state costs no allocation.
#include "play/rules/RiverSearch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

#include "play/rules/BoatRules.h"
#include "play/rules/CrossingCheck.h"
#include "play/rules/PackedStateTable.h"
#include "play/rules/RuleVerdict.h"

namespace Orlek::Tessaly::Rules {
namespace {

using Mask = std::uint32_t;

// Casts up to this size keep one verdict per group in a flat table (2^20 bytes at most).
constexpr std::size_t kDirectVerdictCast = 20;

// Bit i of `side` is set when member i (search order) is on the destination side; bit i of
// `seated` when it sits in the boat between crossings (the demo's Farmers; then its side is the
// boat's). `boatAtDestination` is bit 62 of the packed key.
struct State {
    Mask side = 0;
    Mask seated = 0;
    bool boatAtDestination = false;

    std::uint64_t Key() const {
        return std::uint64_t{side} | (std::uint64_t{seated} << 31) |
               (std::uint64_t{boatAtDestination} << 62);
    }
    static State FromKey(std::uint64_t key) {
        return State{static_cast<Mask>(key & 0x7fffffffu),
                     static_cast<Mask>((key >> 31) & 0x7fffffffu), ((key >> 62) & 1u) != 0};
    }
};

ObjectLocation BankAt(bool destination) {
    return destination ? ObjectLocation::DestinationBank : ObjectLocation::OriginalBank;
}

Mask Bits(std::size_t begin, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    return static_cast<Mask>(((std::uint64_t{1} << count) - 1) << begin);
}

// Members sharing every attribute the rules read, kept contiguous in search order.
struct MemberClass {
    std::size_t begin = 0;
    std::size_t size = 0;
    Mask mask = 0;
    int slots = 0;
};

class Search {
public:
    Search(const RiverLevel& level, SearchMode mode) : level_(level), mode_(mode) {
        const std::size_t n = level.members.size();
        if (n > kMaxSearchCast) {
            throw std::length_error("cast of " + std::to_string(n) + " characters is above the " +
                                    std::to_string(kMaxSearchCast) + " the search takes");
        }
        order_.resize(n);
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        const auto attributes = [&](std::size_t i) {
            const CastMember& m = level.members[i];
            return std::tuple(static_cast<int>(m.type), m.weight, m.canRow, m.slotInBoat,
                              m.onDestination);
        };
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return attributes(a) < attributes(b);
        });
        for (std::size_t pos = 0; pos < n; ++pos) {
            const CastMember& m = level.members[order_[pos]];
            if (classes_.empty() ||
                attributes(order_[classes_.back().begin]) != attributes(order_[pos])) {
                classes_.push_back(MemberClass{pos, 0, 0, m.slotInBoat});
            }
            MemberClass& c = classes_.back();
            c.size += 1;
            c.mask |= Mask{1} << pos;
            if (m.canRow) {
                rowers_ |= Mask{1} << pos;
            }
            if (!StepsOutOnLanding(m.type)) {
                farmers_ |= Mask{1} << pos;
            }
            if (m.onDestination) {
                fromDestination_ |= Mask{1} << pos;
                fromDestinationBank_.push_back(pos);
            } else {
                fromOriginalBank_.push_back(pos);
            }
        }
        all_ = Bits(0, n);
        if (n <= kDirectVerdictCast) {
            directVerdicts_.assign(std::size_t{1} << n, -1);
        }
    }

    SearchResult Run(std::size_t maxStates) {
        SearchResult result;
        const State start{fromDestination_, 0, false};
        // Every state reached, in the order reached: the breadth-first queue is the part of
        // it not expanded yet, and each record names the one it was reached from.
        struct Reached {
            std::uint64_t key;
            std::uint32_t parent;
            Mask boat;
            int depth;
        };
        std::vector<Reached> reached;
        reached.reserve(1024);
        PackedStateTable visited;
        visited.Insert(start.Key(), 0);
        reached.push_back(Reached{start.Key(), 0, 0, 0});
        for (std::size_t head = 0; head < reached.size(); ++head) {
            ++result.statesExplored;
            const Reached current = reached[head];
            const State state = State::FromKey(current.key);
            std::optional<Mask> winningBoat;
            ForEachCrossing(state, [&](Mask boat, const State& next, bool won) {
                if (winningBoat) {
                    return;
                }
                if (won) {
                    winningBoat = boat;
                    return;
                }
                const auto index = static_cast<std::uint32_t>(reached.size());
                if (visited.Insert(next.Key(), index)) {
                    reached.push_back(Reached{next.Key(), static_cast<std::uint32_t>(head), boat,
                                              current.depth + 1});
                }
                if (visited.size() > maxStates) {
                    throw std::length_error("gave up after " + std::to_string(maxStates) +
                                            " states");
                }
            });
            if (winningBoat) {
                std::vector<Mask> boats{*winningBoat};
                for (std::size_t at = head; at != 0; at = reached[at].parent) {
                    boats.push_back(reached[at].boat);
                }
                std::reverse(boats.begin(), boats.end());
                result.solvable = true;
                result.crossings = current.depth + 1;
                result.solution = Relabel(start, boats);
                return result;
            }
        }
        return result;
    }

private:
    // Calls visit(boat, next canonical state, won) for every crossing the rules let through.
    template <class Visit>
    void ForEachCrossing(const State& state, Visit&& visit) {
        const Mask boatSide = state.boatAtDestination ? state.side : (~state.side & all_);
        const Mask onBank = boatSide & ~state.seated;
        int seatedEntries = 0;
        int seatedSlots = 0;
        available_.clear();
        for (const MemberClass& c : classes_) {
            const int count = std::popcount(state.seated & c.mask);
            seatedEntries += count;
            seatedSlots += count * c.slots;
            const Mask free = onBank & c.mask;
            if (free != 0) {
                available_.push_back(Available{static_cast<std::size_t>(std::countr_zero(free)),
                                               std::popcount(free), c.slots, (free & rowers_) != 0,
                                               false});
            }
        }
        // Whether a rower can still be chosen from a class at or after each one.
        bool rowerLater = false;
        for (auto a = available_.rbegin(); a != available_.rend(); ++a) {
            rowerLater = rowerLater || a->rows;
            a->rowerFromHere = rowerLater;
        }
        Choose(0, state, onBank, 0, level_.slotNum - seatedEntries, level_.slotNum - seatedSlots,
               visit);
    }

    // Tries the boarding chosen so far, then adds k >= 1 of each later class. In a canonical
    // state the free members of a class are contiguous, so "the first k" names them all.
    template <class Visit>
    void Choose(std::size_t from, const State& state, Mask onBank, Mask chosen, int entriesLeft,
                int slotsLeft, Visit& visit) {
        // Without anyone to row, neither this boat nor any it grows into leaves: skipping
        // them keeps the order of the crossings tried and saves most of the enumeration.
        if (((state.seated | chosen) & rowers_) == 0 &&
            (from >= available_.size() || !available_[from].rowerFromHere)) {
            return;
        }
        TryCrossing(state, onBank, chosen, visit);
        if (entriesLeft <= 0) {
            return;
        }
        for (std::size_t i = from; i < available_.size(); ++i) {
            const Available& a = available_[i];
            for (int k = 1; k <= a.count && k <= entriesLeft && k * a.slots <= slotsLeft; ++k) {
                Choose(i + 1, state, onBank, chosen | Bits(a.first, static_cast<std::size_t>(k)),
                       entriesLeft - k, slotsLeft - k * a.slots, visit);
            }
        }
    }

    template <class Visit>
    void TryCrossing(const State& state, Mask onBank, Mask boarding, Visit& visit) {
        const Mask boat = state.seated | boarding;
        if ((boat & rowers_) == 0) {
            return;  // nobody to row: the boat never leaves
        }
        // The game's checks on bit sets: a group of parts is their union.
        const auto breaks = [this](auto... parts) { return Breaks((parts | ...)); };
        const ObjectLocation departure = BankAt(state.boatAtDestination);
        if (MidRiverFailure(level_.checks, departure, onBank & ~boarding, boat, breaks)) {
            return;
        }
        const Mask side = state.side ^ boat;
        const bool atDestination = !state.boatAtDestination;
        const Mask arrivalSide = atDestination ? side : (~side & all_);
        if (LandingFailure(level_.checks, BankAt(atDestination), arrivalSide & ~boat, boat,
                           breaks)) {
            return;
        }
        // Farmers stay seated: on neither bank for the win test.
        const Mask stillSeated = boat & farmers_;
        const auto locationAfterLanding = [&](std::size_t pos) {
            const Mask bit = Mask{1} << pos;
            if ((stillSeated & bit) != 0) {
                return ObjectLocation::OnBoat;
            }
            return BankAt((side & bit) != 0);
        };
        const bool won = CheckSuccessCondition(BankAt(atDestination), fromOriginalBank_,
                                               fromDestinationBank_, locationAfterLanding);
        const Mask nextSeated = mode_ == SearchMode::Demo ? stillSeated : 0;
        visit(boat, Canonical(State{side, nextSeated, atDestination}), won);
    }

    // Within a class, members on the original bank come first, then the destination bank,
    // then the seated ones: one state per combination of counts.
    State Canonical(const State& state) const {
        if (classes_.size() == order_.size()) {
            return state;  // nobody is interchangeable
        }
        State canonical{0, 0, state.boatAtDestination};
        for (const MemberClass& c : classes_) {
            const int seated = std::popcount(state.seated & c.mask);
            const int destination = std::popcount(state.side & ~state.seated & c.mask);
            const std::size_t original = c.size - static_cast<std::size_t>(seated + destination);
            const Mask destinationBits =
                Bits(c.begin + original, static_cast<std::size_t>(destination));
            const Mask seatedBits = Bits(c.begin + original + static_cast<std::size_t>(destination),
                                         static_cast<std::size_t>(seated));
            canonical.side |= destinationBits | (state.boatAtDestination ? seatedBits : 0);
            canonical.seated |= seatedBits;
        }
        return canonical;
    }

    // Whether the group breaks a rule; groups with the same class counts share one verdict.
    bool Breaks(Mask group) {
        if (!directVerdicts_.empty()) {
            std::int8_t& known = directVerdicts_[group];
            if (known < 0) {
                // Evaluated once per combination of class counts, not once per group.
                std::int8_t& shared = directVerdicts_[CountsKey(group)];
                if (shared < 0) {
                    shared = Evaluate(CountsKey(group)) ? 1 : 0;
                }
                known = shared;
            }
            return known != 0;
        }
        const Mask key = CountsKey(group);
        const auto cached = verdicts_.find(key);
        if (cached != verdicts_.end()) {
            return cached->second;
        }
        const bool broken = Evaluate(key);
        verdicts_.emplace(key, broken);
        return broken;
    }

    // The group with the same number of each class, the first members of each.
    Mask CountsKey(Mask group) const {
        Mask key = 0;
        for (const MemberClass& c : classes_) {
            key |= Bits(c.begin, static_cast<std::size_t>(std::popcount(group & c.mask)));
        }
        return key;
    }

    // The shared rule evaluation on the group's characters.
    bool Evaluate(Mask group) const {
        std::vector<const CastMember*> members;
        for (std::size_t pos = 0; pos < order_.size(); ++pos) {
            if ((group >> pos) & 1u) {
                members.push_back(&level_.members[order_[pos]]);
            }
        }
        return CheckConstraints(level_.constraints, members).has_value();
    }

    // The path's boats name canonical positions; replays them on the real cast so that each
    // crossing names the same characters the previous one moved.
    std::vector<std::vector<int>> Relabel(const State& start,
                                          const std::vector<Mask>& boats) const {
        std::vector<std::vector<int>> crossings;
        State actual = start;
        for (const Mask canonicalBoat : boats) {
            Mask boat = 0;
            for (const MemberClass& c : classes_) {
                std::vector<std::size_t> members;
                for (std::size_t pos = c.begin; pos < c.begin + c.size; ++pos) {
                    members.push_back(pos);
                }
                std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
                    return Code(actual, a) < Code(actual, b);
                });
                for (std::size_t k = 0; k < c.size; ++k) {
                    if ((canonicalBoat >> (c.begin + k)) & 1u) {
                        boat |= Mask{1} << members[k];
                    }
                }
            }
            std::vector<int> aboard;
            for (std::size_t pos = 0; pos < order_.size(); ++pos) {
                if ((boat >> pos) & 1u) {
                    aboard.push_back(static_cast<int>(order_[pos]));
                }
            }
            std::sort(aboard.begin(), aboard.end());
            crossings.push_back(std::move(aboard));
            actual.side ^= boat;
            actual.boatAtDestination = !actual.boatAtDestination;
            actual.seated = mode_ == SearchMode::Demo ? (boat & farmers_) : 0;
        }
        return crossings;
    }

    static int Code(const State& state, std::size_t pos) {
        if ((state.seated >> pos) & 1u) {
            return 2;
        }
        return static_cast<int>((state.side >> pos) & 1u);
    }

    const RiverLevel& level_;
    SearchMode mode_;
    std::vector<std::size_t> order_;  // search position -> demo index
    std::vector<MemberClass> classes_;
    Mask all_ = 0;
    Mask rowers_ = 0;
    Mask farmers_ = 0;
    Mask fromDestination_ = 0;
    // Search positions by starting bank, for the win test.
    std::vector<std::size_t> fromOriginalBank_;
    std::vector<std::size_t> fromDestinationBank_;
    std::unordered_map<Mask, bool> verdicts_;
    std::vector<std::int8_t> directVerdicts_;  // -1 unknown, 0 holds, 1 broken

    // The classes with members free to board in the state being expanded.
    struct Available {
        std::size_t first;
        int count;
        int slots;
        bool rows;           // its members can row
        bool rowerFromHere;  // this class or a later one can row
    };
    std::vector<Available> available_;
};

}  // namespace

SearchResult FindOptimalSolution(const RiverLevel& level, SearchMode mode, std::size_t maxStates) {
    return Search(level, mode).Run(maxStates);
}

}  // namespace Orlek::Tessaly::Rules
