// Where the seats are in the boat picture, shared by the game scene and the legacy scene drafts.
#pragma once

#include <vector>

namespace Orlek::Tessaly {

/// The seats' feet x positions in the boat picture (its pixels): the authored anchors for 2 and 3
/// seats, else spread evenly.
std::vector<float> BoatSeatXs(int seats);

}  // namespace Orlek::Tessaly
