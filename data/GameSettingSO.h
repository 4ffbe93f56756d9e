// The one authored record of global tuning values, shared read-only by everything that needs it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/Enums.h"

namespace Orlek::Tessaly {

/// The authored settings values in declaration order, with the defaults of a new record.
struct GameSettingFields {
    RunningMode runningMode = RunningMode::Reset;
    /// Appended to "userData_" to form the player record's key.
    std::string dataVersion{};
    /// The boat moves at boatSpeed x 150 scene units per second.
    float boatSpeed = 0.0f;
    int32_t hintCost = 0;
    int32_t demoCost = 0;
    int32_t skipCost = 0;
    /// Scale on the destination (far) bank.
    float minScale = 0.0f;
    /// Scale on the original (near) bank.
    float maxScale = 0.0f;
    /// Seconds from a winning arrival to the success popup.
    float winTime = 0.0f;
    int32_t tutorialLevel = 0;
    int32_t initialKeyNum = 0;
    int32_t initialKeyPublisher = 0;
    std::string gameSceneName{};
    // Ads
    int32_t bannerAdsLevel = 0;
    int32_t timeStartShowInters = 30;
    int32_t timeStepShowInters = 30;
    int32_t rewardedKeyNum = 1;
    // Suggest
    float suggestHintInterval = 0.0f;
    float suggestRewardedHintTimeCountdown = 10.0f;
    int32_t suggestRewardedHintNumForEachLevel = 1;
    float suggestRewardedHintRatioForNextShow = 2.0f;
    int32_t suggestRewardedHintForNumOfFailPopup = 3;
    float suggestRewardedHintForMoveTimes = 2.0f;
    float suggestRewardedHintAfterTime = 60.0f;
    // Deployment: the ad mediation key and the three advert units; empty runs without adverts.
    std::string mediationSdkKey{};
    std::string interstitialAdUnitId{};
    std::string rewardedAdUnitId{};
    std::string bannerAdUnitId{};
};

/// The game settings; nothing writes a setting at run time.
class GameSettingSO {
public:
    GameSettingSO() = default;
    explicit GameSettingSO(GameSettingFields fields) : f_(std::move(fields)) {}

    /// Build mode: Reset, Development, Publisher or Production.
    Tessaly::RunningMode RunningMode() const { return f_.runningMode; }
    /// Suffix of the player record's storage key.
    const std::string& DataVersion() const { return f_.dataVersion; }
    /// Speed factor of the boat (x 150 scene units per second).
    float BoatSpeed() const { return f_.boatSpeed; }
    /// Keys spent on a written hint.
    int32_t HintCost() const { return f_.hintCost; }
    /// Keys spent on a demo.
    int32_t DemoCost() const { return f_.demoCost; }
    /// Keys spent on skipping a level.
    int32_t SkipCost() const { return f_.skipCost; }
    /// Scale on the destination bank.
    float MinScale() const { return f_.minScale; }
    /// Scale on the original bank.
    float MaxScale() const { return f_.maxScale; }
    /// Seconds from a winning arrival to the success popup.
    float WinTime() const { return f_.winTime; }
    /// Level id from which finishing a level finishes the tutorial; 0 or less: always finished.
    int32_t TutorialLevel() const { return f_.tutorialLevel; }
    /// Keys of a new player record.
    int32_t InitialKeyNum() const { return f_.initialKeyNum; }
    /// Keys of a new player record in Publisher mode.
    int32_t InitialKeyPublisher() const { return f_.initialKeyPublisher; }
    /// Name of the single game scene.
    const std::string& GameSceneName() const { return f_.gameSceneName; }
    /// Level id from which finishing a level switches banners on; 0 or less: from the start.
    int32_t BannerAdsLevel() const { return f_.bannerAdsLevel; }
    /// Seconds of run time before the first interstitial.
    int32_t TimeStartShowInters() const { return f_.timeStartShowInters; }
    /// Minimum seconds between interstitials.
    int32_t TimeStepShowInters() const { return f_.timeStepShowInters; }
    /// Keys for a watched rewarded advert.
    int32_t RewardedKeyNum() const { return f_.rewardedKeyNum; }
    /// Seconds of thinking before the hint button pulses.
    float SuggestHintInterval() const { return f_.suggestHintInterval; }
    /// Seconds the rewarded-hint offer counts down.
    float SuggestRewardedHintTimeCountdown() const { return f_.suggestRewardedHintTimeCountdown; }
    /// Showings of the rewarded-hint offer per level.
    int32_t SuggestRewardedHintNumForEachLevel() const {
        return f_.suggestRewardedHintNumForEachLevel;
    }
    /// Growth of the move and fail thresholds with each earlier showing.
    float SuggestRewardedHintRatioForNextShow() const {
        return f_.suggestRewardedHintRatioForNextShow;
    }
    /// Fail popups at which the offer is due; 0 or less: off.
    int32_t SuggestRewardedHintForNumOfFailPopup() const {
        return f_.suggestRewardedHintForNumOfFailPopup;
    }
    /// Moves, as a multiple of the optimum, at which the offer is due; 0 or less: off.
    float SuggestRewardedHintForMoveTimes() const { return f_.suggestRewardedHintForMoveTimes; }
    /// Seconds after which the offer is due; 0 or less: off.
    float SuggestRewardedHintAfterTime() const { return f_.suggestRewardedHintAfterTime; }
    /// The deployment's ad mediation key (86 characters); never logged or shown.
    const std::string& MediationSdkKey() const { return f_.mediationSdkKey; }
    /// The interstitial advert unit (16 lower-case hexadecimal digits).
    const std::string& InterstitialAdUnitId() const { return f_.interstitialAdUnitId; }
    /// The rewarded advert unit.
    const std::string& RewardedAdUnitId() const { return f_.rewardedAdUnitId; }
    /// The banner advert unit.
    const std::string& BannerAdUnitId() const { return f_.bannerAdUnitId; }

private:
    GameSettingFields f_{};
};

}  // namespace Orlek::Tessaly
