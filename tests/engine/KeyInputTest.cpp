// Key presses go to the active key handlers in hierarchy order until one uses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/input/KeyInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Orlek::Engine {
namespace {

// Listeners log the presses they hear and answer with a preset result, which shows who was asked
// and where a press stopped. The first half sends a press through a queue that Process empties.
// The second calls the static Handle directly, with no queue involved.
struct Listener : Component, IKeyHandler {
    std::vector<std::string>* log = nullptr;
    bool uses = false;
    bool OnKey(const KeyEvent& event) override {
        log->push_back(gameObject()->name() + (event.key == Key::Z ? " z" : " other"));
        return uses;
    }
};

TEST(KeyInput, PressesGoInHierarchyOrderUntilOneIsUsed) {
    Runtime runtime;
    std::vector<std::string> log;
    auto add = [&log](const char* name, bool uses, Transform* parent = nullptr) {
        auto* l = GameObject::Create(name, parent)->AddComponent<Listener>();
        l->log = &log;
        l->uses = uses;
        return l;
    };
    Listener* first = add("first", false);
    // The child is asked after its parent and uses the press, so "last" hears nothing although it
    // would use it too.
    add("child", true, first->transform());
    add("last", true);
    Listener* hidden = add("hidden", true);
    hidden->gameObject()->SetActive(false);

    KeyInput keys;
    keys.queue().Push({Key::Z});
    keys.Process();
    EXPECT_EQ(log, (std::vector<std::string>{"first z", "child z"}));

    log.clear();
    // One listener is silenced through its inactive object and the other through its own enabled
    // flag, so both ways are covered.
    first->transform()->GetChild(0)->gameObject()->SetActive(false);
    first->SetEnabled(false);
    EXPECT_TRUE(KeyInput::Handle({Key::R}));
    EXPECT_EQ(log, (std::vector<std::string>{"last other"}))
        << "inactive and disabled hear nothing";
    EXPECT_TRUE(keys.queue().empty());
}

}  // namespace
}  // namespace Orlek::Engine
