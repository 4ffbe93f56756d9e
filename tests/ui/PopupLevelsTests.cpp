// The level list stand-in: a tile per level, and only open levels can be chosen.
#include <gtest/gtest.h>

#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/UITestScene.h"
#include "ui/UILevelsPopup.h"

namespace Orlek::Tessaly::UITest {
namespace {

class LevelsPopupTest : public UIFixture {
protected:
    Engine::Ref<UILevelsPopup> popup;
    void SetUp() override {
        UIFixture::SetUp();
        Build([this](Engine::Scene& scene) {
            auto* p = Box(scene, "UILevelsPopup", nullptr, {1080, 1920})
                          ->gameObject()
                          ->AddComponent<UILevelsPopup>();
            p->listRoot = Box(scene, "Tiles", p->transform(), {760, 420});
            p->lockedTile = Engine::Sprite::Create("locked", 1, 1);
            p->openTile = Engine::Sprite::Create("open", 1, 1);
            p->doneTile = Engine::Sprite::Create("done", 1, 1);
            popup = p;
        });
    }
    Engine::GameObject* Tile(int id) const {
        return popup->listRoot->gameObject()->FindChild("Level" + std::to_string(id));
    }
};

TEST_F(LevelsPopupTest, TilesShowTheStatusesAndOnlyOpenLevelsCanBeChosen) {
    levels->FindLevelData(1)->UpdateLevelStatus(LevelStatus::Done);
    levels->FindLevelData(2)->UpdateLevelStatus(LevelStatus::Locked);
    gm->UpdateCurrentLevel(1);
    popup->InitData(levels);
    ASSERT_NE(Tile(1), nullptr);
    ASSERT_NE(Tile(2), nullptr);
    EXPECT_EQ(Tile(1)->GetComponent<Engine::Image>()->sprite, popup->doneTile);
    EXPECT_EQ(Tile(2)->GetComponent<Engine::Image>()->sprite, popup->lockedTile);
    Tile(2)->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(gm->IsChangingLevel()) << "a locked level cannot be chosen";

    // Unlocked, a rebuild shows it open, and choosing it starts the level change.
    levels->FindLevelData(2)->UpdateLevelStatus(LevelStatus::Undone);
    popup->ResetData();
    popup->InitData(levels);
    Step();  // the old tiles go at the end of the frame
    EXPECT_EQ(Tile(2)->GetComponent<Engine::Image>()->sprite, popup->openTile);
    Tile(2)->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(gm->IsChangingLevel());
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
