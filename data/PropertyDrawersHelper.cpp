// The order here is the order the content tools show; keep it.
#include "data/PropertyDrawersHelper.h"

#include "data/Strings.h"

namespace Orlek::Tessaly::PropertyDrawersHelper {

// Each call builds a fresh vector whose entries are copies of the constants in Strings, so a
// caller may sort or edit its list without touching the constants or another caller's list. The
// copies are spelled out because a string_view does not turn into a std::string by itself.
std::vector<std::string> AllFailDescriptions() {
    using namespace Strings;
    // The list is kept by hand: a description added to Strings is not offered until it is added
    // here too, and the count given in the header then has to change. The formats and HUD notices
    // in Strings are left out.
    return {
        std::string{DefaultFailDescription},
        std::string{GoatCabbageConstraintDesc},
        std::string{WolfGoatConstraintDesc},
        std::string{Among1Among2ConstraintDesc},
        std::string{Among2Among3ConstraintDesc},
        std::string{Among3Among4ConstraintDesc},
        std::string{Among4Among5ConstraintDesc},
        std::string{Among5Among1ConstraintDesc},
        std::string{Among5Among6ConstraintDesc},
        std::string{Among6Among1ConstraintDesc},
        std::string{Weight100ConstraintDesc},
        std::string{CatAloneConstraintDesc},
        std::string{TwoStrongOneWeakConstraintDesc},
        std::string{ThreeStrongOneWeakConstraintDesc},
        std::string{ThreeStrongTwoWeakConstraintDesc},
        std::string{ConstraintDesc_Farmer_1_Bag_2},
        std::string{ConstraintDesc_Farmer_1_Bag_3},
        std::string{ConstraintDesc_Farmer_2_Bag_3},
        std::string{ConstraintDesc_Farmer_3_Bag_2},
        std::string{ConstraintDesc_Robber_1},
        std::string{ConstraintDesc_Robber_2},
        std::string{ConstraintDesc_Robber_3},
        std::string{ConstraintDesc_Robber_1_2},
        std::string{ConstraintDesc_Robber_2_3},
        std::string{ConstraintDesc_Robber_1_3},
        std::string{ConstraintDesc_2_Boys_1_Girl},
        std::string{ConstraintDesc_3_Boys_1_Girl},
        std::string{ConstraintDesc_3_Boys_2_Girls},
    };
}

}  // namespace Orlek::Tessaly::PropertyDrawersHelper
