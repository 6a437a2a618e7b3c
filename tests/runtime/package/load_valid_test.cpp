/*
 * Loads the fixture packages from disk through loadPackageFile and compares chosen fields with
 * what the fixtures are known to hold. The load helper reports a refusal and hands back the
 * package, so the tests read its fields directly. One parameterised test takes a fixture of each
 * listed variant through the same basic checks, and the tests after it look at the forms
 * particular to one fixture. The last two need no valid package: one calls DropItems::memberNumber
 * on hand-made values, the other asks for a file that does not exist.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_catalog.h"
#include "runtime/package/package_loader.h"

namespace runtime {
namespace {

// Built from the source folder the build defines, so the tests do not depend on the directory they
// are started in.
std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(GAME_SOURCE_DIR) / "tests/runtime/package/fixtures" / name;
}

LevelPackage load(const std::string& name) {
    const testing::FixtureCatalog kinds;
    LoadResult result = loadPackageFile(fixture(name), kinds);
    // ADD_FAILURE records the loader's message and carries on; the ASSERT macros return without a
    // value and cannot be used in a function that returns a package.
    if (!result.ok()) ADD_FAILURE() << result.error().message();
    // After a refusal the caller gets an empty package. Its test goes on with that, so later
    // failures in the same test may only follow from this one.
    return result.ok() ? result.package() : LevelPackage{};
}

struct VariantCase {
    const char* file;
    Variant variant;
};

class EveryVariant : public ::testing::TestWithParam<VariantCase> {};

TEST_P(EveryVariant, SmallPackageLoads) {
    const LevelPackage package = load(GetParam().file);
    EXPECT_EQ(package.variant, GetParam().variant);
    EXPECT_EQ(package.format, 1);
    EXPECT_NE(package.scene("gover"), nullptr);
    EXPECT_FALSE(package.walkthrough.empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EveryVariant,
                         ::testing::Values(VariantCase{"arrow.json", Variant::Arrow},
                                           VariantCase{"tab_bar.json", Variant::TabBar},
                                           VariantCase{"arrow_list.json", Variant::ArrowList},
                                           VariantCase{"tab_bar_view_lists.json",
                                                       Variant::TabBarViewLists}),
                         [](const auto& info) {
                             // The name is cut at the first dot, as a test name may not contain
                             // one: "tab_bar.json" becomes "tab_bar".
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(ArrowPackage, ReadsTheFormsAsWritten) {
    const LevelPackage package = load("arrow.json");
    EXPECT_EQ(package.zoomArray, (std::vector<int>{3, 4}));
    EXPECT_EQ(package.scene("p5")->role, SceneRole::CloseUp);
    // std::get throws when the variant holds another type, so the call itself checks that the
    // field has no initial value.
    EXPECT_EQ(std::get<std::monostate>(package.field("cframe")->initial), std::monostate{});

    // The size is asserted before the rules are indexed, because operator[] does not check its
    // range.
    ASSERT_EQ(package.dropRules.size(), 2u);
    const DropRule& single = package.dropRules[0];
    EXPECT_EQ(single.flag, "keyHitted");
    EXPECT_EQ(single.hitArea, "hit");
    EXPECT_EQ(single.targetAction.op, Step::Op::PlayFrom);
    EXPECT_EQ(single.targetAction.at.frame, 2);
    const DropRule& group = package.dropRules[1];
    EXPECT_EQ(group.items.form, DropItems::Form::Group);
    EXPECT_EQ(group.pieceChild, "coin");
    EXPECT_TRUE(group.hasCompletion);

    const CloseRule& close = package.closeRules.at(0);
    EXPECT_EQ(close.when.at(0).kind, Condition::Kind::FlagSet);
    EXPECT_EQ(close.then.at(0).item, "jar");
    EXPECT_EQ(close.otherwise.at(0).op, Step::Op::ShowAgain);
}

TEST(ArrowPackage, FrameLooksPatchTheBaseLook) {
    const LevelPackage package = load("arrow.json");
    // The fixture's instance order counts here: the lock has to stay the fourth instance, or this
    // looks for the wheel in another element.
    const Element& lock = package.instances.at(3).element;
    const Element* wheel = lock.find("b1");
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->looks.size(), 6u);
    EXPECT_EQ(wheel->looks[0].caption, "0");
    EXPECT_EQ(wheel->looks[5].caption, "5");
    EXPECT_EQ(wheel->looks[5].shape, platform::Shape::Rectangle);
    // The sixth look has its own caption, "5", and is still expected to have the shape and width,
    // which shows that a patch leaves the fields it does not name as they were.
    EXPECT_DOUBLE_EQ(wheel->looks[5].box.width, 40);

    const Element& hotspot = package.scene("p1")->content.at(0);
    EXPECT_EQ(hotspot.looks.at(0).fill, platform::Color::rgb(0xFFFFFF, 0x20));
    const auto score = std::find_if(
        package.interfaceObjects.begin(), package.interfaceObjects.end(),
        [](const InterfaceObject& object) { return object.element.name == "score_txt"; });
    // Stops the test if no object has that name, since the end iterator must not be dereferenced
    // below.
    ASSERT_NE(score, package.interfaceObjects.end());
    ASSERT_TRUE(score->element.text.has_value());
    EXPECT_EQ(score->element.text->align, platform::TextAlign::Centre);
    EXPECT_TRUE(score->element.text->bold);
}

TEST(ArrowListPackage, ReadsConsumeCasesAndViewLists) {
    const LevelPackage package = load("arrow_list.json");
    // Two lists of one number each, not one list of two: the nesting has to survive the reading.
    EXPECT_EQ(package.viewLists, (std::vector<std::vector<int>>{{3}, {4}}));
    const CloseUpTrigger& trigger = package.closeUpTriggers.at(0);
    EXPECT_EQ(trigger.action, CloseUpTrigger::Action::CancelAndConsume);
    ASSERT_EQ(trigger.consume.size(), 2u);
    EXPECT_EQ(trigger.consume[1].items, (std::vector<std::string>{"anim8"}));
    EXPECT_EQ(trigger.consume[1].then.at(0).op, Step::Op::RemoveInvItem);
    const DropRule& counted = package.dropRules.at(0);
    EXPECT_EQ(counted.items.counter, "hittedNum1");
    EXPECT_EQ(counted.items.size, 2);
    EXPECT_EQ(counted.check, DropRule::Check::AtOnce);
    EXPECT_EQ(package.closeRules.at(0).when.at(0).kind, Condition::Kind::FlagClear);
}

TEST(TabBarViewListsPackage, ReadsTheTabLockAndTheKeepVisibleTrigger) {
    const LevelPackage package = load("tab_bar_view_lists.json");
    EXPECT_EQ(package.roomTabs.blockArr, (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_TRUE(package.bar.upright);
    const CloseUpTrigger& trigger = package.closeUpTriggers.at(0);
    EXPECT_EQ(trigger.action, CloseUpTrigger::Action::KeepVisible);
    EXPECT_EQ(trigger.hideItems, (std::vector<std::string>{"woods"}));
    ASSERT_EQ(trigger.hideWhen.size(), 2u);
    // The conditions are compared by position, so their order in the fixture is part of what is
    // checked.
    EXPECT_EQ(trigger.hideWhen[0].kind, Condition::Kind::CounterAtLeast);
    EXPECT_EQ(trigger.hideWhen[0].count, 1);
    EXPECT_EQ(trigger.hideWhen[1].kind, Condition::Kind::Window1);
    EXPECT_FALSE(package.dropRules.at(0).hasCompletion);
    const std::vector<Step>& close = package.closeRules.at(0).then;
    ASSERT_EQ(close.size(), 2u);
    EXPECT_EQ(close[0].op, Step::Op::RemoveInvItem);
    EXPECT_EQ(close[1].op, Step::Op::InvFun);
    EXPECT_EQ(close[1].clip, "woods");
    EXPECT_EQ(package.scene("p4")->onEnter.at(0).op, Step::Op::SetWindow1);
}

TEST(DropItems, MemberNumberIsTheDecimalTailAfterTheStem) {
    DropItems group;
    group.form = DropItems::Form::Group;
    group.stem = "oyster";
    group.size = 12;
    // The stem "oyster" is taken off and the rest is read as a number from 1 to size: "oyster7"
    // leaves 7, which is within 12. A result of 0 means the name is no member.
    EXPECT_EQ(group.memberNumber("oyster7"), 7);
    EXPECT_EQ(group.memberNumber("oyster12"), 12);
    // 13 is above the size of 12.
    EXPECT_EQ(group.memberNumber("oyster13"), 0);
    // A leading zero is refused, so a member has just one spelling and "oyster07" does not pass
    // for "oyster7".
    EXPECT_EQ(group.memberNumber("oyster07"), 0);
    EXPECT_EQ(group.memberNumber("oyster"), 0);
    EXPECT_EQ(group.memberNumber("knife"), 0);

    DropItems counted;
    counted.form = DropItems::Form::Counted;
    counted.stem = "wheel";
    // For the counted form the listed names decide, not a range: "wheel2" gives 0 although 2 lies
    // between the listed 1 and 3.
    counted.members = {"wheel1", "wheel3"};
    EXPECT_EQ(counted.memberNumber("wheel3"), 3);
    EXPECT_EQ(counted.memberNumber("wheel2"), 0);
}

TEST(LoadFile, AMissingFileIsNamedInTheError) {
    const testing::FixtureCatalog kinds;
    const LoadResult result = loadPackageFile(fixture("no_such_level.json"), kinds);
    ASSERT_FALSE(result.ok());
    // The path differs from machine to machine, so only the file name is looked for in the
    // message, while the problem is compared in full.
    EXPECT_NE(result.error().message().find("no_such_level.json"), std::string::npos);
    EXPECT_EQ(result.error().problem, "the file is missing");
}

}  // namespace
}  // namespace runtime
