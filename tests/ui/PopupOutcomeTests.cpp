// The fail, success and skip popups.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/PlayEvents.h"
#include "services/ads/AdManagerFactory.h"
#include "tests/support/FlowFixture.h"
#include "tests/support/UITestScene.h"
#include "ui/BubbleTop.h"
#include "ui/UIFailPopup.h"
#include "ui/UISkipPopup.h"
#include "ui/UISuccessPopup.h"

namespace Orlek::Tessaly::UITest {
namespace {

using Core::Event::EventManager;

// Records the resets and undos the popups raise.
struct Requests : Engine::Component {
    // Keeps the caller's location for each reset in order, so a test can check how many came and
    // from where in one comparison.
    std::vector<ResetCallLocation> resets;
    int undos = 0;
    // Listening starts when the component is enabled, so it has to be in the scene before a popup
    // raises anything.
    void OnEnable() override {
        EventManager::GetEventObject<ResetLevelEvent>()->AddListener(this, &Requests::OnReset);
        EventManager::GetEventObject<UndoTurnEvent>()->AddListener(this, &Requests::OnUndo);
    }
    void OnReset(ResetCallLocation at) { resets.push_back(at); }
    void OnUndo() { ++undos; }
};

class FailPopupTest : public UIFixture {
protected:
    Engine::Ref<UIFailPopup> popup;
    Engine::Ref<Requests> requests;
    void SetUp() override {
        UIFixture::SetUp();
        Build([this](Engine::Scene& scene) {
            auto* p = Box(scene, "UIFailPopup", nullptr, {1080, 1920})
                          ->gameObject()
                          ->AddComponent<UIFailPopup>();
            p->bgTransform = Box(scene, "Panel", p->transform());
            p->descText = Box(scene, "Description", p->transform())
                              ->gameObject()
                              ->AddComponent<Engine::Text>();
            p->gameObject()->SetActive(false);
            popup = p;
            // The recorder has an object of its own outside the popup, so hiding the popup does
            // not disable it and requests raised while closing are still caught.
            requests = scene.CreateGameObject("Requests")->AddComponent<Requests>();
        });
    }
};

TEST_F(FailPopupTest, ThePanelStandsAwayFromWhereTheRuleBroke) {
    // The destination bank comes last on purpose: the check after the loop expects its -40 to be
    // still in place.
    const std::pair<FailLocation, float> cases[] = {{FailLocation::OriginalBank, 160.0f},
                                                    {FailLocation::OnBoat, 460.0f},
                                                    {FailLocation::DestinationBank, -40.0f}};
    for (const auto& [location, y] : cases) {
        popup->UpdatePopupBeforeShowing(location, "Wolf will eat the goat.");
        EXPECT_EQ(popup->bgTransform->anchoredPosition(), (Engine::Vector2{0.0f, y}));
    }
    // The value 7 matches none of the locations above. The panel keeps the position from the last
    // case, while the text is still replaced.
    popup->UpdatePopupBeforeShowing(static_cast<FailLocation>(7), "Goat will eat the cabbage.");
    EXPECT_EQ(popup->bgTransform->anchoredPosition(), (Engine::Vector2{0.0f, -40.0f}))
        << "an unknown location leaves the panel";
    EXPECT_EQ(popup->descText->text(), "Goat will eat the cabbage.");
}

TEST_F(FailPopupTest, UndoAndResetBecomeRequests) {
    popup->Show(false);
    // Both taps follow the showing directly, without a wait for an animation, and the undo must
    // not block the reset after it.
    popup->OnUndoClicked();
    popup->OnResetClicked();
    EXPECT_EQ(requests->undos, 1);
    // The location tells the listener who asked: this popup sends FromFailPopup, while the replay
    // button of the success popup sends Other.
    EXPECT_EQ(requests->resets, std::vector<ResetCallLocation>{ResetCallLocation::FromFailPopup});
}

class SuccessPopupTest : public UIFixture {
protected:
    Engine::Ref<UISuccessPopup> popup;
    Engine::Ref<Requests> requests;
    void SetUp() override {
        UIFixture::SetUp();
        Build([this](Engine::Scene& scene) {
            auto* p = Box(scene, "UISuccessPopup", nullptr, {1080, 1920})
                          ->gameObject()
                          ->AddComponent<UISuccessPopup>();
            p->txtTitle =
                Box(scene, "Title", p->transform())->gameObject()->AddComponent<Engine::Text>();
            p->txtMoveStatus = Box(scene, "MoveStatus", p->transform())
                                   ->gameObject()
                                   ->AddComponent<Engine::Text>();
            // Two different sprites are needed because the tests recognise a lit star by comparing
            // its sprite with starLit.
            p->starLit = Engine::Sprite::Create("star", 10, 10);
            p->starUnlit = Engine::Sprite::Create("star_empty", 10, 10);
            for (int i = 0; i < 3; ++i) {
                p->stars.emplace_back(Box(scene, "Star", p->transform())
                                          ->gameObject()
                                          ->AddComponent<Engine::Image>());
            }
            p->nextButton = Box(scene, "NextButton", p->transform())
                                ->gameObject()
                                ->AddComponent<Engine::Button>();
            // The popup starts hidden, so the tests open it through Show and run its whole
            // opening.
            p->gameObject()->SetActive(false);
            popup = p;
            requests = scene.CreateGameObject("Requests")->AddComponent<Requests>();
        });
    }
};

TEST_F(SuccessPopupTest, TheTitleAndStarsFollowTheMovesOverTheOptimum) {
    struct Case {
        int moves;
        const char* title;
        int stars;
    };
    // The optimum is 7 in every case. At or below it gives three stars, 8 to 11 gives two, and 12
    // or more gives one. The pairs 7 and 8, and 11 and 12, pin the boundaries, 5 shows that
    // beating the optimum is not an error, and 40 that one star is the least.
    const Case cases[] = {{7, "AWESOME !!!", 3}, {5, "AWESOME !!!", 3},  {8, "GREAT !!!", 2},
                          {11, "GREAT !!!", 2},  {12, "VICTORY !!!", 1}, {40, "VICTORY !!!", 1}};
    for (const Case& c : cases) {
        // The same popup is shown again without hiding it in between. As the cases go from three
        // stars down to one, a showing that failed to put stars out would be counted too high.
        popup->Show(2, c.moves, 7);
        EXPECT_EQ(popup->txtTitle->text(), c.title) << c.moves << " moves";
        int lit = 0;
        for (const auto& star : popup->stars) {
            lit += star->sprite == popup->starLit ? 1 : 0;
        }
        EXPECT_EQ(lit, c.stars) << c.moves << " moves";
    }
}

TEST_F(SuccessPopupTest, TheMoveReportIsTwoColouredLines) {
    popup->Show(2, 9, 7);
    // text() returns the string with its colour tags, red for the player's moves and blue for the
    // best, while plainText() returns what remains once the tags are removed. The line break
    // belongs to both.
    EXPECT_EQ(popup->txtMoveStatus->text(),
              "Your move: <color=\"#ff0000\">9</color>\nBest move: <color=\"#0000ff\">7</color>");
    EXPECT_EQ(popup->txtMoveStatus->plainText(), "Your move: 9\nBest move: 7");
}

TEST_F(SuccessPopupTest, NextShowsOnlyWithANextLevelAndIsIgnoredWithout) {
    // A next level id of 0 means there is none.
    popup->Show(0, 7, 7);
    EXPECT_FALSE(popup->nextButton->gameObject()->activeSelf());
    // The handler is called directly although its button is hidden, so it has to refuse by itself
    // and must not leave the popup busy.
    popup->OnNextBtnClicked();
    EXPECT_FALSE(popup->IsProcessing()) << "no next level: the tap does nothing";
    popup->Show(2, 7, 7);
    EXPECT_TRUE(popup->nextButton->gameObject()->activeSelf());
    // Showing the popup picks no destination, and the ignored tap before left none behind.
    EXPECT_EQ(popup->GetNavigation(), Navigation::NoWhere);
}

TEST_F(SuccessPopupTest, ASecondReplayTapWaitsForTheNextShowing) {
    popup->Show(2, 7, 7);
    // Lets the pop-in finish. The popup is busy until then and would ignore the first tap as well.
    Wait(0.5f);
    popup->OnReplayBtnClicked();
    popup->OnReplayBtnClicked();
    popup->OnNextBtnClicked();
    // Three taps give one request: the first replay makes the popup busy, so both the second
    // replay and the tap on next are dropped.
    EXPECT_EQ(requests->resets, std::vector<ResetCallLocation>{ResetCallLocation::Other});
    EXPECT_TRUE(popup->IsProcessing());
    // Raising the request does not end the busy state. Hiding and showing again does, once the new
    // pop-in is over.
    popup->Hide();
    popup->Show(2, 7, 7);
    EXPECT_TRUE(popup->IsProcessing()) << "busy until the pop-in ends";
    Wait(0.5f);
    popup->OnReplayBtnClicked();
    EXPECT_EQ(requests->resets.size(), 2u);
}

class SuccessAfterInterstitialTest : public SuccessPopupTest {
protected:
    FlowTest::FakeAdManager* ads = nullptr;
    // The advert service and the interstitial setting are put in place before the base SetUp, so
    // that the scene is built with them already there.
    void SetUp() override {
        auto fake = std::make_unique<FlowTest::FakeAdManager>();
        fake->interstitialReady = true;
        // The plain pointer is taken before the fake is moved into the factory, which owns it from
        // then on. It must not be used after TearDown installs null.
        ads = fake.get();
        Ads::AdManagerFactory::Install(std::move(fake));
        interstitialsFrom = 0;
        SuccessPopupTest::SetUp();
    }
    void TearDown() override {
        Ads::AdManagerFactory::Install(nullptr);
        SuccessPopupTest::TearDown();
    }
};

TEST_F(SuccessAfterInterstitialTest, ReplayWaitsASecondAfterTheInterstitialAndShowsOnlyOne) {
    popup->Show(2, 7, 7);
    Wait(0.5f);
    popup->OnReplayBtnClicked();
    EXPECT_EQ(ads->interstitialShows, 1);
    // The destination is stored at the tap, while the reset itself is raised later.
    EXPECT_EQ(popup->GetNavigation(), Navigation::ResetLevel);
    // The two waits bracket the delay of one second: nothing has been raised at 0.875 s, and at
    // 0.875 + 0.25 = 1.125 s exactly one reset has.
    Wait(0.875f);
    EXPECT_TRUE(requests->resets.empty()) << "the level waits for the advert";
    Wait(0.25f);
    EXPECT_EQ(requests->resets, std::vector<ResetCallLocation>{ResetCallLocation::Other});

    // Still busy: a tap on next neither navigates nor starts another advert.
    popup->OnNextBtnClicked();
    EXPECT_EQ(ads->interstitialShows, 1);
}

class SkipPopupTest : public UIFixture {
protected:
    Engine::Ref<UISkipPopup> popup;

    // Each test builds its own scene instead of using SetUp, because the number of keys has to be
    // known when it is built. The tests count against a skip price of 5.
    void BuildWithKeys(int keys) {
        Build(
            [this](Engine::Scene& scene) {
                auto* p = Box(scene, "UISkipPopup", nullptr, {1080, 1920})
                              ->gameObject()
                              ->AddComponent<UISkipPopup>();
                p->description = Box(scene, "Description", p->transform())
                                     ->gameObject()
                                     ->AddComponent<Engine::Text>();
                p->cost =
                    Box(scene, "Cost", p->transform())->gameObject()->AddComponent<Engine::Text>();
                p->skipButton = Box(scene, "SkipButton", p->transform())->gameObject();
                p->buyMoreKey = Box(scene, "BuyMoreKey", p->transform())->gameObject();
                p->gameObject()->SetActive(false);
                popup = p;
            },
            keys, 5);
    }
};

TEST_F(SkipPopupTest, TheTextsAndTargetAreFilledOnce) {
    BuildWithKeys(5);
    popup->InitAndShow(2);
    EXPECT_EQ(popup->description->text(), "Skip the level will consume 5 keys, skip or not?");
    EXPECT_EQ(popup->cost->text(), "- 5");
    popup->Hide();
    // The first call fixes the level for good: hiding the popup and passing 9 still leaves 2 as
    // the target, so one popup cannot be reused for another level.
    popup->InitAndShow(9);
    EXPECT_EQ(popup->NextLevelId(), 2);
}

TEST_F(SkipPopupTest, ExactlyThePriceSkipsAndLeavesNoKeys) {
    BuildWithKeys(5);
    popup->InitAndShow(2);
    EXPECT_TRUE(popup->skipButton->activeSelf());
    EXPECT_FALSE(popup->buyMoreKey->activeSelf());
    // The tap must come after the opening animation, since a popup that is still busy takes no
    // keys.
    Wait(0.5f);
    popup->OnSkipClicked();
    // Having exactly the price is enough: 5 - 5 = 0. A strict comparison would refuse this
    // purchase.
    EXPECT_EQ(gm->GetKeyNum(), 0);
    EXPECT_TRUE(popup->IsProcessing());
    popup->OnSkipClicked();
    EXPECT_EQ(gm->GetKeyNum(), 0) << "nothing more is taken while busy";
}

TEST_F(SkipPopupTest, OneKeyShortTakesNothingAndOffersTheAdvert) {
    BuildWithKeys(4);
    popup->InitAndShow(2);
    EXPECT_FALSE(popup->skipButton->activeSelf());
    EXPECT_TRUE(popup->buyMoreKey->activeSelf());
    Wait(0.5f);
    // The skip button is hidden, but its handler is called anyway. It must check the keys itself,
    // and a refused tap must leave the popup free for the advert.
    popup->OnSkipClicked();
    EXPECT_EQ(gm->GetKeyNum(), 4);
    EXPECT_FALSE(popup->IsProcessing());

    // An advert's keys turn the offer into the skip button at once.
    gm->UpdateKeyNum(2);
    // Sets by hand the busy state of a running advert, which the update after the reward has to
    // clear.
    popup->SetIsProcessing(true);
    popup->UpdateAfterRewardedAds();
    EXPECT_FALSE(popup->IsProcessing());
    EXPECT_TRUE(popup->skipButton->activeSelf());
    EXPECT_FALSE(popup->buyMoreKey->activeSelf());
}

TEST_F(SkipPopupTest, WithoutANextLevelNoKeysAreTaken) {
    // Nine keys are more than the price, so the missing next level is the one thing that can stop
    // the purchase.
    BuildWithKeys(9);
    popup->InitAndShow(0);
    Wait(0.5f);
    popup->OnSkipClicked();
    EXPECT_EQ(gm->GetKeyNum(), 9);
}

class BubbleTest : public UIFixture {};

TEST_F(BubbleTest, AnEmptyTextShowsThePictureAndLeavesTheTextAlone) {
    Engine::Ref<BubbleTop> bubble;
    Build([&bubble](Engine::Scene& scene) {
        auto* b = Box(scene, "Bubble")->gameObject()->AddComponent<BubbleTop>();
        b->rectTrans = b->GetComponent<Engine::RectTransform>();
        b->objectImage = Box(scene, "Image", b->transform())->gameObject();
        b->objectText = Box(scene, "Text", b->transform())->gameObject();
        b->textValue = b->objectText->AddComponent<Engine::Text>();
        // A recognisable text is set first, so the test can tell "left alone" from "overwritten
        // with nothing".
        b->textValue->SetText("authored");
        // Picture and text both start hidden, so whichever is active afterwards was chosen by
        // Show.
        b->objectImage->SetActive(false);
        b->objectText->SetActive(false);
        bubble = b;
    });
    bubble->Show("");
    EXPECT_TRUE(bubble->objectImage->activeSelf());
    EXPECT_FALSE(bubble->objectText->activeSelf());
    EXPECT_EQ(bubble->textValue->text(), "authored");
    EXPECT_EQ(bubble->rectTrans->anchoredPosition(), (Engine::Vector2{0.0f, 65.0f}));
    // The bubble is shown again without being hidden, so a text can follow a picture directly.
    bubble->Show("Hi!");
    EXPECT_TRUE(bubble->objectText->activeSelf());
    EXPECT_EQ(bubble->textValue->text(), "Hi!");
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
