// Multiset tests on character kinds.
#include "play/rules/KindSetChecks.h"

#include <algorithm>

namespace Orlek::Tessaly::Utils {

// Matches a rule's kinds against a group by striking out one entry per kind, and builds equality
// from that containment test plus a size comparison.
bool IsContainSubSet(std::span<const ObjectType> ruleKinds, std::vector<ObjectType> kinds) {
    for (const ObjectType kind : ruleKinds) {
        const auto match = std::find(kinds.begin(), kinds.end(), kind);
        if (match == kinds.end()) {
            return false;
        }
        kinds.erase(match);
    }
    return true;
}

bool AreSetsEqual(std::span<const ObjectType> ruleKinds, const std::vector<ObjectType>& kinds) {
    // Equal sizes rule out leftovers: A, A against A, B passes the size test but finds no second
    // A.
    return kinds.size() == ruleKinds.size() && IsContainSubSet(ruleKinds, kinds);
}

}  // namespace Orlek::Tessaly::Utils
