// Letterbox, rich text, colours, art sizes, camera, screen and application facts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdlTestScene.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/RichText.h"

namespace Orlek::Engine::Testing {
namespace {

// Checks the conversions and parsers around drawing against numbers worked out by hand, one
// subject per test: fitting the design into an output, splitting coloured text, reading picture
// sizes, and mapping between screen and world. The tests don't build on each other. Screen and
// Application hold static state, though, so the tests that change it put the default back at the
// end, and the ones that rely on a default reset it first.
TEST(Letterbox, FitsCentredAndMapsBothWays) {
    const Letterbox tall = Letterbox::Fit(1080, 1920, 1000, 960);
    // The smaller ratio wins: 960 / 1920 = 0.5 against 1000 / 1080. The picture is then 540 wide,
    // which leaves (1000 - 540) / 2 = 230 on each side.
    EXPECT_FLOAT_EQ(tall.scale, 0.5f);
    EXPECT_FLOAT_EQ(tall.offsetX, 230.0f);
    EXPECT_FLOAT_EQ(tall.offsetY, 0.0f);
    float x = 0;
    float y = 0;
    tall.ToDesign(230.0f, 0.0f, x, y);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // The left bar is 230 wide, so x = 100 maps to (100 - 230) / 0.5 = -260.
    tall.ToDesign(100.0f, 480.0f, x, y);
    EXPECT_LT(x, 0.0f);  // in the bar: outside the design
    float ox = 0;
    float oy = 0;
    tall.ToOutput(1080.0f, 1920.0f, ox, oy);
    EXPECT_FLOAT_EQ(ox, 770.0f);
    EXPECT_FLOAT_EQ(oy, 960.0f);
    const Letterbox degenerate = Letterbox::Fit(1080, 1920, 0, 0);
    degenerate.ToDesign(5, 5, x, y);  // a minimised window maps nothing, without dividing by 0
    EXPECT_LT(x, 0.0f);
}

TEST(RichText, SplitsColourRunsAndKeepsMalformedTagsAsText) {
    using Runs = std::vector<TextRun>;
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    struct Case {
        const char* text;
        Runs runs;
    };
    // Colours nest, so a closing tag brings back the colour around it, and no colour at all is
    // nullopt. A tag whose colour can't be read stays as text together with its closing tag, as
    // does a closing tag with no opener. An unclosed tag colours the rest. Eight hex digits
    // include alpha: 80 is 128 / 255.
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"Your move: <color=\"#ff0000\">7</color>\nBest move: <color=\"#0000ff\">5</color>",
         {{"Your move: ", std::nullopt}, {"7", red}, {"\nBest move: ", std::nullopt}, {"5", blue}}},
        {"<color=#f00>a<color=blue>b</color>c</color>d",
         {{"a", red}, {"b", blue}, {"c", red}, {"d", std::nullopt}}},
        {"<color=\"#zz0000\">x</color>", {{"<color=\"#zz0000\">x</color>", std::nullopt}}},
        {"a < b </color>", {{"a < b </color>", std::nullopt}}},
        {"<color=red>open", {{"open", red}}},
        {"<color=\"#ff000080\">h</color>", {{"h", Color{1, 0, 0, 128 / 255.0f}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
    }
    EXPECT_EQ(StripRichText("Lv.<color=\"#ff0000\">3</color>"), "Lv.3");
}

TEST(SpriteLoad, ReadsNativeSizeOfSvgAndPng) {
    const std::string dir = std::string(TESSALY_BINARY_DIR) + "/sdl-sprite-load";
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the path is returned and loaded.
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
        return dir + "/" + name;
    };
    struct Case {
        std::string file;
        float w;
        float h;
    };
    // The length is given because the header contains zero bytes, at which a plain C string would
    // end. The last eight bytes are width and height, high byte first: 0x012c = 300 and 0x64 =
    // 100.
    const std::string pngHeader =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x64", 24);
    const Case cases[] = {
        {write("wh.svg", "<svg xmlns=\"x\" width=\"240\" height=\"230\" viewBox=\"0 0 24 23\">"),
         240, 230},
        {write("vb.svg", "<?xml?><svg viewBox='0,0,128 64'></svg>"), 128, 64},
        {write("pct.svg", "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 50 40\"/>"), 50, 40},
        {write("p.png", pngHeader), 300, 100},
    };
    for (const Case& c : cases) {
        std::string error;
        auto sprite = Sprite::Load(c.file, &error);
        ASSERT_NE(sprite, nullptr) << error;
        EXPECT_FLOAT_EQ(sprite->width(), c.w) << c.file;
        EXPECT_FLOAT_EQ(sprite->height(), c.h) << c.file;
    }
    // These fail for different reasons: an SVG with neither size nor viewBox, a PNG cut off before
    // its dimensions, and a file of another type. The error must name the file each time.
    for (const std::string& bad :
         {write("none.svg", "<svg></svg>"), write("short.png", "\x89PNG"), write("x.bmp", "BM")}) {
        std::string error;
        EXPECT_EQ(Sprite::Load(bad, &error), nullptr) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    SceneRig rig;
    GameObject* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    // Size 9.6 shows 19.2 units over 1920 points: 100 points per unit, centre at (540, 960).
    EXPECT_EQ(camera->ScreenToWorldPoint({540.0f, 960.0f, 0.0f}), (Vector3{0.0f, 0.0f, 0.0f}));
    // (0 - 540) / 100 = -5.4 and (0 - 960) / 100 = -9.6: screen y counts upwards, so the origin is
    // the lower left corner.
    const Vector3 corner = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(corner.x, -5.4f);
    EXPECT_FLOAT_EQ(corner.y, -9.6f);
    camera->orthographicSize = 5.0f;
    object->transform()->SetPosition({1.0f, 2.0f, -10.0f});
    // Size 5 shows 10 units over 1920 points, or 192 points per unit, around the new centre (1,
    // 2). The point becomes about (-1.29, 6.375), and a moved, zoomed camera must map it back.
    const Vector3 w = camera->ScreenToWorldPoint({100.0f, 1800.0f, 0.0f});
    const Vector3 back = camera->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, 100.0f, 1e-3f);
    EXPECT_NEAR(back.y, 1800.0f, 1e-3f);
    // The top edge lies 960 / 192 = 5 units above the camera's y of 2.
    EXPECT_NEAR(camera->ScreenToWorldPoint({540.0f, 1920.0f, 0.0f}).y, 7.0f, 1e-5f);
}

TEST(Screen, SafeAreaDefaultsToTheScreenAndSimulatesNotches) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    // The first number is cut from the top and the second from the bottom: the area starts at y =
    // 40 and is 1920 - 100 - 40 = 1780 high.
    Screen::SimulateNotch(100.0f, 40.0f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 40, 1080, 1780}));
    Screen::SimulateNotch(5000.0f);  // clamped, never negative
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 0}));
    // A safe area set directly is returned as given, even where it reaches past the default
    // height: 100 + 2100 = 2200.
    Screen::SetSafeArea({0, 100, 1080, 2100});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 100, 1080, 2100}));
    Screen::Reset();
}

TEST(Application, VersionIdentifierAndUrlsWithoutAShell) {
    EXPECT_EQ(Application::version(), TESSALY_VERSION);
    EXPECT_EQ(Application::identifier(), TESSALY_APP_ID);
    std::vector<std::string> opened;
    // This opener accepts whatever reaches it, so a false result below can only come from the
    // check made before it is called.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("market://details?id=com.orlek.tessaly"));
    EXPECT_TRUE(Application::OpenURL("https://example.org/a?b=c&d=$(e)"));
    for (const char* bad : {"", "no-scheme", "-x://y", "https://a b", "https://a\nb", ":x",
                            "ht tp://x", "https://x\x7f"}) {
        EXPECT_FALSE(Application::OpenURL(bad)) << bad;
    }
    // The opener holds a reference to the local list, so it must be taken out before the test
    // returns. The count of 2 then shows that no refused URL got through.
    Application::SetUrlOpener({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "https://example.org/a?b=c&d=$(e)");  // passed on untouched
}

}  // namespace
}  // namespace Orlek::Engine::Testing
