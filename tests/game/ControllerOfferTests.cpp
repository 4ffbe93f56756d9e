// When the rewarded-hint offer is due: the thresholds, in single precision.
#include <gtest/gtest.h>

#include "play/SuggestRewardedRule.h"

namespace Orlek::Tessaly {
namespace {

// Runs CanShowSuggestRewardedHint on a table of inputs and compares its answer with the expected
// one. Base() gives inputs for which no offer is due, With() changes a fresh copy of them, and the
// parameterised test makes one call per row. No scene is built, so a failing row points at the
// rule itself.
struct OfferCase {
    const char* name;
    SuggestRewardedInputs in;
    bool due;
};

// The thresholds here are 14 moves (2 x 7), 3 fail popups or 60 s, with up to 2 showings. No
// counter is set, so a case becomes due only through what it changes.
SuggestRewardedInputs Base() {
    SuggestRewardedInputs in;
    in.rewardedAdsAvailable = true;
    in.numForEachLevel = 2;
    in.ratioForNextShow = 1.5f;
    in.forMoveTimes = 2.0f;
    in.forNumOfFailPopup = 3;
    in.afterTime = 60.0f;
    in.optimalMoveNum = 7;
    return in;
}

template <class F>
SuggestRewardedInputs With(F change) {
    SuggestRewardedInputs in = Base();
    change(in);
    return in;
}

class OfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferTest, DecidesAsTheThresholdsSay) {
    EXPECT_EQ(CanShowSuggestRewardedHint(GetParam().in), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, OfferTest,
    ::testing::Values(
        OfferCase{"NothingYet", Base(), false},
        // First showing: ratio 1, so 2 x 7 = 14 moves.
        OfferCase{"MovesBelow", With([](auto& i) { i.moveNum = 13; }), false},
        OfferCase{"MovesReached", With([](auto& i) { i.moveNum = 14; }), true},
        // Shown once before: 1.5 x 2 x 7 = 21 moves.
        OfferCase{"SecondShowBelow", With([](auto& i) { i.showed = 1, i.moveNum = 20; }), false},
        OfferCase{"SecondShowReached", With([](auto& i) { i.showed = 1, i.moveNum = 21; }), true},
        // 1.1f x 2 x 5 rounds to exactly 11 in float (it is 11.0000002 in double).
        OfferCase{"FloatProduct", With([](auto& i) {
                      // The product must stay in float: compared in double, 11 moves would fall
                      // just short of the threshold.
                      i.showed = 1, i.ratioForNextShow = 1.1f, i.optimalMoveNum = 5, i.moveNum = 11;
                  }),
                  true},
        OfferCase{"FailsReached", With([](auto& i) { i.failPopupShowed = 3; }), true},
        OfferCase{"FailsSecondShow", With([](auto& i) { i.showed = 1, i.failPopupShowed = 4; }),
                  false},
        // 1.2f x 5 rounds to exactly 6 in float.
        OfferCase{"FailsFloatProduct", With([](auto& i) {
                      // The exact product lies halfway between two floats, and the tie goes to the
                      // even one, 6.
                      i.showed = 1, i.ratioForNextShow = 1.2f, i.forNumOfFailPopup = 5,
                      i.failPopupShowed = 6;
                  }),
                  true},
        OfferCase{"TimeReached", With([](auto& i) { i.timeFromLastSuggestRewarded = 60.0f; }),
                  true},
        OfferCase{"TimeNotScaled",
                  With([](auto& i) { i.showed = 1, i.timeFromLastSuggestRewarded = 60.0f; }), true},
        OfferCase{"TriggersOff", With([](auto& i) {
                      // A threshold of 0 means the trigger is off. Compared as a plain number it
                      // would be met at once, since 99 >= 0.
                      i.forMoveTimes = 0.0f, i.forNumOfFailPopup = 0, i.afterTime = 0.0f,
                      i.moveNum = 99, i.failPopupShowed = 9, i.timeFromLastSuggestRewarded = 999.0f;
                  }),
                  false},
        OfferCase{"EnoughShowings", With([](auto& i) { i.showed = 2, i.moveNum = 99; }), false},
        OfferCase{"Clicked", With([](auto& i) { i.clicked = true, i.moveNum = 99; }), false},
        OfferCase{"NoAdvert", With([](auto& i) { i.rewardedAdsAvailable = false, i.moveNum = 99; }),
                  false},
        OfferCase{"Demo", With([](auto& i) { i.mode = GameMode::Demo, i.moveNum = 99; }), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orlek::Tessaly
