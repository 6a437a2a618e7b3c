/*
 * Saves a stage as a PNG with saveScreenshot() and reads the file back to check its size and
 * colours. The fixture's constructor builds one known scene of blocks, a disc and a title; each
 * test saves it, and load() turns the file into a surface whose pixels Canvas::pixelOf can read.
 * No window or canvas is set up here, so the screenshot has to bring its own drawing target.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/screenshot.h"
#include "sdl_canvas.h"

namespace platform {
namespace {

using testing::Canvas;
using testing::describe;
using testing::near;

std::shared_ptr<DisplayObject> block(Shape shape, Rect box, std::uint32_t rgb) {
    auto object = std::make_shared<DisplayObject>();
    object->look().shape = shape;
    object->look().box = box;
    object->look().fill = Color::rgb(rgb);
    return object;
}

class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        // The background goes in first, because later children are drawn over earlier ones.
        stage.addChild(block(Shape::Rectangle, {0, 0, 800, 480}, 0x203040));
        stage.addChild(block(Shape::Rectangle, {40, 40, 200, 120}, 0xE04020));
        auto disc = block(Shape::Ellipse, {-50, -50, 100, 100}, 0x30C060);
        disc->setPosition(600, 300);
        stage.addChild(disc);
        auto title = std::make_shared<TextField>("title", Rect{0, 0, 400, 60});
        title->setText("Known scene");
        title->setFontSize(40);
        title->setColor(Color::rgb(0xFFFFFF));
        title->setPosition(300, 40);
        stage.addChild(title);
    }
    // Removing a file that does not exist is no error, so this also works after a test that wrote
    // nothing.
    ~ScreenshotTest() override { std::filesystem::remove(path); }

    // Gives null when the file cannot be loaded, so callers assert on it before reading pixels.
    // The conversion gives them one 32-bit format, however the PNG stores its colours.
    SdlPtr<SDL_Surface> load() const {
        SdlPtr<SDL_Surface> loaded(IMG_Load(path.c_str()));
        if (!loaded) return loaded;
        return SdlPtr<SDL_Surface>(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    RecordingLogger log;
    Stage stage{log};
    std::string path = (std::filesystem::temp_directory_path() /
                        ("screenshot_test_" + std::to_string(getpid()) + ".png"))
                           .string();
};

struct Expected {
    int x;
    int y;
    std::uint32_t rgb;
};

TEST_F(ScreenshotTest, WritesThePngOfTheStageWithNoDisplay) {
    std::string error;
    ASSERT_TRUE(saveScreenshot(stage, path, error)) << error;
    const SdlPtr<SDL_Surface> image = load();
    ASSERT_TRUE(image) << IMG_GetError();
    EXPECT_EQ(image->w, 800);
    EXPECT_EQ(image->h, 480);
    // The red block ends at x 240, between the probes at 230 and 250. The disc has radius 50
    // around (600, 300): (640, 300) is 40 away and inside, (655, 300) is 55 away, and (560, 260)
    // is in its box but about 57 away, so both show the background.
    const Expected expected[] = {
        {10, 10, 0x203040},   {50, 50, 0xE04020},   {230, 150, 0xE04020}, {250, 150, 0x203040},
        {600, 300, 0x30C060}, {640, 300, 0x30C060}, {655, 300, 0x203040}, {560, 260, 0x203040},
    };
    for (const Expected& e : expected) {
        const Color seen = Canvas::pixelOf(image.get(), e.x, e.y);
        EXPECT_TRUE(near(seen, Color::rgb(e.rgb))) << e.x << "," << e.y << ": " << describe(seen);
    }
    // Counts within the title's box. The background there has a red of 0x20, or 32, so values
    // above 200 come from the white letters.
    int light = 0;
    for (int y = 40; y < 100; ++y)
        for (int x = 300; x < 700; ++x) light += Canvas::pixelOf(image.get(), x, y).r > 200;
    EXPECT_GT(light, 200) << "the title text shows";
}

TEST_F(ScreenshotTest, TakesTheSizeAskedFor) {
    std::string error;
    ScreenshotOptions options;
    options.width = 400;
    options.height = 240;
    ASSERT_TRUE(saveScreenshot(stage, path, error, options)) << error;
    const SdlPtr<SDL_Surface> image = load();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 400);
    // At half size, (25, 25) shows stage point (50, 50) in the red block and (300, 150) shows the
    // disc's centre (600, 300). A picture cropped instead of scaled would show the background at
    // (25, 25).
    EXPECT_TRUE(near(Canvas::pixelOf(image.get(), 25, 25), Color::rgb(0xE04020)));
    EXPECT_TRUE(near(Canvas::pixelOf(image.get(), 300, 150), Color::rgb(0x30C060)));
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsReportedByName) {
    std::string error;
    const std::string bad = "/nonexistent-folder/shot.png";
    EXPECT_FALSE(saveScreenshot(stage, bad, error));
    // The message must contain the whole path, so that a user can tell which file failed.
    EXPECT_NE(error.find(bad), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
