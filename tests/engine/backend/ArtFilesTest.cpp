// Hostile art files: a picture is rasterised at most at the cache's side limit whatever size it
// declares or is drawn at, and a file that is not a regular file is refused, not read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "SdlTestScene.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Sprite.h"
#include "tests/support/TempDir.h"

namespace Orlek::Engine::Testing {
namespace {

TEST(ArtFiles, AHugeDeclaredPictureIsRasterisedAtTheCappedSize) {
    Tessaly::Testing::TempDir temp;
    const auto file = temp.Path() / "huge.svg";
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" )"
                           R"(height="100000"><rect width="100000" height="100000" )"
                           R"(fill="#ff0000"/></svg>)";
    std::string error;
    auto sprite = Sprite::Load(file.string(), &error);
    ASSERT_NE(sprite, nullptr) << error;

    SceneRig rig;
    GameObject* object = GameObject::Create("Huge");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    rig.Draw();
    const TextureCache& cache = rig.picture.painter().textures();
    const size_t side = static_cast<size_t>(TextureCache::kMaxRasterSide);
    EXPECT_GT(cache.bytes(), 0u);
    EXPECT_LE(cache.bytes(), side * side * 4u);
    EXPECT_EQ(rig.At(270, 480), 0xff0000u);
    // Turned round (flipped), as characters are, it is cut to the screen just the same.
    renderer->flipX = true;
    rig.Draw();
    EXPECT_EQ(rig.At(270, 480), 0xff0000u);
}

TEST(ArtFiles, APictureThatIsNotARegularFileIsRefused) {
    Tessaly::Testing::TempDir temp;
    const auto fifo = temp.Path() / "pipe.svg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    EXPECT_EQ(Sprite::Load(fifo.string(), &error), nullptr);
    EXPECT_EQ(error, "art file '" + fifo.string() + "': is a pipe, not a file");
    EXPECT_EQ(Sprite::Load(temp.Path().string() + "/", &error), nullptr);
    EXPECT_NE(error.find("is a folder, not a file"), std::string::npos) << error;
}

}  // namespace
}  // namespace Orlek::Engine::Testing
