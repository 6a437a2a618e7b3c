/*
 * Checks the ItemHolder kind, which offers the item it holds when its first frame is entered and,
 * unless told otherwise, stops there. The tests cover a plain holder, one with a shadow picture,
 * and one that keeps looping.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ItemHolderTest : public KindTest {
  protected:
    ItemHolderTest() { level.declareFlags({"oyster2Taken", "buggTaken", "wheel1Taken"}); }
};

TEST_F(ItemHolderTest, StopsAndOffersItsItem) {
    enter(instanceOf("ItemHolder", "holder", json::array({picture("oyster2")}),
                     {{"item", "oyster2"}}));
    EXPECT_THAT(calls(), ElementsAre("1 add_list_fun oyster2"));
    EXPECT_FALSE(clip->isPlaying());
}

struct ShadowCase {
    bool taken;
    bool shadowVisible;
};

class ItemHolderShadow : public ItemHolderTest, public ::testing::WithParamInterface<ShadowCase> {};

// The item is offered in both cases; the taken flag decides only whether the shadow shows.
TEST_P(ItemHolderShadow, HidesTheShadowOfATakenItem) {
    level.var.setFlag("buggTaken", GetParam().taken);
    enter(instanceOf("ItemHolder", "bugg_mc", json::array({picture("shad"), picture("bugg")}),
                     {{"item", "bugg"}, {"shadow", "shad"}}));
    EXPECT_THAT(calls(), ElementsAre("1 add_list_fun bugg"));
    EXPECT_EQ(child("shad")->visible(), GetParam().shadowVisible);
}

INSTANTIATE_TEST_SUITE_P(Taken, ItemHolderShadow,
                         ::testing::Values(ShadowCase{false, true}, ShadowCase{true, false}));

TEST_F(ItemHolderTest, HolderThatRunsOnOffersAgainButLeavesATakenItemInTheBar) {
    json holder = instanceOf("ItemHolder", "holder", json::array({picture("wheel1")}),
                             {{"item", "wheel1"}, {"stop", false}});
    // Three empty frames give the holder a loop: three ticks lead from frame 1 through 2 and 3
    // back to 1, hence the second offer.
    holder["frames"] = json::array({json::object(), json::object(), json::object()});
    enter(holder);
    tick(3);
    EXPECT_THAT(calls(), ElementsAre("1 add_list_fun wheel1", "1 add_list_fun wheel1"));
    level.take(*child("wheel1"));
    // Two more loops pass frame 1 twice without an offer, so the item stays in the bar.
    tick(6);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_NE(level.bar->childByName("wheel1"), nullptr);
}

}  // namespace
}  // namespace kinds::testing
