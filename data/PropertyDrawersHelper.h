// The rule descriptions the content tools offer for a rule's failDesc.
#pragma once

#include <string>
#include <vector>

namespace Orlek::Tessaly::PropertyDrawersHelper {

/// A new list of the 28 rule descriptions, default first.
std::vector<std::string> AllFailDescriptions();

}  // namespace Orlek::Tessaly::PropertyDrawersHelper
