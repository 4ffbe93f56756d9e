// The tips popup: which panel shows for the level's purchases, buying and starting the demo, and
// spending keys that an advert granted on what the popup was offering.
#include <gtest/gtest.h>

#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "play/PlayEvents.h"
#include "tests/support/UITestScene.h"
#include "ui/UITipsPopup.h"

namespace Orlek::Tessaly::UITest {
namespace {

// Runs the tips popup against a real level record and key count. Each test calls Make with its own
// number of keys, sets the level's purchases, shows the popup for that level and then taps or
// reports an advert. The results are read from three places: the active panels, the keys and
// purchases in the data, and two counters that a listener in the scene raises for demo starts and
// tips clicks. Make has to come first, since the popup does not exist before it.
class TipsPopupTest : public UIFixture {
protected:
    Engine::Ref<UITipsPopup> popup;
    int demoStarts = 0;
    int tipsClicks = 0;

    /// The popup with its four panels, for a player with `keys` keys (the demo costs 3).
    void Make(int keys) {
        Build(
            [this](Engine::Scene& scene) {
                auto* p = Box(scene, "UITipsPopup", nullptr, {1080, 1920})
                              ->gameObject()
                              ->AddComponent<UITipsPopup>();
                auto* content = Box(scene, "TipsContent", p->transform())->gameObject();
                p->tipsContent = content;
                p->buyMoreKey = Box(scene, "BuyMoreKey", p->transform())->gameObject();
                p->demoButton = Box(scene, "BuyDemoButton", content->transform())->gameObject();
                p->demoBoughtBtn = Box(scene, "PlayDemoButton", content->transform())->gameObject();
                p->gameObject()->SetActive(false);
                popup = p;
                // EventCounter is declared further down, which works because member function
                // bodies are compiled as if the class were complete.
                auto* events = scene.CreateGameObject("Events")->AddComponent<EventCounter>();
                // The pointers are set after the component has been enabled. That is early enough,
                // as enabling just registers the handlers and they follow the pointers when an
                // event arrives.
                events->starts = &demoStarts;
                events->clicks = &tipsClicks;
            },
            keys);
    }

    struct EventCounter : Engine::Component {
        int* starts = nullptr;
        int* clicks = nullptr;
        void OnEnable() override {
            using Core::Event::EventManager;
            EventManager::GetEventObject<StartDemoModeEvent>()->AddListener(this,
                                                                            &EventCounter::OnStart);
            EventManager::GetEventObject<OnTipsClickedEvent>()->AddListener(this,
                                                                            &EventCounter::OnClick);
        }
        void OnStart() { ++*starts; }
        void OnClick() { ++*clicks; }
    };

    LevelData1SO& Level() { return *levels->FindLevelData(1); }
    bool Active(const Engine::Ref<Engine::GameObject>& o) const { return o->activeSelf(); }
};

TEST_F(TipsPopupTest, PanelsFollowThePurchases) {
    Make(5);
    // Five keys would pay for the demo, yet the offer is shown, because the panel depends on the
    // hint being bought and not on the keys.
    popup->ShowWithData(levels->ListLevelData()[0]);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_FALSE(Active(popup->tipsContent));
    EXPECT_TRUE(Active(popup->buyMoreKey)) << "no hint yet: the advert offer";

    Level().BuyHint();
    // The purchase is made on the level record behind the popup's back, so the panels have to be
    // refreshed by hand.
    popup->UpdateUiDisplay();
    EXPECT_TRUE(Active(popup->tipsContent));
    EXPECT_FALSE(Active(popup->buyMoreKey));
    EXPECT_TRUE(Active(popup->demoButton));
    EXPECT_FALSE(Active(popup->demoBoughtBtn));

    Level().BuyDemo();
    popup->UpdateUiDisplay();
    EXPECT_FALSE(Active(popup->demoButton));
    EXPECT_TRUE(Active(popup->demoBoughtBtn));
}

TEST_F(TipsPopupTest, BuyingTheDemoChargesOnceAndStartsIt) {
    Make(4);
    Level().BuyHint();
    popup->ShowWithData(levels->ListLevelData()[0]);
    popup->OnDemoButtonClicked();
    // 4 - 3 = 1 key left.
    EXPECT_EQ(gm->GetKeyNum(), 1);
    EXPECT_TRUE(Level().HasBoughtDemo());
    EXPECT_EQ(demoStarts, 1);
    EXPECT_FALSE(popup->IsShowing());

    popup->ShowWithData(levels->ListLevelData()[0]);
    // One key is less than the price of 3, so this start also proves that an owned demo does not
    // check the keys.
    popup->OnDemoBoughtBtnClicked();
    EXPECT_EQ(gm->GetKeyNum(), 1) << "a bought demo is never charged again";
    EXPECT_EQ(demoStarts, 2);
}

TEST_F(TipsPopupTest, TooFewKeysForTheDemoSwitchToTheAdvertOfferAndTheAdvertsKeysBuyIt) {
    Make(2);
    Level().BuyHint();
    popup->ShowWithData(levels->ListLevelData()[0]);
    popup->OnDemoButtonClicked();
    // Two keys are one short of the price. The tap charges nothing, records no purchase and
    // changes the panel instead.
    EXPECT_EQ(gm->GetKeyNum(), 2);
    EXPECT_FALSE(Level().HasBoughtDemo());
    EXPECT_EQ(demoStarts, 0);
    EXPECT_TRUE(Active(popup->buyMoreKey));
    EXPECT_FALSE(Active(popup->tipsContent));

    // An advert granted keys: the controller is asked to refresh at once, the demo bought and
    // started half a second later.
    gm->UpdateKeyNum(1);
    popup->UpdateAfterRewardedAds();
    EXPECT_EQ(tipsClicks, 1);
    EXPECT_EQ(demoStarts, 0);
    Wait(0.5f);
    EXPECT_EQ(gm->GetKeyNum(), 0);
    EXPECT_TRUE(Level().HasBoughtDemo());
    EXPECT_EQ(demoStarts, 1);
}

TEST_F(TipsPopupTest, AfterAnAdvertWithoutTheHintOnlyTheControllerIsAsked) {
    Make(0);
    popup->ShowWithData(levels->ListLevelData()[0]);
    popup->UpdateAfterRewardedAds();
    // Waits well past the half second after which a demo would be bought, to show that nothing is
    // pending when the hint is missing.
    Wait(1.0f);
    EXPECT_EQ(tipsClicks, 1);
    EXPECT_EQ(demoStarts, 0);
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
