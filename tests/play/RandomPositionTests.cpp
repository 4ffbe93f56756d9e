// Bank spots: distinct spots per character, the tutorial order, too few anchors, refill on reset.
#include <algorithm>
#include <set>
#include <utility>

#include "tests/support/PlayFixture.h"

namespace Orlek::Tessaly::PlayTest {
namespace {

class RandomPositionTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Build(WolfGoatCabbage(), TestSettings(), /*startGame=*/false);
    }

    Vector3 Spot(int i) const { return ranOriginal->listTrans[static_cast<size_t>(i)]->position(); }
};

TEST_F(RandomPositionTest, TutorialSpotsComeInFixedOrderFromTheLast) {
    ranOriginal->InitForTutorial(3);
    EXPECT_EQ(ranOriginal->GetRandom(), Spot(2));
    EXPECT_EQ(ranOriginal->GetRandom(), Spot(1));
    EXPECT_EQ(ranOriginal->GetRandom(), Spot(0));
    EXPECT_EQ(ranOriginal->GetRandom(), Vector3{});  // none left
}

TEST_F(RandomPositionTest, InitShufflesBySwappingFromTheEnd) {
    Engine::Random::Seed(42);
    ranOriginal->Init(5);
    // The same draws, replayed: for n from 5 down to 2, swap r < n with n - 1.
    Engine::Random::Seed(42);
    std::vector<int> expected = {0, 1, 2, 3, 4};
    for (int n = 5; n >= 2; --n) {
        std::swap(expected[static_cast<size_t>(Engine::Random::Range(0, n))],
                  expected[static_cast<size_t>(n - 1)]);
    }
    EXPECT_EQ(ranOriginal->ListIndex(), expected);

    std::set<std::pair<float, float>> handed;
    for (int i = 0; i < 5; ++i) {
        const Vector3 p = ranOriginal->GetRandom();
        handed.insert({p.x, p.y});
    }
    EXPECT_EQ(handed.size(), 5u);  // every character gets its own spot
}

TEST_F(RandomPositionTest, TooFewAnchorsHandOutNoNewSpots) {
    while (!ranOriginal->ListIndex().empty()) {  // the controller's start-up prepared spots
        ranOriginal->GetRandom();
    }
    ranOriginal->listTrans.resize(2);
    ranOriginal->Init(3);  // logs "Cannot find position of the passenger: 3/2"
    EXPECT_TRUE(ranOriginal->ListIndex().empty());
    EXPECT_EQ(ranOriginal->GetRandom(), Vector3{});

    // A list prepared before is left as it was.
    ranOriginal->InitForTutorial(2);
    ranOriginal->Init(3);
    EXPECT_EQ(ranOriginal->ListIndex(), (std::vector<int>{0, 1}));
}

TEST_F(RandomPositionTest, AResetRefillsEverySpot) {
    // Disabling the controller cleared the reset event; subscribe the picker again.
    ranOriginal->SetEnabled(false);
    ranOriginal->SetEnabled(true);
    ranOriginal->InitForTutorial(2);
    Core::Event::EventManager::GetEventObject<ResetLevelEvent>()->Invoke(
        ResetCallLocation::FromFailPopup);
    std::vector<int> spots = ranOriginal->ListIndex();
    std::sort(spots.begin(), spots.end());
    EXPECT_EQ(spots, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PlayFixture, EveryCharacterStandsOnItsOwnSpotOnEachBank) {
    Build(WolfGoatCabbage());
    std::set<std::pair<float, float>> origin;
    std::set<std::pair<float, float>> destination;
    for (const auto& p : cast) {
        origin.insert({p->randomOrigPos.x, p->randomOrigPos.y});
        destination.insert({p->randomDestPos.x, p->randomDestPos.y});
        EXPECT_EQ(p->randomOrigPos.y, kOriginalY - 150.0f);
        EXPECT_EQ(p->randomDestPos.y, kDestinationY + 150.0f);
    }
    EXPECT_EQ(origin.size(), cast.size());
    EXPECT_EQ(destination.size(), cast.size());
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest
