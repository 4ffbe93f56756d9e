/*
 * Turns a seat count into x positions, from fixed values for two or three seats and from a formula
 * otherwise.
 */
#include "data/RiverSceneLayout.h"

#include <algorithm>

namespace Orlek::Tessaly {

std::vector<float> BoatSeatXs(int seats) {
    if (seats == 2) {
        return {215.0f, 425.0f};
    }
    if (seats == 3) {
        return {165.0f, 320.0f, 475.0f};
    }
    std::vector<float> xs;
    const int n = std::max(seats, 1);
    for (int i = 0; i < n; ++i) {
        // Four seats give 140, 260, 380 and 500. A single seat is handled apart because n - 1
        // would divide by zero.
        xs.push_back(n == 1 ? 320.0f : 140.0f + 360.0f * static_cast<float>(i) / (n - 1.0f));
    }
    return xs;
}

}  // namespace Orlek::Tessaly
