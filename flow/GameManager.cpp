// Game manager: the level and key bookkeeping the level controller relies on.
#include "flow/GameManager.h"

#include "data/GameSettingSO.h"
#include "data/LevelData1SO.h"
#include "data/LevelDataMainSO.h"
#include "data/UserDataSO.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "ui/UILevelsPopup.h"

namespace Orlek::Tessaly {

namespace {
Engine::Ref<GameManager>& Cached() {
    static Engine::Ref<GameManager> instance;
    return instance;
}
}  // namespace

GameManager* GameManager::Instance() {
    auto& cached = Cached();
    if (!cached) {
        cached = Engine::FindObjectOfType<GameManager>();
    }
    if (!cached) {
        if (const auto* source = Engine::Resources::Load("GameManager")) {
            if (Engine::GameObject* made = Engine::Instantiate(*source)) {
                cached = made->GetComponent<GameManager>();
            }
        }
    }
    return cached.Get();
}

float GameManager::GetWinTime() const {
    return gameSettings ? gameSettings->WinTime() : 0.0f;
}

int GameManager::GetKeyNum() const {
    return userData ? userData->GetKeyValue() : 0;
}

void GameManager::UpdateKeyNum(int delta) {
    if (userData) {
        userData->UpdateKeyValue(delta);
    }
}

bool GameManager::TryBuyHint(LevelData1SO& levelData1) {
    if (!gameSettings || GetKeyNum() < gameSettings->HintCost()) {
        return false;
    }
    UpdateKeyNum(-gameSettings->HintCost());
    levelData1.BuyHint();
    return true;
}

void GameManager::UpdateCurrentLevel(int levelId) {
    if (userData) {
        userData->SetCurrentLevelId(levelId);
    }
}

void GameManager::HandleFinishLevel(int /*levelId*/) {}

void GameManager::UnlockNextLevel(int nextLevelId) {
    if (!levelDataMain || nextLevelId <= 0) {
        return;
    }
    LevelData1SO* next = levelDataMain->FindLevelData(nextLevelId);
    if (next != nullptr && next->GetLevelStatus() == LevelStatus::Locked) {
        next->UpdateLevelStatus(LevelStatus::Undone);
        next->SaveData();
    }
}

void GameManager::ResetLevelsPopup() {
    if (levelsPopup) {
        levelsPopup->ResetData();
    }
}

}  // namespace Orlek::Tessaly
