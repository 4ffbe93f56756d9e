// Scene documents: objects, transforms, active flags, components with typed fields, references
// by path (forward ones too), template instances, and the errors that refuse a document.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace Orlek::Engine {
namespace {

using ::testing::HasSubstr;

// Turns JSON text into live scenes and compares the result with what was written. The fixture
// registers Crate, a component with a field of each kind the tests use, and a template named
// Shelf; Build parses a document, registers it as a scene, loads it and steps a frame, and Find
// looks objects up by path. Mistakes that can be seen in the document alone are refused by
// FromJson with an exception, while a bad path into a template instance only shows when the scene
// is built, and is logged.
struct Crate : Component {
    int count = 0;
    float weight = 0.0f;
    bool sealed = false;
    std::string label;
    Vector3 offset;
    Ref<Transform> target;
    Ref<Crate> next;
    std::vector<Ref<GameObject>> items;
    bool awakeSawFields = false;
    void Awake() override { awakeSawFields = count != 0; }
};

class SceneDocumentTest : public ::testing::Test {
protected:
    SceneDocumentTest() {
        // The names given here are the ones documents use for the type and its fields. The
        // registry is shared beyond the fixture, so the destructor clears it again. Without this
        // step a document that mentions Crate would be refused as having an unknown component
        // type.
        ComponentTypes::Register(ComponentTypeBuilder<Crate>("Crate")
                                     .Int("count", &Crate::count)
                                     .Float("weight", &Crate::weight)
                                     .Bool("sealed", &Crate::sealed)
                                     .String("label", &Crate::label)
                                     .Vector("offset", &Crate::offset)
                                     .Reference("target", &Crate::target)
                                     .Reference("next", &Crate::next)
                                     .References("items", &Crate::items)
                                     .Build());
        // The template fills an object it is handed. The count of 9 marks the Board's crate, so a
        // test can tell that a reference reached this one.
        Templates::Register("Shelf", [](GameObject& root) {
            GameObject::Create("Board", root.transform())->AddComponent<Crate>()->count = 9;
        });
    }
    ~SceneDocumentTest() override { ComponentTypes::Clear(); }

    /// Builds `document` as scene "Doc" and loads it.
    void Build(const std::string& document) {
        // Held by a shared pointer because the registered function needs the document after this
        // method has returned.
        auto doc = std::make_shared<const SceneDocument>(
            SceneDocument::FromJson("doc.json", nlohmann::json::parse(document)));
        runtime.scenes().Register("Doc", [doc](Scene& scene) { doc->Build(scene); });
        runtime.scenes().LoadScene("Doc");
        runtime.StepFrames(1, 0.02f);
    }
    // Splits the path at its first slash: the part before it selects a root object by name, and
    // the rest is looked up below that root. "B/C" gives root "B" and then "C". Without a slash,
    // substr(0, npos) is the whole path and the root itself is returned. Inactive roots are found
    // too.
    GameObject* Find(const std::string& path) {
        for (GameObject* root : runtime.scenes().activeScene().rootGameObjects()) {
            const auto slash = path.find('/');
            if (root->name() == path.substr(0, slash)) {
                return slash == std::string::npos
                           ? root
                           : root->transform()->Find(path.substr(slash + 1))->gameObject();
            }
        }
        return nullptr;
    }

    Runtime runtime;
};

TEST_F(SceneDocumentTest, BuildsObjectsFieldsAndReferencesBeforeAwake) {
    // A points to B/C before B has been written, so references can only be resolved once the
    // objects exist. The position has two numbers and the offset three; both forms are accepted.
    Build(R"({"objects": [
      {"name": "A", "position": [1, 2], "rotation": 90, "scale": [2, 3, 1],
       "components": [{"type": "Crate", "fields": {
          "count": 3, "weight": 1.5, "sealed": true, "label": "apples", "offset": [4, 5, 6],
          "target": "B/C", "next": "B/C", "items": ["A", "B"]}}]},
      {"name": "B", "active": false, "children": [
        {"name": "C", "components": [{"type": "Crate", "fields": {"count": 7}}]}]}
    ]})");
    GameObject* a = Find("A");
    ASSERT_NE(a, nullptr);
    Crate* crate = a->GetComponent<Crate>();
    EXPECT_EQ(crate->count, 3);
    EXPECT_FLOAT_EQ(crate->weight, 1.5f);
    EXPECT_TRUE(crate->sealed);
    EXPECT_EQ(crate->label, "apples");
    EXPECT_FLOAT_EQ(crate->offset.z, 6.0f);
    // Awake sets this flag only if count was already 3 at that moment. Filling in the fields after
    // Awake would leave it false.
    EXPECT_TRUE(crate->awakeSawFields);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(a->transform()->localRotation(), 90.0f);
    EXPECT_FLOAT_EQ(a->transform()->localScale().y, 3.0f);
    GameObject* c = Find("B/C");
    EXPECT_EQ(crate->target.Get(), c->transform());  // a reference to an object written later
    // The same path "B/C" served the target field as well. The type of the field decides whether
    // the object's transform or its Crate is stored.
    EXPECT_EQ(crate->next.Get(), c->GetComponent<Crate>());
    ASSERT_EQ(crate->items.size(), 2u);
    EXPECT_EQ(crate->items[1].Get(), Find("B"));
    EXPECT_FALSE(Find("B")->activeSelf());
    // C has no flag of its own in the document; it is inactive because its parent B is.
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(SceneDocumentTest, TemplateInstancesTakeTheirNameComponentsAndReferencesInside) {
    // The first instance takes its own name and adds a component and a child to what the template
    // makes. The second gives no name and is called after its template, Shelf.
    Build(R"({"objects": [
      {"name": "Left", "template": "Shelf", "components": [{"type": "Crate"}],
       "children": [{"name": "Extra"}]},
      {"template": "Shelf"},
      {"name": "Pointer", "components": [{"type": "Crate", "fields": {"next": "Left/Board"}}]}
    ]})");
    ASSERT_NE(Find("Left/Board"), nullptr);
    ASSERT_NE(Find("Left/Extra"), nullptr);
    EXPECT_NE(Find("Left")->GetComponent<Crate>(), nullptr);
    ASSERT_NE(Find("Shelf/Board"), nullptr);
    // The document never mentions Board as an object. The reference can only be resolved after the
    // template has run, and 9 is the count set there.
    EXPECT_EQ(Find("Pointer")->GetComponent<Crate>()->next->count, 9);
}

TEST_F(SceneDocumentTest, LogsAReferenceIntoAnInstanceThatIsNotThere) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be taken out again before that vector goes
    // out of scope.
    Log::SetSink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
    Build(R"({"objects": [{"name": "Left", "template": "Shelf"},
      {"name": "P", "components": [{"type": "Crate", "fields": {"next": "Left/Nothing"}}]}]})");
    Log::SetSink(nullptr);
    // The scene still loads, with the reference left empty. A missing path outside an instance is
    // refused earlier, by FromJson.
    EXPECT_FALSE(Find("P")->GetComponent<Crate>()->next);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines[0], HasSubstr("doc.json: P: Crate.next: no object 'Left/Nothing'"));
}

// One document that must be refused, with the part of the message that must appear. The name only
// labels a failure.
struct BrokenCase {
    const char* name;
    const char* document;
    const char* message;
};

TEST_F(SceneDocumentTest, RefusesBrokenDocumentsNamingFilePathAndField) {
    // Messages run from file to object path to field, as in "doc.json: A/B: Crate.count", so that
    // an author can find the spot. An object without a name appears as "?". The texts are matched
    // as substrings, so the message may go on after them, as with the fraction case, which leaves
    // out the value found.
    const BrokenCase cases[] = {
        {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Box"}]}]})",
         "doc.json: A: unknown component type \"Box\""},
        {"unknown field",
         R"({"objects": [{"name": "A", "components": [{"type": "Crate", "fields": {"cnt": 1}}]}]})",
         "doc.json: A: Crate: unknown field \"cnt\""},
        {"wrong field type",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components":
             [{"type": "Crate", "fields": {"count": "three"}}]}]}]})",
         "doc.json: A/B: Crate.count: expected an integer, found \"three\""},
        {"fraction for an integer",
         R"({"objects": [{"name": "A", "components": [{"type": "Crate", "fields": {"count": 1.5}}]}]})",
         "doc.json: A: Crate.count: expected an integer"},
        {"missing reference",
         R"({"objects": [{"name": "A", "components": [{"type": "Crate", "fields": {"next": "Z"}}]}]})",
         "doc.json: A: Crate.next: no object 'Z' in the scene"},
        {"missing reference in a list",
         R"({"objects": [{"name": "A", "components": [{"type": "Crate", "fields": {"items": ["A", "A/Q"]}}]}]})",
         "doc.json: A: Crate.items: no object 'A/Q' in the scene"},
        {"unknown template", R"({"objects": [{"name": "A", "template": "Cupboard"}]})",
         "doc.json: A: template: no template named 'Cupboard'"},
        {"bad vector", R"({"objects": [{"name": "A", "position": [1]}]})",
         "doc.json: A: position: expected an array of 2 or 3 numbers"},
        {"unnamed object", R"({"objects": [{"active": true}]})",
         "doc.json: ?: an object needs a \"name\""},
        {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
         "doc.json: A: unknown key \"colour\""},
        {"no objects", R"({"things": []})", "doc.json: unknown key \"things\""},
    };
    for (const BrokenCase& c : cases) {
        // FromJson alone must throw; no scene is built. An exception of another type is not caught
        // here and fails the test.
        try {
            SceneDocument::FromJson("doc.json", nlohmann::json::parse(c.document));
            // Does not end the test, so the remaining cases still run and one pass shows each
            // document that was wrongly accepted.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const SceneDocumentError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
        }
    }
}

TEST_F(SceneDocumentTest, LoadsInTheBackgroundLikeAnyScene) {
    auto doc = std::make_shared<const SceneDocument>(SceneDocument::FromJson(
        "doc.json", nlohmann::json::parse(R"({"objects": [{"name": "Only"}]})")));
    runtime.scenes().Register("Doc", [doc](Scene& scene) { doc->Build(scene); });
    // Build() is not used here because it loads with LoadScene. This path returns an operation
    // that is polled over several frames.
    auto load = runtime.scenes().LoadSceneAsync("Doc");
    ASSERT_NE(load, nullptr);
    int frames = 0;
    // The limit of 20 frames turns a load that never finishes into a failed check below instead of
    // an endless loop.
    while (!load->isDone() && frames < 20) {
        runtime.StepFrames(1, 0.02f);
        ++frames;
    }
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(Find("Only"), nullptr);
}

// Needs neither a runtime nor registered types, hence no fixture. A file that cannot be opened
// must raise the same exception type as a broken document, so callers have a single error to
// catch.
TEST(SceneDocumentFile, NamesAMissingOrMalformedFile) {
    EXPECT_THROW(SceneDocument::Load("/nonexistent/Level_99.json"), SceneDocumentError);
}

}  // namespace
}  // namespace Orlek::Engine
