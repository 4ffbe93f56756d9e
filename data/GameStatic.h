// Process-wide flags that last until the process ends and are never stored.
#pragma once

namespace Orlek::Tessaly {

/// Unlock-all and daily-reward-shown flags; both false at process start (main thread only).
class GameStatic {
public:
    /// Every level is shown as if unlocked; stored statuses are untouched.
    static bool IsUnlockedAll();
    /// The daily-reward popup has been opened once in this run.
    static bool HasShowedDailyReward();
    /// Sets IsUnlockedAll; idempotent.
    static void EnableUnlockAll();
    /// Sets HasShowedDailyReward.
    static void OnShowedDailyReward();
    /// Clears both flags, as at process start; for tests that run many games in one process.
    static void ResetForTests();
};

}  // namespace Orlek::Tessaly
