// The rewarded-hint offer's bookkeeping, kept for the whole run of the game.
#pragma once

namespace Orlek::Tessaly {

/// Static record of the current offer and the per-level counters; never stored.
class SuggestRewardedData {
public:
    SuggestRewardedData() = delete;

    /// The next rewarded advert pays the offer's keys.
    static bool AvaiableEarn();
    /// The offer panel is out.
    static bool IsShowing();
    /// Keys offered by the current offer, 1 or 2.
    static int KeyNum();
    /// Offers shown since the level started.
    static int Showed();
    /// The player took an offer since the level started.
    static bool Clicked();

    /// Clears the per-level counters.
    static void OnStartLevel();
    /// A new offer: draws 1 or 2 keys, marks it showing and counts it.
    static void InitToShow();
    /// The player took the offer.
    static void OnClicked();
    /// The boosted reward was paid or given up.
    static void OnReset();
    /// The panel slid out.
    static void OnHide();
};

}  // namespace Orlek::Tessaly
