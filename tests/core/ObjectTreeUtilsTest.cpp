// FindComponentInTree: pre-order, first child subtree wins, hidden objects searched too.
#include <gtest/gtest.h>

#include <string>

#include "core/ObjectTreeUtils.h"
#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

using Orlek::Core::ObjectTreeUtils;
using Orlek::Engine::Component;
using Orlek::Engine::GameObject;
using Orlek::Engine::Runtime;

// Builds a small tree, root with the children first and second and a grandchild under first, and
// puts Popup markers on chosen objects to see which one FindComponentInTree returns. The fixture
// makes the tree anew for each test. Results are compared by pointer, so finding the wrong Popup
// fails although the type is right.
class Popup : public Component {};

class ObjectTreeUtilsTest : public ::testing::Test {
protected:
    GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent->transform());
    }

    // Stays above the objects: members are initialised in declaration order, so the tree is
    // created and used while this runtime exists.
    Runtime runtime;
    GameObject* root = GameObject::Create("root");
    GameObject* first = Child(root, "first");
    GameObject* grandchild = Child(first, "grandchild");
    GameObject* second = Child(root, "second");
};

TEST_F(ObjectTreeUtilsTest, GrandchildUnderFirstChildBeatsSecondChild) {
    auto* deep = grandchild->AddComponent<Popup>();
    second->AddComponent<Popup>();
    EXPECT_EQ(ObjectTreeUtils::FindComponentInTree<Popup>(root), deep);
}

TEST_F(ObjectTreeUtilsTest, RootWinsOverItsChildren) {
    grandchild->AddComponent<Popup>();
    auto* own = root->AddComponent<Popup>();
    EXPECT_EQ(ObjectTreeUtils::FindComponentInTree<Popup>(root), own);
}

TEST_F(ObjectTreeUtilsTest, InactiveObjectsAreSearched) {
    auto* hidden = grandchild->AddComponent<Popup>();
    first->SetActive(false);
    EXPECT_EQ(ObjectTreeUtils::FindComponentInTree<Popup>(root), hidden);
    root->SetActive(false);
    EXPECT_EQ(ObjectTreeUtils::FindComponentInTree<Popup>(root), hidden);
}

TEST_F(ObjectTreeUtilsTest, NothingFound) {
    second->AddComponent<Popup>();
    // Starting at first leaves its sibling second, and the Popup on it, outside the searched
    // subtree.
    EXPECT_EQ(ObjectTreeUtils::FindComponentInTree<Popup>(first), nullptr);
    EXPECT_EQ(ObjectTreeUtils::FindComponentInTree<Popup>(nullptr), nullptr);
}

}  // namespace
