/*
 * Draws small scenes through a Renderer into an 800 by 480 canvas and checks the pixels that come
 * out. A test fills the stage, calls draw() and probes single points, or counts dark pixels where
 * the exact shape of the glyphs depends on the font. Drawing again on the same renderer shows what
 * it keeps between frames, such as laid-out texts and reported missing files. The last test
 * compares the two ways of filling shapes pixel by pixel.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/renderer.h"
#include "sdl_canvas.h"

namespace platform {
namespace {

using testing::Canvas;
using testing::describe;
using testing::near;

// Also the colour of the canvas where nothing is drawn, so tests expect it wherever a shape must
// not reach.
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};

// The box is in the object's own coordinates; setPosition() and setRotation() then place it on the
// stage.
std::shared_ptr<DisplayObject> shape(Shape kind, Rect box, Color fill) {
    auto object = std::make_shared<DisplayObject>();
    object->look().shape = kind;
    object->look().box = box;
    object->look().fill = fill;
    return object;
}

// The right and bottom ends are left out: an area of {100, 100, 60, 30} covers x 100 to 159 and y
// 100 to 129. The area must lie within the canvas, as pixel() does not check its coordinates.
int countPixels(const Canvas& canvas, SDL_Rect area, const std::function<bool(Color)>& wanted) {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) count += wanted(canvas.pixel(x, y));
    return count;
}

// All three channels must be low, so red or blue shapes and the pale edges of smoothed glyphs do
// not count as text.
bool dark(Color c) {
    return c.r < 128 && c.g < 128 && c.b < 128;
}

// Every case runs twice: with fills through SDL's renderer, and written straight into the
// surface (as screenshots do); both must give the same picture.
class RendererTest : public ::testing::TestWithParam<bool> {
protected:
    void draw(const AdView& ads = {}) { renderer.draw(stage, ads); }

    RecordingLogger log;
    Stage stage{log};
    Canvas canvas{800, 480};
    // Just a path at first: the test that needs art creates the folder, and the others draw
    // without one.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("renderer_test_" + std::to_string(getpid()));
    // The surface passed here is the one the canvas renderer also draws into, so both ways end in
    // the same pixels and the tests can read them alike.
    Renderer renderer{canvas.target(), log, assets.string(),
                      GetParam() ? canvas.surface() : nullptr};
};

struct ShapeProbe {
    Shape shape;
    Point probe;
    bool filled;
};

TEST_P(RendererTest, ShapesFillTheirOwnOutline) {
    // The box runs from (100, 100) to (300, 200). For the ellipse, (104, 104) gives 0.96² + 0.92²
    // = 1.77, above 1 and so outside. For the rounded rectangle, (101, 101) is about 27 from the
    // corner's centre (120, 120), more than the radius 20, while (150, 102) lies under the
    // straight part of the top edge.
    const ShapeProbe cases[] = {
        {Shape::Rectangle, {101, 101}, true},        {Shape::Rectangle, {98, 150}, false},
        {Shape::Rectangle, {298, 198}, true},        {Shape::Rectangle, {302, 150}, false},
        {Shape::Ellipse, {200, 150}, true},          {Shape::Ellipse, {104, 104}, false},
        {Shape::Ellipse, {102, 150}, true},          {Shape::RoundedRectangle, {101, 101}, false},
        {Shape::RoundedRectangle, {150, 102}, true}, {Shape::RoundedRectangle, {200, 150}, true},
    };
    for (const ShapeProbe& c : cases) {
        // Leaves one shape on the stage per case. The renderer must also clear the last picture,
        // or the red of the rectangle would still show at (104, 104) in the ellipse case.
        stage.removeAllChildren();
        auto object = shape(c.shape, {100, 100, 200, 100}, kRed);
        // Set for all the shapes: the plain rectangle has to ignore it and stay filled at (101,
        // 101).
        object->look().cornerRadius = 20;
        stage.addChild(object);
        draw();
        const Color seen = canvas.pixel(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y));
        EXPECT_TRUE(near(seen, c.filled ? kRed : kWhite))
            << "shape " << static_cast<int>(c.shape) << " at " << c.probe.x << "," << c.probe.y
            << " shows " << describe(seen);
    }
}

TEST_P(RendererTest, AlphaMultipliesDownTheTree) {
    auto parent = std::make_shared<Container>();
    parent->setAlpha(0.5);
    auto child = shape(Shape::Rectangle, {0, 0, 100, 100}, kBlack);
    child->setAlpha(0.5);
    parent->addChild(child);
    stage.addChild(parent);
    draw();
    const Color seen = canvas.pixel(50, 50);
    // Together the alphas give 0.5 * 0.5 = 0.25, so black over white leaves 255 * 0.75 = 191.
    // Using just one of them would give about 128.
    EXPECT_TRUE(near(seen, {191, 191, 191, 255}, 3)) << describe(seen);
}

TEST_P(RendererTest, HiddenObjectsHideTheirChildren) {
    auto hidden = std::make_shared<Container>();
    hidden->setVisible(false);
    hidden->addChild(shape(Shape::Rectangle, {0, 0, 100, 100}, kRed));
    stage.addChild(hidden);
    auto transparent = shape(Shape::Rectangle, {200, 0, 100, 100}, kRed);
    transparent->setAlpha(0);
    stage.addChild(transparent);
    // A visible sibling after the two hidden ones shows that skipping them does not end the
    // drawing of the stage.
    stage.addChild(shape(Shape::Rectangle, {400, 0, 100, 100}, kBlue));
    draw();
    EXPECT_TRUE(near(canvas.pixel(50, 50), kWhite));
    EXPECT_TRUE(near(canvas.pixel(250, 50), kWhite));
    EXPECT_TRUE(near(canvas.pixel(450, 50), kBlue));
}

TEST_P(RendererTest, RotationTurnsAShapeAboutItsRegistrationPoint) {
    // Turned by 90 degrees about (400, 200), the bar covers x 390 to 410 and y 200 to 400. A turn
    // about its own middle would leave (500, 200) blue, and a turn the other way would make (400,
    // 190) blue.
    auto bar = shape(Shape::Rectangle, {0, -10, 200, 20}, kBlue);
    bar->setPosition(400, 200);
    bar->setRotation(90);
    stage.addChild(bar);
    draw();
    EXPECT_TRUE(near(canvas.pixel(400, 350), kBlue));
    EXPECT_TRUE(near(canvas.pixel(500, 200), kWhite));
    EXPECT_TRUE(near(canvas.pixel(400, 190), kWhite));
}

TEST_P(RendererTest, AMaskClipsToItsStageBoundsAndIsNotDrawnItself) {
    auto layer = std::make_shared<Container>();
    layer->addChild(shape(Shape::Rectangle, {0, 0, 800, 480}, kRed));
    auto mask = shape(Shape::Ellipse, {0, 0, 100, 100}, kBlue);
    mask->setPosition(200, 100);
    layer->setMask(mask);
    stage.addChild(layer);
    // The mask is on the stage after the layer, so if it were drawn it would cover the red at
    // (250, 150) with blue.
    stage.addChild(mask);
    draw();
    EXPECT_TRUE(near(canvas.pixel(250, 150), kRed));
    // This point is in the mask's box, (200, 100) to (300, 200), but outside its ellipse, so a
    // clip along the outline would leave it white.
    EXPECT_TRUE(near(canvas.pixel(202, 102), kRed)) << "the clip is the mask's box";
    EXPECT_TRUE(near(canvas.pixel(190, 150), kWhite));
    EXPECT_TRUE(near(canvas.pixel(250, 205), kWhite));
}

TEST_P(RendererTest, AnOutlineIsCentredOnTheShapeEdge) {
    auto framed = shape(Shape::Rectangle, {100, 100, 200, 100}, kRed);
    framed->look().outline = kBlack;
    // Half of the 6 pixels fall on each side of the edge at x 100, from 97 to 103. An outline
    // wholly outside would leave 101 red, and one wholly inside would leave 98 white.
    framed->look().outlineWidth = 6;
    stage.addChild(framed);
    draw();
    EXPECT_TRUE(near(canvas.pixel(98, 150), kBlack));
    EXPECT_TRUE(near(canvas.pixel(101, 150), kBlack));
    EXPECT_TRUE(near(canvas.pixel(150, 150), kRed));
}

TEST_P(RendererTest, GlowsTintTheEdgeInTheirColour) {
    auto card = shape(Shape::Rectangle, {300, 200, 100, 60}, kBlue);
    stage.addChild(card);
    draw();
    // Proves that the point is white without filters, so the tint found later comes from the glow.
    ASSERT_TRUE(near(canvas.pixel(298, 230), kWhite));
    GlowFilter outer;
    outer.color = Color::rgb(0xFFCC00);
    outer.blurX = outer.blurY = 9;
    GlowFilter inner;
    inner.color = Color::rgb(0xFF0000);
    inner.inner = true;
    card->setFilters({outer, inner});
    draw();
    // Two pixels outside the card's left edge. A yellow glow over white keeps red high and lowers
    // blue, so blue is what shows it.
    const Color outside = canvas.pixel(298, 230);
    EXPECT_GT(outside.r, 240) << describe(outside);
    EXPECT_LT(outside.b, 200) << describe(outside);
    // One pixel inside the edge, where the blue fill has no red of its own; red above 100 comes
    // from the inner glow.
    const Color inside = canvas.pixel(301, 230);
    EXPECT_GT(inside.r, 100) << describe(inside);
    EXPECT_TRUE(near(canvas.pixel(350, 230), kBlue)) << "the middle keeps its colour";
    // This is 20 pixels from the card, beyond the outer blur of 9.
    EXPECT_TRUE(near(canvas.pixel(280, 230), kWhite)) << "the glow fades within its blur";
}

TEST_P(RendererTest, TextShowsInsideItsBoxOnly) {
    auto field = std::make_shared<TextField>("label", Rect{0, 0, 60, 30});
    field->setText("Wide text that does not fit");
    field->setFontSize(20);
    field->setPosition(100, 100);
    stage.addChild(field);
    draw();
    // The box covers x 100 to 159 and y 100 to 129. The text is wider than that, so the two empty
    // areas, to the right and below, show that it is cut off and not wrapped or spilled.
    EXPECT_GT(countPixels(canvas, {100, 100, 60, 30}, dark), 40);
    EXPECT_EQ(countPixels(canvas, {160, 95, 200, 40}, dark), 0);
    EXPECT_EQ(countPixels(canvas, {100, 130, 60, 20}, dark), 0);
}

TEST_P(RendererTest, WrappedTextBreaksIntoLinesWithinTheBoxWidth) {
    auto field = std::make_shared<TextField>("story", Rect{0, 0, 120, 200});
    field->setText("several short words that need more than one line");
    field->setWordWrap(true);
    stage.addChild(field);
    draw();
    // Rows 40 to 79 lie below the first line, so ink there means that the text was broken. The
    // next check looks right of the box for words that ran past its width.
    EXPECT_GT(countPixels(canvas, {0, 40, 120, 40}, dark), 20) << "a later line shows";
    EXPECT_EQ(countPixels(canvas, {120, 0, 100, 200}, dark), 0);
}

// SDL_ttf copies a wrapped text onto the stack whole; megabytes of it overflowed the stack.
TEST_P(RendererTest, AVeryLongWrappedTextShowsItsBeginning) {
    auto field = std::make_shared<TextField>("walkthrough", Rect{0, 0, 560, 480});
    std::string text;
    while (text.size() < 4'000'000) text += "several words ";
    // The loop adds 14 characters at a time and stops at 4,000,010, far more than the 480 rows of
    // the box can show. Just the top 40 rows are checked, since the start of the text is what must
    // survive.
    field->setText(text);
    field->setWordWrap(true);
    stage.addChild(field);
    draw();
    EXPECT_GT(countPixels(canvas, {0, 0, 560, 40}, dark), 20);
}

TEST_P(RendererTest, ATextTooLargeToLayOutIsLeftOut) {
    auto field = std::make_shared<TextField>("tall", Rect{0, 0, 800, 480});
    std::string text;
    // At size 400 these 8000 lines come to some 3.2 million pixels in height. The draw has to
    // return normally and leave no ink at all, not a part of the text.
    for (int i = 0; i < 8000; ++i) text += "W\n";
    field->setText(text);
    field->setFontSize(400);
    stage.addChild(field);
    draw();
    EXPECT_EQ(countPixels(canvas, {0, 0, 800, 480}, dark), 0);
}

TEST_P(RendererTest, CaptionsAreCentredInTheirLook) {
    // The button is white on white, so the dark pixels counted below belong to the caption. Its
    // middle is (400, 230), also the middle of the first area; the other two are the outer 50
    // pixels on each side.
    auto button = shape(Shape::RoundedRectangle, {0, 0, 200, 60}, kWhite);
    button->look().caption = "Play";
    button->look().captionSize = 24;
    button->setPosition(300, 200);
    stage.addChild(button);
    draw();
    EXPECT_GT(countPixels(canvas, {370, 215, 60, 30}, dark), 40);
    EXPECT_EQ(countPixels(canvas, {300, 200, 50, 60}, dark), 0);
    EXPECT_EQ(countPixels(canvas, {450, 200, 50, 60}, dark), 0);
}

TEST_P(RendererTest, TextIsLaidOutOnceAndLetGoWhenNoLongerShown) {
    auto clock = std::make_shared<TextField>("clock", Rect{0, 0, 100, 30});
    clock->setText("0:01");
    stage.addChild(clock);
    draw();
    // Drawing the same text again must find the existing layout and not add one.
    draw();
    EXPECT_EQ(renderer.cachedTextCount(), 1u);
    clock->setText("0:02");
    draw();
    // The old text is no longer shown but stays cached for a while, next to the new one.
    EXPECT_EQ(renderer.cachedTextCount(), 2u);
    // Runs kKeepFrames + 1 times, so "0:01" has gone unused for longer than the cache keeps it,
    // while "0:02" is used in each frame and stays.
    for (long long i = 0; i <= TextCache::kKeepFrames; ++i) draw();
    EXPECT_EQ(renderer.cachedTextCount(), 1u);
}

TEST_P(RendererTest, PngArtReplacesTheShapeAndMissingArtKeepsIt) {
    std::filesystem::create_directories(assets / "art");
    const SdlPtr<SDL_Surface> green(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(green.get(), nullptr, SDL_MapRGB(green->format, 0, 200, 0));
    ASSERT_EQ(IMG_SavePNG(green.get(), (assets / "art/green.png").c_str()), 0);
    auto art = shape(Shape::Rectangle, {0, 0, 100, 100}, kRed);
    art->look().image = "art/green.png";
    auto missing = shape(Shape::Rectangle, {200, 0, 100, 100}, kRed);
    missing->look().image = "art/none.png";
    stage.addChild(art);
    stage.addChild(missing);
    draw();
    // Draws once more so that the missing file is looked for in two frames, yet the log must hold
    // a single line.
    draw();
    // Done before the checks, because a failing ASSERT below would leave the test early and the
    // folder behind. The canvas keeps its pixels without the file.
    std::filesystem::remove_all(assets);
    EXPECT_TRUE(near(canvas.pixel(50, 50), {0, 200, 0, 255})) << describe(canvas.pixel(50, 50));
    EXPECT_TRUE(near(canvas.pixel(250, 50), kRed));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("art/none.png"), std::string::npos) << log.lines[0];
}

TEST_P(RendererTest, AdPlaceholdersDrawOverTheStage) {
    stage.addChild(shape(Shape::Rectangle, {0, 0, 800, 480}, kRed));
    // The banner covers (400, 3) but neither (200, 3) nor (400, 60), so it is narrower than the
    // stage and less than 60 high.
    draw({"banner-unit", std::nullopt});
    EXPECT_FALSE(near(canvas.pixel(400, 3), kRed)) << "banner at the top centre";
    EXPECT_TRUE(near(canvas.pixel(200, 3), kRed));
    EXPECT_TRUE(near(canvas.pixel(400, 60), kRed));
    // Now without a banner. The interstitial darkens the red stage from 255 to below 128, so the
    // pixels with red above 200 counted next cannot be the dimmed stage showing through.
    draw({std::nullopt, "interstitial-unit"});
    const Color dimmed = canvas.pixel(20, 20);
    EXPECT_LT(dimmed.r, 128) << describe(dimmed);
    EXPECT_GT(countPixels(canvas, {100, 160, 600, 120}, [](Color c) { return c.r > 200; }), 40)
        << "the label shows on the panel";
}

// Screenshots write fills straight into their surface, the window goes through SDL: one
// picture either way.
TEST(RendererFills, DirectAndSdlFillsGiveTheSamePicture) {
    RecordingLogger log;
    Stage stage(log);
    const Shape shapes[] = {Shape::Rectangle, Shape::RoundedRectangle, Shape::Ellipse};
    // The remainders by 3, 4, 2 and 5 mix shape, alpha, outline and glow in changing ways, in a
    // grid of 8 columns and 3 rows. Object 15, for example, is an opaque rectangle at (725, 220),
    // turned by 165 degrees, with both an outline and a glow.
    for (int i = 0; i < 24; ++i) {
        // The box is centred on the registration point, so each object turns in place and keeps to
        // its grid cell.
        auto object = shape(shapes[i % 3], {-30, -20, 60, 40}, Color::rgb(0x204060 + i * 0x0A0B03));
        object->setPosition(60 + (i % 8) * 95, 70 + (i / 8) * 150);
        object->setRotation(i * 11);
        object->setAlpha(i % 4 == 0 ? 0.6 : 1);
        object->look().outline = Color::rgb(0xFFFFFF, 200);
        object->look().outlineWidth = i % 2 ? 3 : 0;
        if (i % 5 == 0) object->setFilters({GlowFilter{}});
        stage.addChild(object);
    }
    Canvas throughSdl(800, 480), direct(800, 480);
    // Each renderer lives for this one statement; the canvas owns the surface and the SDL
    // renderer, so the picture remains for the comparison.
    Renderer(throughSdl.target(), log, "").draw(stage);
    Renderer(direct.target(), log, "", direct.surface()).draw(stage);
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x)
            differing += !near(throughSdl.pixel(x, y), direct.pixel(x, y), 2);
    // Each channel may differ by 2 for rounding, but not one of the 384,000 pixels may differ by
    // more.
    EXPECT_EQ(differing, 0);
}

// The parameter is turned into a word at the end of the test name, so a failure tells which way of
// filling was in use.
INSTANTIATE_TEST_SUITE_P(Fills, RendererTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Direct" : "ThroughSdl"; });

}  // namespace
}  // namespace platform
