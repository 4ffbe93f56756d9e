// When the rewarded-hint offer is due: the thresholds, in single precision.
#include <gtest/gtest.h>

#include <ostream>

#include "play/SuggestRewardedRule.h"
#include "services/ads/AdManagerFactory.h"
#include "tests/support/FakeAdManager.h"
#include "tests/support/PlayFixture.h"

namespace Orlek::Tessaly {
namespace {

// Checks the rewarded-hint offer twice: first as a bare rule over a table of inputs, then in a
// built level where fails, taps and passing time must bring it up. The table part changes a copy
// of Base() for each row and needs no scene. The level part installs a fake ad manager with an
// advert ready before the level is built, and reads the outcome through the static
// SuggestRewardedData.
struct OfferCase {
    const char* name;
    SuggestRewardedInputs in;
    bool due;
};

// GoogleTest uses this to show a failing row by name rather than as raw bytes.
void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.name;
}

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

// Each call starts from a new Base(), so a change made for one row cannot reach another. The
// callable takes the inputs by reference; by value its changes would be lost.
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

// Moves and fails scale with the ratio after a showing, time does not. One showing lifts the fail
// threshold from 3 to 1.5 x 3 = 4.5, so 4 fails are too few, while 60 s is still enough. The
// refused rows at the end use 99 moves, well past the move threshold, so only the changed gate can
// hold the offer back.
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
                      i.showed = 1, i.ratioForNextShow = 1.1f, i.optimalMoveNum = 5, i.moveNum = 11;
                  }),
                  true},
        OfferCase{"FailsReached", With([](auto& i) { i.failPopupShowed = 3; }), true},
        OfferCase{"FailsSecondShow", With([](auto& i) { i.showed = 1, i.failPopupShowed = 4; }),
                  false},
        // 1.2f x 5 rounds to exactly 6 in float.
        OfferCase{"FailsFloatProduct", With([](auto& i) {
                      i.showed = 1, i.ratioForNextShow = 1.2f, i.forNumOfFailPopup = 5,
                      i.failPopupShowed = 6;
                  }),
                  true},
        OfferCase{"TimeReached", With([](auto& i) { i.timeFromLastSuggestRewarded = 60.0f; }),
                  true},
        OfferCase{"TimeNotScaled",
                  With([](auto& i) { i.showed = 1, i.timeFromLastSuggestRewarded = 60.0f; }), true},
        OfferCase{"TriggersOff", With([](auto& i) {
                      i.forMoveTimes = 0.0f, i.forNumOfFailPopup = 0, i.afterTime = 0.0f,
                      i.moveNum = 99, i.failPopupShowed = 9, i.timeFromLastSuggestRewarded = 999.0f;
                  }),
                  false},
        OfferCase{"EnoughShowings", With([](auto& i) { i.showed = 2, i.moveNum = 99; }), false},
        OfferCase{"Clicked", With([](auto& i) { i.clicked = true, i.moveNum = 99; }), false},
        OfferCase{"NoAdvert", With([](auto& i) { i.rewardedAdsAvailable = false, i.moveNum = 99; }),
                  false},
        OfferCase{"Demo", With([](auto& i) { i.mode = GameMode::Demo, i.moveNum = 99; }), false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace Orlek::Tessaly

// ---- the offer in a level ---------------------------------------------------------------------

namespace Orlek::Tessaly::PlayTest {
namespace {

class OfferInLevelTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        auto ads = std::make_unique<FlowTest::FakeAdManager>();
        ads->rewardedReady = true;
        Ads::AdManagerFactory::Install(std::move(ads));
    }
    // Runs in the reverse order of SetUp: the fake is removed before the fixture goes, so that it
    // does not stay installed for later tests.
    void TearDown() override {
        Ads::AdManagerFactory::Install(nullptr);
        PlayFixture::TearDown();
    }

    void FailAndUndo() {
        Cross({0, 1});  // farmer and wolf leave the goat with the cabbage
        ASSERT_EQ(controller->Result(), GameResult::Lose);
        Undo();
        // Undo leaves farmer and wolf in their seats. They are tapped out here because the next
        // call taps them again, and a tap on a seated character would put it ashore instead of
        // aboard.
        Tap(1);
        Tap(0);
    }
};

TEST_F(OfferInLevelTest, TheThirdFailPopupBringsTheOfferOnceAndItsCountdownWithdrawsIt) {
    GameSettingFields s = TestSettings();
    s.suggestRewardedHintAfterTime = 0.0f;  // only the fail trigger
    Build(ShippedLevel("level_01.json"), s);

    FailAndUndo();
    FailAndUndo();
    // Two fails are below the threshold of three. Failed crossings count no moves, so the move
    // trigger cannot bring the offer early.
    EXPECT_EQ(SuggestRewardedData::Showed(), 0);
    FailAndUndo();  // the check runs right after the undo
    EXPECT_EQ(SuggestRewardedData::Showed(), 1);
    EXPECT_TRUE(SuggestRewardedData::IsShowing());
    EXPECT_TRUE(timeManager->OnCountdownSuggestRewarded());

    // 81 frames of 0.125 s are 10.125 s, one frame past the countdown.
    Step(81);  // the 10 s countdown runs out and the controller withdraws the offer
    EXPECT_FALSE(SuggestRewardedData::IsShowing());
    FailAndUndo();  // one showing per level
    EXPECT_EQ(SuggestRewardedData::Showed(), 1);
}

TEST_F(OfferInLevelTest, TimeAloneBringsTheOfferAtTheNextTapButNeverDuringTheDemo) {
    GameSettingFields s = TestSettings();
    s.suggestRewardedHintAfterTime = 5.0f;
    s.suggestRewardedHintForNumOfFailPopup = 0;
    Build(ShippedLevel("level_01.json"), s);

    Core::Event::EventManager::GetEventObject<StartDemoModeEvent>()->Invoke();
    // 48 frames are 6 s, already past the 5 s threshold, so only the demo mode holds the offer
    // back. Those seconds still count: the first tap after the demo brings the offer.
    Step(48);
    EXPECT_EQ(SuggestRewardedData::Showed(), 0);
    Core::Event::EventManager::GetEventObject<StopDemoModeEvent>()->Invoke();

    Tap(2);
    EXPECT_EQ(SuggestRewardedData::Showed(), 1);
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest
