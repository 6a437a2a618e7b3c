/*
 * Presses the two arrows of the level select and checks where the ten level buttons end up. Each
 * button carries its slot number in its field "pro", and the fixture remembers the position of
 * every slot at entry, so a test can compare the numbers and the places on screen separately. A
 * press starts one move per button and the menu takes no input until they end, so shift() waits
 * out the move before the next press.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace shell::testing {
namespace {

using Slots = std::array<int, levels::kCount>;  // slot of b1 .. b10

// Entry n - 1 holds the slot of button bn; at entry each button stands in the slot of its own
// number.
constexpr Slots kOwnSlots = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class CarouselFixture : public ShellFixture {
protected:
    // At entry button k stands in slot k, so its position is recorded as that of slot k. This has
    // to happen before any arrow is pressed.
    void SetUp() override {
        launch(platform::AdSupport::Unsupported);
        enterLevelSelect();
        for (int k = 1; k <= levels::kCount; ++k) {
            const platform::DisplayObject* button = levelButton(k);
            slotPlaces[static_cast<std::size_t>(k)] = {button->x(), button->y()};
        }
    }
    platform::DisplayObject* levelButton(int k) const {
        return find("menu." + levels::buttonName(k));
    }
    // Presses one arrow and lets its moves end.
    void shift(char arrow) {
        click(std::string("menu.btn") + arrow);
        // The extra 50 ms carries the clock past the end of the move, so the menu accepts input
        // again.
        advance(Carousel::kMoveTime + 50);
    }
    Slots slots() const {
        Slots result{};
        for (int k = 1; k <= levels::kCount; ++k)
            result[static_cast<std::size_t>(k - 1)] =
                static_cast<int>(levelButton(k)->field("pro"));
        return result;
    }
    // Looks up each button's place by its own slot number, which catches a button whose number
    // changed but which stopped somewhere else.
    void expectButtonsStandInTheirSlots() const {
        for (int k = 1; k <= levels::kCount; ++k) {
            const platform::DisplayObject* button = levelButton(k);
            const platform::Point place =
                slotPlaces[static_cast<std::size_t>(button->field("pro"))];
            EXPECT_DOUBLE_EQ(button->x(), place.x) << "b" << k;
            EXPECT_DOUBLE_EQ(button->y(), place.y) << "b" << k;
        }
    }

    // Indexed by slot number from 1; element 0 stays unused, hence the extra one.
    std::array<platform::Point, levels::kCount + 1> slotPlaces{};
};

struct ShiftCase {
    const char* name;
    const char* arrows;  // pressed in turn, each once the moves before it ended
    Slots slots;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const ShiftCase& c, std::ostream* out) {
    *out << c.name;
}

class CarouselShiftTest : public CarouselFixture,
                          public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(CarouselShiftTest, MovesEveryButtonOneSlotOrRefuses) {
    for (const char* arrow = GetParam().arrows; *arrow; ++arrow) shift(*arrow);
    EXPECT_EQ(slots(), GetParam().slots);
    expectButtonsStandInTheirSlots();
    EXPECT_TRUE(menu().mouseEnabled() && menu().mouseChildren());
}

// The second arrow moves each button one slot down, with slot 1 wrapping to 10; the first arrow
// undoes one such step. The net number of steps stays between 0 and 7, and a press beyond either
// end changes nothing. After seven steps b1 is in slot 1 - 7 + 10 = 4, and an eighth press leaves
// it there. The names become part of the test names, so they must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CarouselShiftTest,
    ::testing::Values(
        ShiftCase{"FirstArrowRefusedAtEntry", "1", kOwnSlots},
        ShiftCase{"SecondArrowOnce", "2", {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        ShiftCase{"SecondArrowSevenTimes", "2222222", {4, 5, 6, 7, 8, 9, 10, 1, 2, 3}},
        ShiftCase{"SecondArrowRefusedAfterSeven", "22222222", {4, 5, 6, 7, 8, 9, 10, 1, 2, 3}},
        ShiftCase{"FirstArrowStepsBack", "22222221", {5, 6, 7, 8, 9, 10, 1, 2, 3, 4}},
        ShiftCase{
            "SecondArrowWorksAgainAfterOneBack", "222222212", {4, 5, 6, 7, 8, 9, 10, 1, 2, 3}},
        ShiftCase{"SevenBackIsTheEntryArrangement", "22222221111111", kOwnSlots},
        ShiftCase{"FirstArrowRefusedAgainAtTheStart", "222222211111111", kOwnSlots},
        ShiftCase{"ThereAndBack", "21", kOwnSlots}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarouselFixture, ARefusedPressStartsNoMove) {
    click("menu.btn1");
    EXPECT_EQ(host.engine().tweener().runningCount(), 0u);
    EXPECT_TRUE(menu().mouseEnabled() && menu().mouseChildren());
}

TEST_F(CarouselFixture, TheMenuIgnoresInputWhileTheButtonsMove) {
    click("menu.btn2");
    EXPECT_EQ(host.engine().tweener().runningCount(), 10u) << "all ten move at once";
    advance(100);
    EXPECT_FALSE(menu().mouseEnabled() || menu().mouseChildren());

    click("menu.b2");  // on its way into slot 1
    click("menu.btn2");
    // Together with the 100 ms above this passes the end of the first move. Had the second press
    // counted, b1 would be in slot 9 instead of 10.
    advance(Carousel::kMoveTime);
    EXPECT_EQ(menu().currentLabel(), "start") << "no level opened during the move";
    EXPECT_EQ(slots(), (Slots{10, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "the second press was ignored";
    EXPECT_TRUE(menu().mouseEnabled() && menu().mouseChildren());

    // The same click now opens level 2, so it was the move that blocked it before.
    click("menu.b2");
    EXPECT_EQ(menu().currentLabel(), "s2");
}

TEST_F(CarouselFixture, TheArrowsShowTheHandCursor) {
    EXPECT_TRUE(find("menu.btn1")->handCursor());
    EXPECT_TRUE(find("menu.btn2")->handCursor());
}

TEST_F(CarouselFixture, ComingHomeStartsTheCarouselAgain) {
    shift('2');
    shift('2');
    openLevel(3);
    advance(100);
    goHome();

    EXPECT_EQ(slots(), kOwnSlots);
    expectButtonsStandInTheirSlots();
    // Two steps were made before the level opened. If that number had survived, this press would
    // be accepted and move b1 to slot 2.
    shift('1');
    EXPECT_EQ(slots(), kOwnSlots) << "the first arrow is refused again";
}

}  // namespace
}  // namespace shell::testing
