/*
 * Checks the order in which pictures are wanted for a given scene, from the scene's own to those
 * of distant rooms. The fixture assembles a small level package by hand, and each test compares
 * the picture names that a plan lists for one label. The lists hold a picture once, however many
 * looks use it.
 */
#include "runtime/level/picture_plan.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

// Each name becomes one look of the element, so several names describe a clip whose picture
// changes from frame to frame.
Element pictured(const std::string& name, std::vector<std::string> frames) {
    Element element;
    element.name = name;
    for (const std::string& svg : frames) {
        platform::Look look;
        look.svg = svg;
        look.box = {0, 0, 100, 50};
        element.looks.push_back(look);
    }
    return element;
}

Scene scene(int frame, const std::string& label, std::vector<std::string> pictures) {
    Scene made;
    made.frame = frame;
    made.label = label;
    for (const std::string& svg : pictures) made.content.push_back(pictured(label, {svg}));
    return made;
}

std::vector<std::string> names(const std::vector<platform::PictureUse>& uses) {
    std::vector<std::string> out;
    for (const platform::PictureUse& use : uses) out.push_back(use.svg);
    return out;
}

// Rooms p1 (hotspots 1 and 2, opening p3 and p4) and p2 (hotspot 3, opening p5).
class PicturePlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        package.scenes = {scene(1, "start", {"title"}), scene(14, "p1", {"room1"}),
                          scene(15, "p2", {"room2"}),   scene(16, "p3", {"basket"}),
                          scene(17, "p4", {"poster"}),  scene(18, "p5", {"crate"})};
        package.rooms = {{"p1", false, {1, 2}}, {"p2", false, {3}}};
        package.zoomArray = {3, 4, 5};
        // door_shut appears twice among the looks but must appear once in a plan.
        Instance door;
        door.scenes = {"p4"};
        door.element = pictured("door", {"door_shut", "door_ajar", "door_shut", "door_open"});
        package.instances.push_back(door);
        // The bar spans frames 14 to 18, so it belongs to both rooms and their views but not to
        // the title on frame 1.
        InterfaceObject bar;
        bar.firstFrame = 14;
        bar.lastFrame = 18;
        bar.element = pictured("invMc", {"bar"});
        package.interfaceObjects.push_back(bar);
    }
    LevelPackage package;
};

TEST_F(PicturePlanTest, TheSceneFirstThenOneStepAwayThenTheOtherRooms) {
    const PicturePlan plan(package);
    // Hotspot numbers count from 1 into zoomArray, so hotspots 1 and 2 give 3 and 4, the views p3
    // and p4 of room p1. From p3 that room and its other view therefore come before room p2 and
    // its view p5.
    EXPECT_EQ(names(*plan.near("p3")),
              (std::vector<std::string>{"basket", "bar", "room1", "poster", "door_shut",
                                        "door_ajar", "door_open", "room2", "crate"}));
    EXPECT_EQ(names(*plan.near("p2")),
              (std::vector<std::string>{"room2", "bar", "crate", "room1", "basket", "poster",
                                        "door_shut", "door_ajar", "door_open"}));
}

TEST_F(PicturePlanTest, BeforeTheGameTheFirstRoomComesNext) {
    const PicturePlan plan(package);
    const std::vector<std::string> ahead = names(*plan.near("start"));
    // The size is asserted first because the next checks index into the list.
    ASSERT_GE(ahead.size(), 3u);
    EXPECT_EQ(ahead[0], "title");
    EXPECT_EQ(ahead[1], "room1");
    // An empty package still yields a list to dereference, with nothing in it. The temporary plan
    // lives until the end of this statement, long enough for the names to be copied.
    EXPECT_EQ(names(*PicturePlan(LevelPackage{}).near("start")), std::vector<std::string>{});
}

}  // namespace
}  // namespace runtime
