// Checked references, the transform hierarchy and finding components.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orlek::Engine {
namespace {

// Checks what a Ref reads before and after its object is gone, how transforms combine through
// their parents, and which components a search picks or skips. The small component types carry an
// id or a number, so a test can tell which instance it was given. Each test has its own Runtime,
// which GameObject::Create uses without being handed it.
struct Marker : Component {
    explicit Marker(int value = 0) : id(value) {}
    int id;
};
struct Other : Component {};

// A second base sits after Component in the object, so a cast to it moves the pointer.
struct Numbered {
    virtual ~Numbered() = default;
    int number = 0;
};
template <int N>
struct NumberedPart : Component, Numbered {
    // Stores the type's own number in the second base, so a cast that lands at the wrong address
    // shows up as a wrong value.
    NumberedPart() { number = N; }
};
// Adds one component per number. A fold over the comma operator runs left to right, so the parts
// are added in ascending order, which the lookup test relies on.
template <int... N>
void AddNumberedParts(GameObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<NumberedPart<N>>(), ...);
}

// Allows for the rounding that rotation and scaling bring in, which exact comparison would reject.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Ref, ReadsEmptyOnceItsObjectIsDestroyed) {
    Runtime runtime;
    Ref<Marker> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_THROW(empty->id, DeadReferenceError);

    GameObject* object = GameObject::Create("a");
    Marker* marker = object->AddComponent<Marker>(7);
    Ref<Marker> ref(marker);
    // Converting to a base type or copying must go on tracking the same object, so all three
    // references have to turn empty together below.
    Ref<Component> base = ref;
    Ref<Marker> copy = ref;
    EXPECT_EQ(ref->id, 7);
    EXPECT_TRUE(base == ref);
    EXPECT_TRUE(copy == marker);
    EXPECT_NE(marker->instanceId(), object->instanceId());

    Destroy(object);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    runtime.Step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_TRUE(ref == empty) << "every dead reference reads as null";
    EXPECT_THROW(ref->id, DeadReferenceError);
}

TEST(Ref, DestroyImmediateOutsideAFrameClearsAtOnce) {
    Runtime runtime;
    GameObject* object = GameObject::Create("a");
    Ref<GameObject> ref(object);
    DestroyImmediate(object);
    EXPECT_FALSE(ref);
}

class TransformTest : public ::testing::Test {
protected:
    // Must stay the first member: members are built in declaration order, and creating the objects
    // below needs a living Runtime.
    Runtime runtime;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");

    void PlaceParent() {
        parent->transform()->SetLocalPosition({10, 20, 1});
        parent->transform()->SetLocalRotation(90);
        parent->transform()->SetLocalScale({2, 2, 1});
    }
};

TEST_F(TransformTest, SetParentKeepingWorldPlacement) {
    PlaceParent();
    child->transform()->SetLocalPosition({12, 20, 0});
    child->transform()->SetLocalRotation(30);
    child->transform()->SetParent(parent->transform(), true);
    ExpectNear(child->transform()->position(), {12, 20, 0});
    // The world offset from the parent is (2, 0, -1). Turning it back by 90 degrees gives (0, -2,
    // -1), and halving x and y for the parent's scale gives (0, -1, -1).
    ExpectNear(child->transform()->localPosition(), {0, -1, -1});
    EXPECT_NEAR(child->transform()->rotation(), 30, 1e-3f);
    // The world rotation of 30 less the parent's 90 leaves -60.
    EXPECT_NEAR(child->transform()->localRotation(), -60, 1e-3f);
    ExpectNear(child->transform()->localScale(), {0.5f, 0.5f, 1});
    ExpectNear(child->transform()->lossyScale(), {1, 1, 1});
}

TEST_F(TransformTest, SetParentKeepingLocalPlacement) {
    PlaceParent();
    child->transform()->SetLocalPosition({1, 0, 0});
    child->transform()->SetParent(parent->transform(), false);
    ExpectNear(child->transform()->localPosition(), {1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by (10, 20, 1).
    ExpectNear(child->transform()->position(), {10, 22, 1});  // rotated 90, scaled 2
    EXPECT_NEAR(child->transform()->rotation(), 90, 1e-3f);
}

TEST_F(TransformTest, WorldPointsRoundTripAndWorldPositionCanBeSet) {
    PlaceParent();
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetPosition({-3, 4, 0});
    ExpectNear(child->transform()->position(), {-3, 4, 0});
    const Vector3 point{5, -7, 2};
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->TransformPoint(point)),
               point);
}

TEST_F(TransformTest, MirroredParentTurnsRotationsAround) {
    parent->transform()->SetLocalScale({1, -1, 1});
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalRotation(30);
    // Mirroring one axis reverses the sense of rotation, so a local 30 reads as -30 in the world.
    // Setting a world rotation has to reverse it as well, so -50 is stored as 50.
    EXPECT_NEAR(child->transform()->rotation(), -30, 1e-3f);
    child->transform()->SetRotation(-50);
    EXPECT_NEAR(child->transform()->localRotation(), 50, 1e-3f);
}

TEST_F(TransformTest, ChildOrderAndSiblingMoves) {
    auto* t = parent->transform();
    GameObject* a = GameObject::Create("a", t);
    GameObject* b = GameObject::Create("b", t);
    GameObject* c = GameObject::Create("c", t);
    // Moving a sibling shifts the others without reordering them: a, b, c becomes b, c, a, and
    // then c, b, a once c goes to index 0.
    a->transform()->SetAsLastSibling();
    EXPECT_THAT(t->children(),
                ::testing::ElementsAre(b->transform(), c->transform(), a->transform()));
    c->transform()->SetSiblingIndex(0);
    EXPECT_THAT(t->children(),
                ::testing::ElementsAre(c->transform(), b->transform(), a->transform()));
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2u);
    // An index past the last child gives null and no error.
    EXPECT_EQ(t->GetChild(5), nullptr);
}

TEST_F(TransformTest, FindsByPathAndRefusesCycles) {
    GameObject* mid = GameObject::Create("mid", parent->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    EXPECT_EQ(parent->FindChild("mid/leaf"), leaf);
    // A bare name matches direct children only, so a deeper object needs its full path.
    EXPECT_EQ(parent->FindChild("leaf"), nullptr);
    EXPECT_EQ(parent->FindChild(""), nullptr);
    // Putting an object under its own descendant is ignored without an exception, and the
    // hierarchy stays as it was.
    parent->transform()->SetParent(leaf->transform());
    EXPECT_EQ(parent->transform()->parent(), nullptr);
    EXPECT_TRUE(leaf->transform()->IsChildOf(*parent->transform()));
}

TEST(ComponentLookup, InChildrenSkipsInactiveUnlessAsked) {
    Runtime runtime;
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first", root->transform());
    GameObject* grandchild = GameObject::Create("grand", first->transform());
    GameObject* second = GameObject::Create("second", root->transform());
    grandchild->AddComponent<Marker>(1);
    second->AddComponent<Marker>(2);
    first->SetActive(false);

    // The inactive "first" hides the grandchild with id 1 as well, so the search goes on to
    // "second".
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1) << "pre-order, inactive included";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), nullptr);

    EXPECT_EQ(grandchild->GetComponentInParent<Marker>(), nullptr) << "inactive itself";
    // The upward search begins at the object itself, so its own Marker is found before any
    // ancestor is asked.
    EXPECT_EQ(grandchild->GetComponentInParent<Marker>(true)->id, 1);
    root->AddComponent<Other>();
    EXPECT_NE(second->GetComponentInParent<Other>(), nullptr);
    // A lookup through a component stays on that component's object; the Other on the root does
    // not count.
    EXPECT_EQ(second->GetComponent<Marker>()->GetComponent<Other>(), nullptr);
}

// Casts are remembered per type; with more types than a scene usually holds, each lookup still
// finds the right component at the right address, and misses stay misses.
TEST(ComponentLookup, ManyTypesEachFoundAtTheRightPlace) {
    Runtime runtime;
    GameObject* object = GameObject::Create("parts");
    object->AddComponent<Marker>(5);
    AddNumberedParts(*object, std::make_integer_sequence<int, 40>{});
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first remembered
        // Searching by the second base must return the 40 parts in the order they were added and
        // leave out the plain Marker.
        const std::vector<Numbered*> all = object->GetComponents<Numbered>();
        ASSERT_EQ(all.size(), 40u);
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(all[static_cast<size_t>(i)]->number, i);
        }
        EXPECT_EQ(object->GetComponent<NumberedPart<17>>()->number, 17);
        EXPECT_EQ(object->GetComponent<NumberedPart<39>>()->number, 39);
        EXPECT_EQ(object->GetComponent<Marker>()->id, 5);
        EXPECT_EQ(object->GetComponent<Other>(), nullptr);
    }
}

TEST(ComponentLookup, FindObjectOfTypeAcrossTheLoadedScene) {
    Runtime runtime;
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Marker>(1);
    hidden->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(true)->id, 1);
    GameObject::Create("shown")->AddComponent<Marker>(2);
    // The hidden Marker was created first but is still passed over, so the visible one is
    // returned.
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 2);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
}

}  // namespace
}  // namespace Orlek::Engine
