// What is built from a package element holds the element rather than a copy of it: a built
// clip must stay whole after the level that owned the package has gone, and must let the
// package go once it goes itself.
#include "kind_test.h"
#include "runtime/kinds/element_builder.h"
#include "runtime/package/parse_elements.h"

namespace kinds::testing {
namespace {

// A door whose offered item stands on its end frame only: the timeline builds it from the
// element when the reveal gets there, long after the door itself was built.
json door() {
    json made = instanceOf("TapDoor", "door", json::array({picture("oyster3", 0, 60)}),
                           {{"door", "door1"},
                            {"end", 10},
                            {"input_on", 9},
                            {"end_action", {{"do", "add_list_fun"}, {"item", "oyster3"}}}});
    made["look"] = {{"shape", "rectangle"}, {"box", {0, 0, 100, 160}}};
    return made;
}

class ElementHandleTest : public KindTest {
protected:
    ElementHandleTest() { level.declareFlags({"door1_open", "oyster3Taken"}); }
};

TEST_F(ElementHandleTest, AKindBuiltFromAPackageElementKeepsItAsLongAsItLives) {
    auto package = std::make_shared<const runtime::Element>(element(door()));
    const std::weak_ptr<const runtime::Element> watched = package;
    clip = std::dynamic_pointer_cast<platform::Clip>(
        runtime::buildElement(std::move(package), kinds, level));
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(watched.expired()) << "the built door holds its element";

    level.watched = clip;
    stage.addChild(clip);
    clip->enterFirstFrame();
    level.tapDoor();
    playOut();
    ASSERT_NE(child("oyster3"), nullptr) << "built from the element on the end frame";
    EXPECT_EQ(child("oyster3")->look().caption, "oyster3");

    stage.removeChild(clip.get());
    clip.reset();
    level.watched.reset();
    EXPECT_TRUE(watched.expired()) << "and lets it go with itself";
}

TEST_F(ElementHandleTest, APictureWithFramesShowsItsSharedLooksAfterThePackageIsGone) {
    const runtime::JsonDocument written = runtime::parseDocument(picture("wheel", 0, 0, 3).dump());
    auto package = std::make_shared<const runtime::Element>(runtime::parseElement(
        runtime::JsonNode(written.root(), "content"), runtime::ElementForm{}));
    platform::DisplayPtr built = runtime::buildElement(std::move(package), kinds, level);
    auto* wheel = built->asClip();
    ASSERT_NE(wheel, nullptr);
    wheel->enterFirstFrame();
    wheel->gotoAndStop(3);
    EXPECT_EQ(wheel->look().caption, "3");
    wheel->gotoAndStop(2);
    EXPECT_EQ(wheel->look().caption, "2");
}

}  // namespace
}  // namespace kinds::testing
