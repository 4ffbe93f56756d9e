// Bounds on authored content: far beyond any real level, small enough that no content file can
// make the game allocate or search without bound.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Orlek::Tessaly::ContentLimits {

/// Seats of one boat.
inline constexpr int32_t kMaxSeats = 8;
/// Characters of one level: no more than the authored spots of a bank.
inline constexpr std::size_t kMaxCast = 11;
/// A character's weight, a boat's weight load and a rule's load.
inline constexpr int32_t kMaxWeight = 100000;
/// Characters (code points) of one authored text.
inline constexpr std::size_t kMaxTextLength = 2000;
/// Rules of one level, and kinds named by one rule.
inline constexpr std::size_t kMaxConstraints = 64;
inline constexpr std::size_t kMaxRuleKinds = 64;
/// Crossings of one demo.
inline constexpr std::size_t kMaxDemoSteps = 1000;
/// Levels in the content folder and in the level list; rows of the daily reward table.
inline constexpr std::size_t kMaxLevels = 1000;
inline constexpr std::size_t kMaxRewardDays = 366;

}  // namespace Orlek::Tessaly::ContentLimits
