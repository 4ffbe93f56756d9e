// Where a level's cast stands and sits in the river scene, in design pixels (1080x1920, top-left
// origin, y down): shared by the game scene and the legacy scene drafts the content tools write.
#pragma once

#include <vector>

namespace Orlek::Tessaly {

struct DesignPoint {
    float x;
    float y;
};

/// Suggested bank spots, three rows on each bank; the near bank is drawn at full scale.
inline const std::vector<DesignPoint> kNearBankSpots = {
    {135, 1410}, {405, 1410}, {675, 1410}, {945, 1410}, {270, 1540}, {540, 1540},
    {810, 1540}, {135, 1670}, {405, 1670}, {675, 1670}, {945, 1670}};
inline const std::vector<DesignPoint> kFarBankSpots = {
    {150, 585}, {390, 585}, {690, 585}, {930, 585}, {270, 645}, {540, 645},
    {810, 645}, {150, 705}, {390, 705}, {690, 705}, {930, 705}};

/// A cast larger than the spots gets further rows, this far behind the last one (towards the
/// viewer on the near bank, away on the far bank).
inline constexpr float kNearBankRowStep = 130.0f;
inline constexpr float kFarBankRowStep = -60.0f;

/// The seats' feet x positions in the boat picture (its pixels): the authored anchors for 2 and 3
/// seats, else spread evenly.
std::vector<float> BoatSeatXs(int seats);

}  // namespace Orlek::Tessaly
