// Drawing order of the river's pictures: whatever stands lower on screen is drawn in front.
#pragma once

namespace Orlek::Tessaly::WorldDrawOrder {

/// Sorting order of a picture whose feet (or waterline) are at world height `y`.
int ForHeight(float y);
/// Seated characters sit between the boat's back and its front wall.
inline constexpr int kSeatedAboveBoat = 1;
/// The boat's front wall over its seated characters.
inline constexpr int kFrontAboveBoat = 2;
/// Mirror images in the water: over the water, under the banks and everything on them.
inline constexpr int kReflection = -2850;
/// The landing splash's drops, over every standing picture.
inline constexpr int kSplash = 4900;
/// The fail popup's dimming layer, over every standing picture.
inline constexpr int kFailBackdrop = 5000;
/// The tutorial's dimming layer; the rower it lifts sorts at kHighlighted, over it.
inline constexpr int kTutorialDim = 5500;
/// Characters that broke a rule, over the dimming layer.
inline constexpr int kHighlighted = 6000;
/// Win confetti, over everything in the world.
inline constexpr int kConfetti = 8000;

}  // namespace Orlek::Tessaly::WorldDrawOrder
