// The level list: an item per level in list order and a closing item last, the looks for each
// status, the current level, selection through the game manager, the locked notice, and the
// grid that scrolls by rows.
#include <gtest/gtest.h>

#include <string>

#include "data/GameStatic.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "tests/support/UITestScene.h"
#include "ui/UILevelItem.h"
#include "ui/UILevelsPopup.h"
#include "ui/UIScrollGrid.h"

namespace Orlek::Tessaly::UITest {
namespace {

// A level item with every part the popup fills.
void TestItem(Engine::GameObject& root) {
    Engine::Scene& scene = *root.scene();
    root.AddComponent<Engine::RectTransform>();
    auto* item = root.AddComponent<UILevelItem>();
    // Each part is a plain box under the given parent, returned as its object. Two of them are
    // named "Title", which does no harm because they sit under different parents and the tests
    // reach them through the item's fields.
    auto part = [&](const char* name, Engine::Transform* parent) {
        return Box(scene, name, parent)->gameObject();
    };
    Engine::GameObject* open = part("Unlocked", root.transform());
    Engine::GameObject* locked = part("Locked", root.transform());
    item->unlockedComponent = open;
    item->lockedComponent = locked;
    item->unlockedLvTitle = part("Title", open->transform())->AddComponent<Engine::Text>();
    item->lockedLvTitle = part("Title", locked->transform())->AddComponent<Engine::Text>();
    item->doneMark = part("Done", open->transform());
    item->undoneMark = part("Undone", open->transform());
    item->movesText = part("Moves", open->transform())->AddComponent<Engine::Text>();
    // The current mark hangs from the root, not from the unlocked branch like the done, undone and
    // moves parts, so switching between the two branches does not hide it.
    item->currentMark = part("Current", root.transform());
}

class LevelsPopupTest : public UIFixture {
protected:
    Engine::Ref<UILevelsPopup> popup;
    void SetUp() override {
        UIFixture::SetUp();
        // Unlock-all is static state that outlives a test, so it is cleared here and again in
        // TearDown. Otherwise the test that enables it would open the locked level in whichever
        // test runs next.
        GameStatic::ResetForTests();
        Build([this](Engine::Scene& scene) {
            // The popup holds just the names of its two templates, so both are registered before
            // it is built and pointed at them.
            Engine::Templates::Register("TestLevelItem", TestItem);
            Engine::Templates::Register("TestListEnd", [](Engine::GameObject& root) {
                root.AddComponent<Engine::RectTransform>();
            });
            auto* p = Box(scene, "UILevelsPopup", nullptr, {1080, 1920})
                          ->gameObject()
                          ->AddComponent<UILevelsPopup>();
            p->contentContainer = Box(scene, "Items", p->transform())->transform();
            p->levelItemTemplate = "TestLevelItem";
            p->extraItemTemplate = "TestListEnd";
            auto* notice = Box(scene, "LockedNotice", p->transform())->gameObject();
            p->lockedNotice = notice;
            p->lockedNoticeText = notice->AddComponent<Engine::Text>();
            // The notice starts hidden, so finding it active later proves that the tap on a locked
            // level showed it.
            notice->SetActive(false);
            popup = p;
        });
    }
    void TearDown() override {
        GameStatic::ResetForTests();
        UIFixture::TearDown();
    }
    // Finds an item by the name "Level" plus its position, counted from 1. The result is null if
    // there is no such child or it is not a level item, which is why the first test asserts on it
    // before reading any field.
    UILevelItem* Item(int position) const {
        Engine::GameObject* o =
            popup->contentContainer->gameObject()->FindChild("Level" + std::to_string(position));
        return o != nullptr ? o->GetComponent<UILevelItem>() : nullptr;
    }
    // Reads the object's own flag, not its parents', so a part inside a hidden branch can still
    // count as on.
    static bool On(const Engine::Ref<Engine::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(LevelsPopupTest, ItemsShowTheirStatusAndOnlyOpenLevelsAreChosen) {
    LevelData1SO& first = *levels->FindLevelData(1);
    first.UpdateLevelStatus(LevelStatus::Done);
    first.UpdateMoveNum(7);
    levels->FindLevelData(2)->UpdateLevelStatus(LevelStatus::Locked);
    gm->UpdateCurrentLevel(1);
    // Statuses and moves are set before this call because it builds the items from them. A status
    // changed later needs the ResetData and InitData pair further down.
    popup->InitData(levels);

    const auto& children = popup->contentContainer->children();
    ASSERT_EQ(children.size(), 3u) << "two levels and the closing item";
    EXPECT_EQ(children.back()->gameObject()->name(), "ListEnd");
    ASSERT_NE(Item(1), nullptr);
    ASSERT_NE(Item(2), nullptr);

    EXPECT_TRUE(On(Item(1)->unlockedComponent));
    EXPECT_FALSE(On(Item(1)->lockedComponent));
    EXPECT_EQ(Item(1)->unlockedLvTitle->text(), "Lv.1");
    EXPECT_TRUE(On(Item(1)->doneMark));
    EXPECT_FALSE(On(Item(1)->undoneMark));
    EXPECT_EQ(Item(1)->movesText->text(), "Moves: 7");
    EXPECT_TRUE(On(Item(1)->currentMark));

    EXPECT_TRUE(On(Item(2)->lockedComponent));
    EXPECT_FALSE(On(Item(2)->unlockedComponent));
    EXPECT_EQ(Item(2)->lockedLvTitle->text(), "Lv.2");
    EXPECT_FALSE(On(Item(2)->currentMark));

    // A locked level says why instead of loading.
    Item(2)->OnLevelSelected();
    EXPECT_FALSE(gm->IsChangingLevel());
    EXPECT_TRUE(popup->lockedNotice->activeSelf());
    EXPECT_EQ(popup->lockedNoticeText->text(), "Lv.2 is locked. Finish Lv.1 to open it.");
    // The extra tenth of a second carries the last frame past the notice time, so the check does
    // not sit on the boundary.
    Wait(UILevelsPopup::kLockedNoticeTime + 0.1f);
    EXPECT_FALSE(popup->lockedNotice->activeSelf());

    // Unlocked and rebuilt, it shows as unfinished and can be chosen.
    levels->FindLevelData(2)->UpdateLevelStatus(LevelStatus::Undone);
    popup->ResetData();
    EXPECT_FALSE(popup->IsInitiated());
    popup->InitData(levels);
    Step();  // the old items go at the end of the frame
    // Without the step above, the three old children could still be counted beside the three new
    // ones, and Item(2) could find the old item by its name.
    ASSERT_EQ(popup->contentContainer->children().size(), 3u);
    EXPECT_TRUE(On(Item(2)->unlockedComponent));
    EXPECT_TRUE(On(Item(2)->undoneMark));
    EXPECT_FALSE(On(Item(2)->doneMark));
    EXPECT_EQ(Item(2)->movesText->text(), "");
    Item(2)->OnLevelSelected();
    EXPECT_TRUE(gm->IsChangingLevel());
}

TEST_F(LevelsPopupTest, UnlockAllShowsALockedLevelOpenAndFinishedAndSelectable) {
    levels->FindLevelData(2)->UpdateLevelStatus(LevelStatus::Locked);
    // The stored status stays Locked. The flag alone has to change the look and the choice, and it
    // is set before the items are built.
    GameStatic::EnableUnlockAll();
    popup->InitData(levels);
    EXPECT_TRUE(On(Item(2)->unlockedComponent));
    EXPECT_FALSE(On(Item(2)->lockedComponent));
    EXPECT_TRUE(On(Item(2)->doneMark));
    Item(2)->OnLevelSelected();
    EXPECT_TRUE(gm->IsChangingLevel());
}

TEST_F(LevelsPopupTest, TheGridShowsOnlyTheRowsInViewAndScrollsWithinTheList) {
    Engine::Ref<UIScrollGrid> grid;
    // The popup serves here just to reach the scene, since the grid is added after the fixture has
    // built it.
    Engine::Scene& scene = *popup->gameObject()->scene();
    auto* g = Box(scene, "List", nullptr)->gameObject()->AddComponent<UIScrollGrid>();
    g->content = Box(scene, "Cells", g->transform())->transform();
    g->columns = 3;
    g->visibleRows = 2;
    g->scrollUpButton = Box(scene, "Up", g->transform())->gameObject();
    g->scrollDownButton = Box(scene, "Down", g->transform())->gameObject();
    for (int i = 0; i < 10; ++i) {  // four rows: 3, 3, 3, 1
        Box(scene, "Cell" + std::to_string(i), g->content.Get());
    }
    grid = g;
    // Gives one character per cell in child order, '#' for active, so a whole window of rows can
    // be compared as one string.
    auto shown = [&] {
        std::string rows;
        for (Engine::Transform* cell : grid->content->children()) {
            rows += cell->gameObject()->activeSelf() ? '#' : '.';
        }
        return rows;
    };
    grid->Layout();
    EXPECT_EQ(shown(), "######....");
    EXPECT_FALSE(grid->scrollUpButton->activeSelf());
    EXPECT_TRUE(grid->scrollDownButton->activeSelf());
    // Cell 9 is in row 9 / 3 = 3. With two rows visible the window must start at row 2, which
    // covers cells 6 to 9, as the last row has a single cell.
    grid->ShowCell(9);
    EXPECT_EQ(shown(), "......####");
    EXPECT_TRUE(grid->scrollUpButton->activeSelf());
    EXPECT_FALSE(grid->scrollDownButton->activeSelf());
    // Row 2 + 5 would be 7, but four rows with two visible leave 2 as the highest first row.
    grid->ScrollBy(5);
    EXPECT_EQ(grid->FirstRow(), 2) << "never past the last row";
    // The first row becomes 1, so cells 3 to 8 show and cell 9 is hidden again.
    grid->ScrollBy(-1);
    EXPECT_EQ(shown(), "...######.");
    // Row 1 - 9 would be -8, which is held at 0.
    grid->ScrollBy(-9);
    EXPECT_EQ(grid->FirstRow(), 0);
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
