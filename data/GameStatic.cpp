// The flags live in this file only, so nothing but GameStatic's operations can change them.
#include "data/GameStatic.h"

namespace Orlek::Tessaly {
namespace {
bool isUnlockedAll = false;
bool hasShowedDailyReward = false;
}  // namespace

bool GameStatic::IsUnlockedAll() {
    return isUnlockedAll;
}
bool GameStatic::HasShowedDailyReward() {
    return hasShowedDailyReward;
}
void GameStatic::EnableUnlockAll() {
    isUnlockedAll = true;
}
void GameStatic::OnShowedDailyReward() {
    hasShowedDailyReward = true;
}
void GameStatic::ResetForTests() {
    isUnlockedAll = false;
    hasShowedDailyReward = false;
}

}  // namespace Orlek::Tessaly
