// Headless frames checked by what must be true of their pixels, not by a golden picture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "SdlTestScene.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orlek::Engine::Testing {
namespace {

// Builds small scenes, draws them and reads single output pixels back to check placement, draw
// order, flips, blending, fills, letterbox bars, text, button states, screenshots and bad art.
// Objects are placed in world units or design pixels while probes are in output pixels, so at
// 540x960 a design coordinate is halved. A change to the scene shows in the probes only after
// another Draw. Flat colours are compared exactly, blended ones within a small tolerance.
constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kGreen = 0x00ff00;

TEST(HeadlessRendering, SpriteLandsWhereItsTransformPutsIt) {
    SceneRig rig;
    // World (2, 3) is design (740, 660): 100 design px per unit, y up from the centre.
    rig.WorldSprite("Red", "square_red.svg", {2.0f, 3.0f, 0.0f});
    rig.Draw();
    // 540x960 shows the design at half size: the 100 px square covers pixels 345..395, 305..355.
    EXPECT_EQ(rig.At(370, 330), kRed);
    // These two probes sit two pixels inside opposite corners and the next four lie three pixels
    // outside each edge, so a shift or a wrong size of a few pixels fails while edge smoothing
    // does not matter.
    EXPECT_EQ(rig.At(347, 307), kRed);
    EXPECT_EQ(rig.At(393, 353), kRed);
    EXPECT_NE(rig.At(342, 330), kRed);
    EXPECT_NE(rig.At(398, 330), kRed);
    EXPECT_NE(rig.At(370, 302), kRed);
    EXPECT_NE(rig.At(370, 358), kRed);
}

TEST(HeadlessRendering, WorldDrawsBySortingLayerThenOrderThenHierarchy) {
    // The layer table is shared by the whole program and its order is the drawing order, the first
    // name lowest. It is emptied again at the end so that later tests do not inherit these names.
    SortingLayers::Define({"Background", "Default", "Front"});
    struct Case {
        const char* name;
        const char* redLayer;
        int redOrder;
        const char* blueLayer;
        int blueOrder;
        uint32_t expected;
    };
    const Case cases[] = {
        {"higher order on top", "Default", 1, "Default", 0, kRed},
        {"lower order below", "Default", -1, "Default", 0, kBlue},
        {"equal: later in hierarchy on top", "Default", 0, "Default", 0, kBlue},
        {"layer beats order", "Front", -5, "Default", 5, kRed},
        {"background layer below", "Background", 9, "Default", 0, kBlue},
    };
    for (const Case& c : cases) {
        SceneRig rig;
        SpriteRenderer* red = rig.WorldSprite("Red", "square_red.svg", {});
        // Blue is made second, which decides the case of equal layer and order. Its 0.2 units are
        // 10 output pixels: red covers 245..295 and blue 255..305, so the probe at 272 lies in
        // both.
        SpriteRenderer* blue = rig.WorldSprite("Blue", "square_blue.svg", {0.2f, 0.0f, 0.0f});
        red->sortingLayerName = c.redLayer;
        red->sortingOrder = c.redOrder;
        blue->sortingLayerName = c.blueLayer;
        blue->sortingOrder = c.blueOrder;
        rig.Draw();
        EXPECT_EQ(rig.At(272, 480), c.expected) << c.name;
    }
    SortingLayers::Define({});
}

TEST(HeadlessRendering, InterfaceDrawsOverWorldCanvasesByOrderChildrenInHierarchyOrder) {
    SceneRig rig;
    rig.WorldSprite("World", "square_green.svg", {}, 100);
    // The canvas with the higher order is made first on purpose: if creation order decided, Low
    // would end up on top and the probe at 345 would be blue.
    GameObject* high = rig.MakeCanvas("High", 5);
    GameObject* low = rig.MakeCanvas("Low", 0);
    // Low canvas: red then blue overlapping; the later sibling covers the earlier one.
    rig.UiImage("A", low, {540.0f, 960.0f}, {200.0f, 200.0f}, "square_red.svg");
    Image* b = rig.UiImage("B", low, {600.0f, 960.0f}, {200.0f, 200.0f}, "square_blue.svg");
    // High canvas, created first, still draws last: only its right part overlaps.
    rig.UiImage("C", high, {760.0f, 960.0f}, {200.0f, 200.0f}, "square_green.svg");
    rig.Draw();
    // In output pixels A spans 220..320, B 250..350 and C 330..430, so each probe has a known set
    // of images under it.
    EXPECT_EQ(rig.At(240, 480), kRed);    // design 480: only A
    EXPECT_EQ(rig.At(300, 480), kBlue);   // design 600: B over A over the world
    EXPECT_EQ(rig.At(345, 480), kGreen);  // design 690: C over B
    // Moving A last puts it on top of B.
    b->transform()->SetAsFirstSibling();
    rig.Draw();
    // B now comes first among the siblings, which leaves A as the later one, and pixel 300 lies in
    // both.
    EXPECT_EQ(rig.At(300, 480), kRed);
}

TEST(HeadlessRendering, FlipsMirrorThePictureAboutThePivot) {
    SceneRig rig;
    SpriteRenderer* r = rig.WorldSprite("Split", "split_red_blue.svg", {});
    rig.Draw();
    // The position is at pixel 270, so 255 and 285 are mirror points 15 pixels to either side and
    // must swap colours with each flip.
    EXPECT_EQ(rig.At(255, 480), kRed);
    EXPECT_EQ(rig.At(285, 480), kBlue);
    r->flipX = true;
    rig.Draw();
    EXPECT_EQ(rig.At(255, 480), kBlue);
    EXPECT_EQ(rig.At(285, 480), kRed);
    // A negative scale mirrors too, and cancels a flip.
    r->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    rig.Draw();
    // flipX is still set here, so two mirrorings meet and the picture reads as it did at first.
    EXPECT_EQ(rig.At(255, 480), kRed);
    // A pivot at the left edge flips the picture to the other side of the position.
    r->flipX = false;
    r->transform()->SetLocalScale(Vector3::One());
    auto sprite = TestArt("split_red_blue.svg");
    // With the pivot on its left edge the unflipped picture would run right from pixel 270, red
    // half first. Mirrored about that edge it runs left instead with red still next to the pivot,
    // so 260 is red and 285 lies outside it.
    sprite->SetPivot(0.0f, 0.5f);
    r->sprite = sprite;
    r->flipX = true;
    rig.Draw();
    EXPECT_EQ(rig.At(260, 480), kRed);  // mirrored: red half now on the far left
    EXPECT_NE(rig.At(285, 480), kBlue);
}

TEST(HeadlessRendering, ColourAlphaBlendsOverWhatIsBelow) {
    SceneRig rig;
    // Scaled by three, the white square reaches past the red one on all sides, so the half-clear
    // red has white under it and not the black background.
    rig.WorldSprite("White", "square_white.svg", {}, 0)->transform()->SetLocalScale({3, 3, 1});
    SpriteRenderer* red = rig.WorldSprite("Red", "square_red.svg", {}, 1);
    red->color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    rig.Draw();
    const uint32_t px = rig.At(270, 480);
    EXPECT_EQ(R(px), 255);
    // Half of red's 0 plus half of white's 255 is 127.5; the tolerance of 2 allows for rounding.
    // Red stays at 255 because both layers have it full.
    EXPECT_NEAR(G(px), 127, 2);
    EXPECT_NEAR(B(px), 127, 2);
    // A tint multiplies the picture's colours.
    red->color = Color{0.0f, 1.0f, 1.0f, 1.0f};
    rig.Draw();
    // The tint (0, 1, 1) times red (255, 0, 0) gives 0 in each channel, and with alpha back at 1
    // no white shows through.
    EXPECT_EQ(rig.At(270, 480), 0x000000u);
}

TEST(HeadlessRendering, FilledImageShowsOnlyItsShareFromTheOrigin) {
    SceneRig rig;
    GameObject* canvas = rig.MakeCanvas("Canvas");
    Image* bar =
        rig.UiImage("Bar", canvas, {540.0f, 960.0f}, {400.0f, 100.0f}, "split_red_blue.svg");
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.25f);
    rig.Draw();
    // The bar spans pixels 170..370; a quarter (170..220) shows the picture's red left quarter.
    EXPECT_EQ(rig.At(180, 480), kRed);
    // This probe tells cropping from squeezing: the whole picture pressed into 170..220 would turn
    // blue at 195, but a cropped one is still red at 215.
    EXPECT_EQ(rig.At(215, 480), kRed);
    EXPECT_EQ(rig.At(230, 480), 0x000000u);
    bar->fillOrigin = Image::FillOrigin::End;
    rig.Draw();
    EXPECT_EQ(rig.At(360, 480), kBlue);
    // Filling from the end keeps the last quarter, 320..370, so 310 falls just short of it.
    EXPECT_EQ(rig.At(310, 480), 0x000000u);
    bar->SetFillAmount(0.0f);
    rig.Draw();
    EXPECT_EQ(rig.At(360, 480), 0x000000u);
}

TEST(HeadlessRendering, LetterboxBarsSurroundTheDesignArea) {
    struct Case {
        int w;
        int h;
        int barLeft;  // pixels of bar on the left
        int barTop;   // pixels of bar at the top
    };
    // The design is 1080x1920 and is scaled by the smaller ratio. For 1000x960 that is 960/1920 =
    // 0.5, giving a width of 540 and bars of (1000 - 540) / 2 = 230. For 540x1200 it is 540/1080 =
    // 0.5, giving a height of 960 and bars of (1200 - 960) / 2 = 120.
    const Case cases[] = {{540, 960, 0, 0}, {1000, 960, 230, 0}, {540, 1200, 0, 120}};
    for (const Case& c : cases) {
        SceneRig rig(c.w, c.h);
        GameObject* cam = GameObject::Create("Camera");
        cam->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0x20, 0x40, 0x60);
        rig.Draw();
        const uint32_t inside = 0x204060;
        // The first and last pixels of the design area must have the camera's colour, and the
        // probes below take the bar pixels right next to it, so an error of a single pixel shows.
        EXPECT_EQ(rig.At(c.barLeft, c.barTop), inside) << c.w << "x" << c.h;
        EXPECT_EQ(rig.At(c.w - 1 - c.barLeft, c.h - 1 - c.barTop), inside) << c.w << "x" << c.h;
        if (c.barLeft > 0) {
            EXPECT_EQ(rig.At(c.barLeft - 1, c.h / 2), 0u) << "left bar";
            EXPECT_EQ(rig.At(c.w - c.barLeft, c.h / 2), 0u) << "right bar";
        }
        if (c.barTop > 0) {
            EXPECT_EQ(rig.At(c.w / 2, c.barTop - 1), 0u) << "top bar";
            EXPECT_EQ(rig.At(c.w / 2, c.h - c.barTop), 0u) << "bottom bar";
        }
    }
}

TEST(HeadlessRendering, SpritesDoNotSpillIntoTheBars) {
    SceneRig rig(1000, 960);
    // A sprite straddling the design's left edge is cut at the bar.
    rig.WorldSprite("Red", "square_red.svg", {-5.4f, 0.0f, 0.0f});
    rig.Draw();
    // World x -5.4 is design x 0, which is output pixel 230 behind the left bar. The sprite would
    // span 205..255 uncut, so 232 must be red and 228 must stay black.
    EXPECT_EQ(rig.At(232, 480), kRed);
    EXPECT_EQ(rig.At(228, 480), 0u);
}

// Columns of the text box that hold red ink and dark ink.
struct InkSpan {
    // The minima start beyond any column scanned here and the maxima at -1, so the first inked
    // pixel sets both. A maximum still at -1 after the scan means that no such ink was found.
    int redMin = 1 << 20;
    int redMax = -1;
    int darkMin = 1 << 20;
    int darkMax = -1;
    int lines = 0;
};

// Sorts pixels into red ink, dark ink and neither; x1 and y1 are exclusive. Smoothed glyph edges
// are left out by the thresholds: red half covering white is about (255, 127, 127), which fails
// the green and blue limits, so blurred rims do not widen a span.
InkSpan ScanInk(const SceneRig& rig, int x0, int x1, int y0, int y1) {
    InkSpan span;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = rig.At(x, y);
            if (R(p) > 180 && G(p) < 90 && B(p) < 90) {
                span.redMin = std::min(span.redMin, x);
                span.redMax = std::max(span.redMax, x);
            } else if (R(p) < 90 && G(p) < 90 && B(p) < 90) {
                span.darkMin = std::min(span.darkMin, x);
                span.darkMax = std::max(span.darkMax, x);
            }
        }
    }
    return span;
}

TEST(HeadlessRendering, ColourTagsColourExactlyTheirGlyphs) {
    SceneRig rig;
    GameObject* cam = GameObject::Create("Camera");
    // The page has to be white, as a black background would itself count as dark ink.
    cam->AddComponent<Camera>()->backgroundColor = Color::White();
    GameObject* canvas = rig.MakeCanvas("Canvas");
    auto* text = rig.UiText("Label", canvas, {540.0f, 960.0f}, {1000.0f, 300.0f});
    text->alignment = TextAnchor::MiddleLeft;
    text->fontSize = 80.0f;
    text->SetText("MMMM<color=\"#ff0000\">WWWW</color>");
    rig.Draw();
    // The box covers pixels 20..520 x 405..555.
    InkSpan span = ScanInk(rig, 20, 520, 405, 555);
    ASSERT_GE(span.redMax, 0) << "no red glyphs";
    ASSERT_GE(span.darkMax, 0) << "no black glyphs";
    // Comparing the outermost columns covers all glyphs at once: a single letter with the wrong
    // colour would make the two spans overlap.
    EXPECT_LT(span.darkMax, span.redMin) << "black glyphs must all lie left of the red ones";
    EXPECT_LT(span.darkMin, 40) << "left-aligned text starts at the box's left";

    // Without rich text the tag is shown as written, in the widget's colour only.
    text->supportRichText = false;
    rig.Draw();
    span = ScanInk(rig, 20, 520, 405, 555);
    // The span was assigned anew by the second scan, so -1 here really means no red in this frame.
    EXPECT_EQ(span.redMax, -1);

    // A line break puts the second line below the first.
    text->supportRichText = true;
    text->SetText("MMMM\n<color=\"#ff0000\">MMMM</color>");
    text->alignment = TextAnchor::UpperLeft;
    rig.Draw();
    // Rows are scanned from the top, so the first match for each colour is the top of its line.
    // Both lines use the same letters, which makes those tops comparable.
    int firstDarkRow = -1;
    int firstRedRow = -1;
    for (int y = 405; y < 555; ++y) {
        for (int x = 20; x < 200; ++x) {
            const uint32_t p = rig.At(x, y);
            if (firstRedRow < 0 && R(p) > 180 && G(p) < 90) {
                firstRedRow = y;
            }
            if (firstDarkRow < 0 && R(p) < 90 && G(p) < 90 && B(p) < 90) {
                firstDarkRow = y;
            }
        }
    }
    ASSERT_GE(firstDarkRow, 0);
    ASSERT_GE(firstRedRow, 0);
    // A font size of 80 design pixels is 40 output pixels, so a gap of more than 20 rows cannot
    // come from two runs sharing one line.
    EXPECT_GT(firstRedRow, firstDarkRow + 20);
}

TEST(HeadlessRendering, ButtonsDarkenWhileHeldAndDimWhenNotInteractable) {
    SceneRig rig;
    GameObject* canvas = rig.MakeCanvas("Canvas");
    Image* image =
        rig.UiImage("Button", canvas, {540.0f, 960.0f}, {200.0f, 200.0f}, "square_red.svg");
    auto* button = image->gameObject()->AddComponent<Button>();
    rig.Draw();
    EXPECT_EQ(rig.At(270, 480), kRed);
    PointerInput input;
    input.Handle({PointerAction::Down, 0, {540.0f, 960.0f}});
    rig.Draw();
    // Held, the button's tint brings red from 255 down to about 85 percent, 0.85 * 255 = 216.75.
    EXPECT_NEAR(R(rig.At(270, 480)), 217, 2);
    input.Handle({PointerAction::Up, 0, {900.0f, 100.0f}});  // released elsewhere
    rig.Draw();
    // The release lands outside the button, yet the held tint must still be dropped.
    EXPECT_EQ(rig.At(270, 480), kRed);
    button->SetInteractable(false);
    rig.Draw();
    const uint32_t dim = rig.At(270, 480);
    // The range is wide on purpose: it asks for clearly dimmed but still visible, without fixing
    // the exact tint.
    EXPECT_LT(R(dim), 160);
    EXPECT_GT(R(dim), 60);
}

TEST(HeadlessRendering, ScreenshotIsAPngOfTheLastFrame) {
    SceneRig rig(270, 480);
    rig.WorldSprite("Red", "square_red.svg", {});
    rig.Draw();
    const std::string path = std::string(TESSALY_BINARY_DIR) + "/sdl-screenshot-test.png";
    // An old file from an earlier run must not be able to pass for the new screenshot.
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(rig.picture.SaveScreenshot(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 270);
    EXPECT_EQ(loaded->h, 480);
    // The loaded surface may have another pixel layout, so it is converted to 32 bits per pixel
    // before four bytes are copied. Rows are stepped by pitch, which can exceed width times 4, and
    // the unused top byte is masked off below.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    uint32_t centre = 0;
    SDL_memcpy(&centre, static_cast<uint8_t*>(rgb->pixels) + 240 * rgb->pitch + 135 * 4, 4);
    EXPECT_EQ(centre & 0xffffffu, kRed);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);

    EXPECT_FALSE(rig.picture.SaveScreenshot("/nonexistent-folder/x.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
}

TEST(HeadlessRendering, MissingOrBrokenArtIsReportedByFileAndDrawsNothing) {
    SceneRig rig;
    std::string error;
    EXPECT_EQ(Sprite::Load("art/no-such-picture.svg", &error), nullptr);
    EXPECT_NE(error.find("no-such-picture.svg"), std::string::npos) << error;

    const std::string broken = std::string(TESSALY_BINARY_DIR) + "/sdl-broken.svg";
    {
        std::FILE* f = std::fopen(broken.c_str(), "w");
        std::fputs("this is not a picture", f);
        // Closing writes out the buffered text, so the file is complete before a sprite is made
        // from it.
        std::fclose(f);
    }
    auto sprite = Sprite::Create(broken, 10.0f, 10.0f);
    SpriteRenderer* r = rig.WorldSprite("Broken", "square_red.svg", {});
    // The renderer starts with good red art, so a black centre shows that the replacement took
    // effect and drew nothing.
    r->sprite = sprite;
    rig.Draw();  // must not crash
    EXPECT_EQ(rig.At(270, 480), 0u);
}

}  // namespace
}  // namespace Orlek::Engine::Testing
