// The rewarded-advert prompts: the shared helper with its busy flag and outcomes, the
// watch-advert button's two looks, and the suggestion panel's slide and countdown bar.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/GameSettingSO.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/SuggestRewardedData.h"
#include "play/TimeManager.h"
#include "services/ads/AdManagerFactory.h"
#include "tests/support/FakeAdManager.h"
#include "tests/support/UITestScene.h"
#include "ui/UINoAdsPopup.h"
#include "ui/UIShowAdsGetHint.h"
#include "ui/UISuggestRewardedPopup.h"
#include "ui/UIViewAdsButton.h"

namespace Orlek::Tessaly::UITest {
namespace {

/// An advert service whose outcomes the test raises.
struct ScriptedAds final : FlowTest::FakeAdManager {
    // Counts requests, including those that are refused because no advert is ready, so zero means
    // that the service was not even asked.
    int rewardedShows = 0;
    bool ShowAdForKeys() override {
        ++rewardedShows;
        return rewardedReady;
    }
    // Showing an advert and ending it are separate steps here: the show call returns at once, and
    // the test decides when and how the advert ends by raising one of these events.
    void Reward() {
        OnRewardedAdsGetKeys(Ads::AdPlacement(std::string(REWARDED_FOR_KEYS), "k", 1));
    }
    void Fail() { OnRewardedAdShowFailed(Ads::AdEventArgs::Empty()); }
    void Dismiss() { OnRewardedAdDismissed(Ads::AdEventArgs::Empty()); }
    void Ready() { OnRewardedAdReady(Ads::AdEventArgs::Empty()); }
};

// Adds nothing to the base popup, whose busy flag is all that the helper tests need.
struct TestPopup : UIPopupBase {};

class RewardedPromptTest : public UIFixture {
protected:
    ScriptedAds* ads = nullptr;
    Engine::Ref<UIShowAdsGetHint> helper;
    Engine::Ref<TestPopup> popup;
    Engine::Ref<UIViewAdsButton> button;
    Engine::Ref<UINoAdsPopup> notice;
    Engine::Ref<UISuggestRewardedPopup> panel;
    Engine::Ref<TimeManager> timer;

    void SetUp() override {
        UIFixture::SetUp();
        auto scripted = std::make_unique<ScriptedAds>();
        // The factory takes ownership below, so this pointer is for scripting the service and is
        // valid until TearDown.
        ads = scripted.get();
        Ads::AdManagerFactory::Install(std::move(scripted));
        // The suggestion data is static and keeps its state between tests, so it is put into a
        // known state before the scene is built and cleared again in TearDown.
        SuggestRewardedData::OnStartLevel();
        SuggestRewardedData::OnReset();
        Build(
            [this](Engine::Scene& scene) {
                helper = scene.CreateGameObject("Helper")->AddComponent<UIShowAdsGetHint>();
                popup = Box(scene, "Popup")->gameObject()->AddComponent<TestPopup>();
                auto* b = Box(scene, "ViewAdsButton", popup->transform())
                              ->gameObject()
                              ->AddComponent<UIViewAdsButton>();
                b->imageBut = b->gameObject()->AddComponent<Engine::Image>();
                b->spriteHasAds = Engine::Sprite::Create("has", 4, 4);
                b->spriteNoAds = Engine::Sprite::Create("none", 4, 4);
                b->panelHasAds = Box(scene, "Label", b->transform())->gameObject();
                b->panelNoAds = Box(scene, "NoAdsLabel", b->transform())->gameObject();
                button = b;
                auto* n = Box(scene, "UINoAdsPopup")->gameObject()->AddComponent<UINoAdsPopup>();
                n->imageBg = n->gameObject()->AddComponent<Engine::Image>();
                n->gameObject()->SetActive(false);
                notice = n;
                // The helper is not given the notice directly, so the game manager is the link
                // through which it can be shown.
                gm->noAdsPopup = n;
                timer = scene.CreateGameObject("Timer")->AddComponent<TimeManager>();
                auto* p = Box(scene, "UISuggestRewardedPopup")
                              ->gameObject()
                              ->AddComponent<UISuggestRewardedPopup>();
                p->rectTransform = p->gameObject()->GetComponent<Engine::RectTransform>();
                // The panel starts at its hidden x of 1300. The y of 80 is there to show that the
                // slide moves x alone.
                p->rectTransform->SetAnchoredPosition({1300.0f, 80.0f});
                p->txtNumOfHint = Box(scene, "KeyNum", p->transform())
                                      ->gameObject()
                                      ->AddComponent<Engine::Text>();
                p->imgProgessBar =
                    Box(scene, "Fill", p->transform())->gameObject()->AddComponent<Engine::Image>();
                p->positionXShow = 880.0f;
                p->positionXHide = 1300.0f;
                p->uiShowAdsGetHint = helper.Get();
                p->timeManager = timer.Get();
                panel = p;
            },
            3);
        // Linked after the build, because the popup and the button are created in it.
        helper->InitPopup(popup.Get(), button.Get());
    }
    void TearDown() override {
        Ads::AdManagerFactory::Install(nullptr);
        SuggestRewardedData::OnReset();
        SuggestRewardedData::OnHide();
        UIFixture::TearDown();
    }
    // The look counts as complete when the sprite and both labels agree, so a false result means
    // that at least one of them differs.
    bool HasAdsLook() const {
        return button->imageBut->sprite == button->spriteHasAds &&
               button->panelHasAds->activeSelf() && !button->panelNoAds->activeSelf();
    }
};

TEST_F(RewardedPromptTest, EveryOutcomeOfAShownAdvertReleasesThePopup) {
    struct Case {
        const char* outcome;
        std::function<void()> raise;
        int keys;
        bool notice;
    };
    // Each case begins with 3 keys. The reward adds one, a failed show adds none but brings up the
    // notice, and a dismissed advert adds none and stays quiet.
    const Case cases[] = {{"reward", [this] { ads->Reward(); }, 4, false},
                          {"show failed", [this] { ads->Fail(); }, 3, true},
                          {"dismissed", [this] { ads->Dismiss(); }, 3, false}};
    ads->rewardedReady = true;
    for (const auto& c : cases) {
        // The argument is a change, so this returns the count to 3 after any case: following the
        // reward it is 3 - 4 = -1.
        gm->UpdateKeyNum(3 - gm->GetKeyNum());
        // Hidden again for each case, or the notice from the failed show would still be visible in
        // the dismissed one.
        notice->gameObject()->SetActive(false);
        // The counter runs on through the loop, so each case compares with its own starting value:
        // two taps, one more show.
        const int shows = ads->rewardedShows;
        helper->OnViewAdsClicked();
        EXPECT_TRUE(popup->IsProcessing()) << c.outcome;
        helper->OnViewAdsClicked();
        EXPECT_EQ(ads->rewardedShows, shows + 1) << "a second tap while it runs is ignored";
        c.raise();
        EXPECT_FALSE(popup->IsProcessing()) << c.outcome;
        EXPECT_EQ(gm->GetKeyNum(), c.keys) << c.outcome;
        EXPECT_EQ(notice->gameObject()->activeSelf(), c.notice) << c.outcome;
    }
}

TEST_F(RewardedPromptTest, WithoutAnAdvertATapShowsTheNoticeAndTheNoAdvertLook) {
    ads->rewardedReady = false;
    helper->OnViewAdsClicked();
    EXPECT_FALSE(popup->IsProcessing());
    EXPECT_EQ(ads->rewardedShows, 0);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_FALSE(HasAdsLook());
    // Just past the 2.7 seconds the notice stays up.
    Wait(2.75f);
    EXPECT_FALSE(notice->gameObject()->activeSelf()) << "2.7 s on screen";

    // Offline, a ready advert is not offered either.
    ads->rewardedReady = true;
    // The advert is ready now, so the missing network is the one reason left for not showing it.
    runtime.device().SetNetworkReachable(false);
    helper->OnViewAdsClicked();
    EXPECT_EQ(ads->rewardedShows, 0);
}

TEST_F(RewardedPromptTest, TheButtonTakesItsAdvertLookOnReadyAndWithinASecond) {
    button->Init(false);
    ads->rewardedReady = true;
    // No time passes between the event and the check, so the new look must come from the event and
    // not from the repeated check.
    ads->Ready();
    EXPECT_TRUE(HasAdsLook()) << "at once on RewardedAdReady";
    // The advert goes away without an event, so the repeated check alone can notice it. The wait
    // is slightly over a second to include one such check.
    ads->rewardedReady = false;
    Wait(1.125f);
    EXPECT_FALSE(HasAdsLook()) << "re-checked about once a second";
}

TEST_F(RewardedPromptTest, TheSuggestionPaysItsOwnKeysAndAPopupAdvertClearsItFirst) {
    ads->rewardedReady = true;
    panel->Init();
    SuggestRewardedData::OnStartLevel();
    panel->OnShow();
    // The amount is read from the data, not written as a number, so the later totals hold for
    // whatever was offered.
    const int offered = SuggestRewardedData::KeyNum();
    EXPECT_EQ(panel->txtNumOfHint->text(), "+" + std::to_string(offered));
    EXPECT_EQ(panel->imgProgessBar->fillAmount(), 1.0f);
    // Gives the slide time to finish. The same wait follows the reward, when the panel goes back
    // to x 1300.
    Wait(0.5f);
    EXPECT_EQ(panel->rectTransform->anchoredPosition(), (Engine::Vector2{880.0f, 80.0f}));
    panel->OnButtonClicked();
    EXPECT_TRUE(panel->IsProcessing());
    ads->Reward();
    EXPECT_EQ(gm->GetKeyNum(), 3 + offered);
    // The offer is used up with the payment, so it cannot raise the next reward as well.
    EXPECT_FALSE(SuggestRewardedData::AvaiableEarn());
    EXPECT_FALSE(panel->IsProcessing());
    Wait(0.5f);
    EXPECT_EQ(panel->rectTransform->anchoredPosition(), (Engine::Vector2{1300.0f, 80.0f}));

    // A pending boosted reward is given up when an advert starts from a popup.
    SuggestRewardedData::InitToShow();
    // Leaves a boosted reward waiting, as if the suggestion had been tapped but not yet paid.
    SuggestRewardedData::OnClicked();
    // The helper is linked to the popup without a watch button, so it has to work with a null one.
    helper->InitPopup(popup.Get(), nullptr);
    helper->OnViewAdsClicked();
    EXPECT_FALSE(SuggestRewardedData::AvaiableEarn());
    ads->Reward();
    // One key is added and not the boosted amount, so the pending offer must be cleared before the
    // reward arrives.
    EXPECT_EQ(gm->GetKeyNum(), 3 + offered + 1) << "the normal reward";
}

TEST_F(RewardedPromptTest, PublisherAndResetModesGrantTheKeysWithoutAnAdvert) {
    for (const RunningMode mode : {RunningMode::Publisher, RunningMode::Reset}) {
        GameSettingFields f;
        f.runningMode = mode;
        f.rewardedKeyNum = 2;
        // The settings are replaced before the tap, so the helper meets the new mode and its grant
        // of 2 keys.
        gm->gameSettings = std::make_shared<GameSettingSO>(f);
        // An advert is ready, so skipping it can be put down to the mode.
        ads->rewardedReady = true;
        // Read again for each mode because the keys add up: 3 to 5 in the first pass and 5 to 7 in
        // the second.
        const int before = gm->GetKeyNum();
        helper->OnViewAdsClicked();
        EXPECT_EQ(gm->GetKeyNum(), before + 2);
        EXPECT_FALSE(popup->IsProcessing());
        EXPECT_EQ(ads->rewardedShows, 0);
    }
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
