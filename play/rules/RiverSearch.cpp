// Breadth-first search over bit-packed states, one state per class-count configuration; the
// states reached live in one flat array and one flat set, so a state costs no allocation, and
// the rules are judged on bit masks, so a crossing tried costs none either.
#include "play/rules/RiverSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "play/rules/BoatRules.h"
#include "play/rules/CrossingCheck.h"
#include "play/rules/PackedStateTable.h"
#include "play/rules/RuleVerdict.h"

namespace Orlek::Tessaly::Rules {
namespace {

using Mask = std::uint32_t;

// Up to this many bits of dense state index the visited set is a plain bit array (2 MiB at
// most), indexed by the state itself: no hashing, and neighbouring states share cache lines.
constexpr int kMaxDenseStateBits = 24;

// Casts up to this size keep their verdicts in a table (1 MiB at most).
constexpr std::size_t kVerdictTableCast = 20;

// The visited set over dense state indices.
class DenseStateSet {
public:
    explicit DenseStateSet(int bits) : words_((std::size_t{1} << bits) / 64 + 1, 0) {}

    /// True when the state was new.
    bool Insert(std::uint64_t index) {
        std::uint64_t& word = words_[index >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (index & 63);
        if ((word & bit) != 0) {
            return false;
        }
        word |= bit;
        ++size_;
        return true;
    }
    bool Contains(std::uint64_t index) const {
        return (words_[index >> 6] & (std::uint64_t{1} << (index & 63))) != 0;
    }
    std::size_t size() const { return size_; }

private:
    std::vector<std::uint64_t> words_;
    std::size_t size_ = 0;
};

// The flat hash table for casts whose dense index would not fit.
class HashedStateSet {
public:
    bool Insert(std::uint64_t key) { return table_.Insert(key, 0); }
    bool Contains(std::uint64_t key) const { return table_.Find(key) != PackedStateTable::kAbsent; }
    std::size_t size() const { return table_.size(); }

private:
    PackedStateTable table_;
};

// A rule kind the group needs `count` of, among the members in `members`.
struct KindNeed {
    Mask members = 0;
    int count = 0;
};

// A rule on bit masks: the needs [firstNeed, endNeed) of the flat list.
struct MaskRule {
    ConstraintType type = ConstraintType::Contain;
    std::size_t firstNeed = 0;
    std::size_t endNeed = 0;
    Mask kindsUnion = 0;  // every member of one of the rule's kinds
    int kindCount = 0;    // the rule's kinds, repetitions counted
    std::int64_t boatLoad = 0;
};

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

// Members in `bits`. Most groups counted hold one member or none, and without a bit-count
// instruction in the target's baseline std::popcount is a library call.
int CountOf(Mask bits) {
    if ((bits & (bits - 1)) == 0) {
        return bits != 0 ? 1 : 0;
    }
    return std::popcount(bits);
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
        // No rule tells apart kinds it does not name: such characters are interchangeable
        // when they also weigh, row, sit, start and land alike. Where that joins nobody, the
        // search keeps its order by kind, and with it the path it finds.
        std::array<bool, kMaxSearchCast> unnamed{};
        for (std::size_t i = 0; i < n; ++i) {
            unnamed[i] = std::none_of(
                level.constraints.begin(), level.constraints.end(), [&](const Constraint& rule) {
                    return std::find(rule.objectTypes.begin(), rule.objectTypes.end(),
                                     level.members[i].type) != rule.objectTypes.end();
                });
        }
        const auto attributes = [&](std::size_t i, bool joinUnnamed) {
            const CastMember& m = level.members[i];
            const int kind = joinUnnamed && unnamed[i] ? -1 : static_cast<int>(m.type);
            return std::tuple(kind, StepsOutOnLanding(m.type), m.weight, m.canRow, m.slotInBoat,
                              m.onDestination);
        };
        bool joins = false;
        for (std::size_t i = 0; i < n && !joins; ++i) {
            for (std::size_t j = i + 1; j < n && !joins; ++j) {
                joins = unnamed[i] && level.members[i].type != level.members[j].type &&
                        attributes(i, true) == attributes(j, true);
            }
        }
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return attributes(a, joins) < attributes(b, joins);
        });
        for (std::size_t pos = 0; pos < n; ++pos) {
            const CastMember& m = level.members[order_[pos]];
            if (classes_.empty() || attributes(order_[classes_.back().begin], joins) !=
                                        attributes(order_[pos], joins)) {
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
            }
        }
        all_ = Bits(0, n);
        castSize_ = n;
        allDistinct_ = classes_.size() == n;
        fromOriginal_ = all_ & ~fromDestination_;
        CompileRules();
        int seatedBits = 0;
        if (mode_ == SearchMode::Demo) {
            // Only Farmers stay seated: their seat bits pack into a rank each.
            for (std::size_t pos = 0; pos < n; ++pos) {
                seatedRank_[pos] = seatedBits;
                seatedBits += static_cast<int>((farmers_ >> pos) & 1u);
            }
        }
        denseBits_ = static_cast<int>(n) + 1 + seatedBits;
    }

    SearchResult Run(std::size_t maxStates) {
        if (denseBits_ <= kMaxDenseStateBits) {
            DenseStateSet visited(denseBits_);
            return Run(maxStates, visited, [this](const State& s) { return DenseIndex(s); });
        }
        HashedStateSet visited;
        return Run(maxStates, visited, [](const State& s) { return s.Key(); });
    }

private:
    template <class Visited, class IndexOf>
    SearchResult Run(std::size_t maxStates, Visited& visited, IndexOf indexOf) {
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
        visited.Insert(indexOf(start));
        reached.push_back(Reached{start.Key(), 0, 0, 0});
        for (std::size_t head = 0; head < reached.size(); ++head) {
            ++result.statesExplored;
            const Reached current = reached[head];
            const State state = State::FromKey(current.key);
            std::optional<Mask> winningBoat;
            const auto seen = [&](const State& next) { return visited.Contains(indexOf(next)); };
            ForEachCrossing(state, seen, [&](Mask boat, const State& next, bool won) {
                if (winningBoat) {
                    return;
                }
                if (won) {
                    winningBoat = boat;
                    return;
                }
                if (visited.Insert(indexOf(next))) {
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
                result.crossingsTried = crossingsTried_;
                return result;
            }
        }
        result.crossingsTried = crossingsTried_;
        return result;
    }

    // The state's bits laid end to end: side, boat, then the seated Farmers by rank.
    std::uint64_t DenseIndex(const State& state) const {
        std::uint64_t index =
            std::uint64_t{state.side} | (std::uint64_t{state.boatAtDestination} << castSize_);
        for (Mask seated = state.seated; seated != 0; seated &= seated - 1) {
            index |= std::uint64_t{1}
                     << (castSize_ + 1 +
                         static_cast<std::size_t>(seatedRank_[std::countr_zero(seated)]));
        }
        return index;
    }

    // Calls visit(boat, next canonical state, won) for every crossing the rules let through.
    template <class Seen, class Visit>
    void ForEachCrossing(const State& state, Seen&& seen, Visit&& visit) {
        const Mask boatSide = state.boatAtDestination ? state.side : (~state.side & all_);
        const Mask onBank = boatSide & ~state.seated;
        int seatedEntries = 0;
        int seatedSlots = 0;
        available_.clear();
        for (const MemberClass& c : classes_) {
            const int count = CountOf(state.seated & c.mask);
            seatedEntries += count;
            seatedSlots += count * c.slots;
            const Mask free = onBank & c.mask;
            if (free != 0) {
                available_.push_back(Available{static_cast<std::size_t>(std::countr_zero(free)),
                                               CountOf(free), c.slots, (free & rowers_) != 0,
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
               seen, visit);
    }

    // Tries the boarding chosen so far, then adds k >= 1 of each later class. In a canonical
    // state the free members of a class are contiguous, and on the original bank they line up
    // before those across: boarding the last k there and the first k across leaves the next
    // state canonical as it is.
    template <class Seen, class Visit>
    void Choose(std::size_t from, const State& state, Mask onBank, Mask chosen, int entriesLeft,
                int slotsLeft, Seen& seen, Visit& visit) {
        // Without anyone to row, neither this boat nor any it grows into leaves: skipping
        // them keeps the order of the crossings tried and saves most of the enumeration.
        if (((state.seated | chosen) & rowers_) == 0 &&
            (from >= available_.size() || !available_[from].rowerFromHere)) {
            return;
        }
        TryCrossing(state, onBank, chosen, seen, visit);
        if (entriesLeft <= 0) {
            return;
        }
        const std::size_t classes = available_.size();
        for (std::size_t i = from; i < classes; ++i) {
            const Available& a = available_[i];
            Mask added = 0;
            for (int k = 1; k <= a.count && k <= entriesLeft && k * a.slots <= slotsLeft; ++k) {
                added |= Mask{1} << (state.boatAtDestination
                                         ? a.first + static_cast<std::size_t>(k) - 1
                                         : a.first + static_cast<std::size_t>(a.count - k));
                Choose(i + 1, state, onBank, chosen | added, entriesLeft - k,
                       slotsLeft - k * a.slots, seen, visit);
            }
        }
    }

    template <class Seen, class Visit>
    void TryCrossing(const State& state, Mask onBank, Mask boarding, Seen& seen, Visit& visit) {
        const Mask boat = state.seated | boarding;
        if ((boat & rowers_) == 0) {
            return;  // nobody to row: the boat never leaves
        }
        ++crossingsTried_;
        const Mask side = state.side ^ boat;
        const bool atDestination = !state.boatAtDestination;
        // Farmers stay seated: on neither bank for the win test, which asks that the boat lies
        // at the destination, nobody who started on the original bank stands there, and
        // nobody who started on the destination stands on it.
        const Mask stillSeated = boat & farmers_;
        const bool won = atDestination && (fromOriginal_ & ~side & ~stillSeated) == 0 &&
                         (fromDestination_ & side & ~stillSeated) == 0;
        const Mask nextSeated = mode_ == SearchMode::Demo ? stillSeated : 0;
        // Nobody stays seated in free play, where the boarding keeps the state canonical.
        const State next = mode_ == SearchMode::FreePlay
                               ? State{side, 0, atDestination}
                               : Canonical(State{side, nextSeated, atDestination});
        // A state reached before gains nothing from this crossing, whatever the rules say; a
        // win is never in the set (the search stops at the first).
        if (!won && seen(next)) {
            return;
        }
        // The game's checks on bit sets: a group of parts is their union.
        const auto breaks = [this](auto... parts) { return Breaks((parts | ...)); };
        const ObjectLocation departure = BankAt(state.boatAtDestination);
        if (MidRiverFailure(level_.checks, departure, onBank & ~boarding, boat, breaks)) {
            return;
        }
        const Mask arrivalSide = atDestination ? side : (~side & all_);
        if (LandingFailure(level_.checks, BankAt(atDestination), arrivalSide & ~boat, boat,
                           breaks)) {
            return;
        }
        visit(boat, next, won);
    }

    // Within a class, members on the original bank come first, then the destination bank,
    // then the seated ones: one state per combination of counts.
    State Canonical(const State& state) const {
        if (allDistinct_) {
            return state;  // nobody is interchangeable
        }
        State canonical{0, 0, state.boatAtDestination};
        for (const MemberClass& c : classes_) {
            const int seated = CountOf(state.seated & c.mask);
            const int destination = CountOf(state.side & ~state.seated & c.mask);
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

    // The rules as masks of the members of each kind they name.
    void CompileRules() {
        for (const Constraint& rule : level_.constraints) {
            MaskRule compiled{rule.type,
                              needs_.size(),
                              needs_.size(),
                              0,
                              static_cast<int>(rule.objectTypes.size()),
                              rule.boatLoad};
            for (std::size_t k = 0; k < rule.objectTypes.size(); ++k) {
                const ObjectType kind = rule.objectTypes[k];
                if (std::find(rule.objectTypes.begin(),
                              rule.objectTypes.begin() + static_cast<std::ptrdiff_t>(k),
                              kind) != rule.objectTypes.begin() + static_cast<std::ptrdiff_t>(k)) {
                    continue;  // counted with its first occurrence
                }
                KindNeed need{0, static_cast<int>(std::count(rule.objectTypes.begin(),
                                                             rule.objectTypes.end(), kind))};
                for (std::size_t pos = 0; pos < order_.size(); ++pos) {
                    if (level_.members[order_[pos]].type == kind) {
                        need.members |= Mask{1} << pos;
                    }
                }
                compiled.kindsUnion |= need.members;
                needs_.push_back(need);
            }
            compiled.endNeed = needs_.size();
            rules_.push_back(compiled);
        }
        for (std::size_t pos = 0; pos < order_.size(); ++pos) {
            weights_[pos] = level_.members[order_[pos]].weight;
        }
        // The members whose presence can change a verdict.
        for (const MaskRule& rule : rules_) {
            switch (rule.type) {
                case ConstraintType::Contain:
                    relevant_ |= rule.kindsUnion;
                    break;
                case ConstraintType::Equal:
                    relevant_ = all_;  // anyone else present makes the group unequal
                    break;
                case ConstraintType::Weight:
                    for (std::size_t pos = 0; pos < order_.size(); ++pos) {
                        relevant_ |= weights_[pos] != 0 ? Mask{1} << pos : 0;
                    }
                    break;
            }
        }
        if (order_.size() <= kVerdictTableCast) {
            verdicts_.assign(std::size_t{1} << order_.size(), -1);
        }
    }

    // Whether the group breaks a rule. Only the members a rule looks at matter, and those are
    // usually few, so the verdicts kept by those members stay in a handful of cache lines.
    bool Breaks(Mask group) {
        if (verdicts_.empty()) {
            return Judge(group);
        }
        std::int8_t& known = verdicts_[group & relevant_];
        if (known < 0) {
            known = Judge(group & relevant_) ? 1 : 0;
        }
        return known != 0;
    }

    // The same verdicts as the rule checks on characters (a kind named twice needs two members
    // of it; equal means the same kinds, counted).
    bool Judge(Mask group) const {
        for (const MaskRule& rule : rules_) {
            switch (rule.type) {
                case ConstraintType::Contain:
                    if (HasNeeds(rule, group)) {
                        return true;
                    }
                    break;
                case ConstraintType::Equal:
                    if ((group & ~rule.kindsUnion) == 0 && CountOf(group) == rule.kindCount &&
                        HasNeeds(rule, group)) {
                        return true;
                    }
                    break;
                case ConstraintType::Weight: {
                    std::int64_t total = 0;
                    for (Mask rest = group; rest != 0; rest &= rest - 1) {
                        total += weights_[std::countr_zero(rest)];
                    }
                    if (total > rule.boatLoad) {
                        return true;
                    }
                    break;
                }
            }
        }
        return false;
    }

    bool HasNeeds(const MaskRule& rule, Mask group) const {
        for (std::size_t i = rule.firstNeed; i < rule.endNeed; ++i) {
            const KindNeed& need = needs_[i];
            const Mask present = group & need.members;
            if (need.count == 1 ? present == 0 : CountOf(present) < need.count) {
                return false;
            }
        }
        return true;
    }

    // The path's boats name canonical positions; replays them on the real cast so that each
    // crossing names the same characters the previous one moved: of each class, everyone
    // seated and the first of those standing on the boat's bank.
    std::vector<std::vector<int>> Relabel(const State& start,
                                          const std::vector<Mask>& boats) const {
        std::vector<std::vector<int>> crossings;
        State actual = start;
        for (const Mask canonicalBoat : boats) {
            const Mask boatBank = actual.boatAtDestination ? actual.side : (~actual.side & all_);
            Mask boat = actual.seated;
            for (const MemberClass& c : classes_) {
                int boarding = CountOf(canonicalBoat & c.mask) - CountOf(actual.seated & c.mask);
                for (Mask free = boatBank & ~actual.seated & c.mask; boarding > 0;
                     free &= free - 1, --boarding) {
                    boat |= free & (~free + 1);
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

    const RiverLevel& level_;
    SearchMode mode_;
    std::vector<std::size_t> order_;  // search position -> demo index
    std::vector<MemberClass> classes_;
    Mask all_ = 0;
    Mask rowers_ = 0;
    Mask farmers_ = 0;
    Mask fromDestination_ = 0;
    Mask fromOriginal_ = 0;
    std::vector<MaskRule> rules_;
    std::vector<KindNeed> needs_;
    std::array<std::int64_t, kMaxSearchCast> weights_{};  // by search position
    std::array<int, kMaxSearchCast> seatedRank_{};        // a Farmer's rank among the Farmers
    Mask relevant_ = 0;
    std::size_t castSize_ = 0;
    bool allDistinct_ = false;           // nobody is interchangeable
    std::vector<std::int8_t> verdicts_;  // by relevant members: -1 unknown, 0 holds, 1 broken
    int denseBits_ = 0;
    std::size_t crossingsTried_ = 0;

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
