// What the level offers kinds beyond the operations they call: a reveal that switches input
// off on a later frame, clips a kind builds and owns, and a timeline that plays on past the
// end frame back to frame 1.
#include <gmock/gmock.h>

#include "kind_test.h"
#include "kinds/frame_scripts.h"
#include "kinds/kind_clip.h"
#include "kinds/reveal.h"
#include "runtime/kinds/forwarding_level_operations.h"
#include "runtime/package/json_node.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;

class AcceptsAll final : public runtime::KindValidator {
public:
    std::vector<runtime::KindProblem> check(const runtime::Element&) const override { return {}; }
    runtime::KindReferences references(const runtime::Element&) const override { return {}; }
};

// A member switches input off and says its name on its first frame, as a group's door
// arms itself with what its owner gave it.
platform::DisplayPtr buildMember(const runtime::KindBuild& build) {
    auto member = std::make_shared<platform::Clip>(build.element.name);
    runtime::LevelOperations* level = &build.level;
    const std::string name = build.element.name;
    member->setFrameScript(1, [level, name] {
        level->mouse_disable_fun();
        level->playSound("member " + name);
    });
    return member;
}

// An owner builds its members through operations of its own, which hear their sounds and
// pass every other call on to the level.
class Owner final : public platform::Clip {
public:
    explicit Owner(const runtime::KindBuild& build)
        : Clip(build.element.name), heard_(build.level) {
        for (const runtime::Element& child : build.element.children)
            placeChild(build.buildOwned(child, heard_));
    }
    const std::vector<std::string>& heard() const { return heard_.sounds; }

private:
    struct Heard final : runtime::ForwardingLevelOperations {
        using ForwardingLevelOperations::ForwardingLevelOperations;
        void playSound(std::string_view name) override { sounds.emplace_back(name); }
        std::vector<std::string> sounds;
    };
    Heard heard_;
};

// A clip with frames past its end frame 3; frame 1 counts its entries and rests.
class PlayingOn final : public KindClip {
public:
    explicit PlayingOn(const runtime::KindBuild& build)
        : KindClip(build, framesPastEnd(build.element, 3)) {
        setFrameScript(1, [this] {
            ++firstFrameEntries;
            stop();
        });
        setFrameScript(3, [this] { stop(); });
    }
    int firstFrameEntries = 0;
};

class KindInterfacesTest : public KindTest {
protected:
    KindInterfacesTest() {
        kinds.add("TestMember", std::make_unique<AcceptsAll>(), buildMember);
        kinds.add("TestOwner", std::make_unique<AcceptsAll>(),
                  [](const runtime::KindBuild& build) { return std::make_shared<Owner>(build); });
        kinds.add(
            "TestPlayingOn", std::make_unique<AcceptsAll>(),
            [](const runtime::KindBuild& build) { return std::make_shared<PlayingOn>(build); });
    }
};

TEST_F(KindInterfacesTest, OwnedClipsReachTheirOwnerThroughWhatItGaveThem) {
    json member1 = instanceOf("TestMember", "m1", json::array(), json::object());
    json member2 = instanceOf("TestMember", "m2", json::array(), json::object());
    enter(instanceOf("TestOwner", "group", json::array({member1, member2}), json::object()));
    const auto* owner = dynamic_cast<const Owner*>(clip.get());
    ASSERT_NE(owner, nullptr);
    EXPECT_THAT(owner->heard(), ElementsAre("member m1", "member m2"));
    // What the owner does not hear goes on to the level; nothing reached it twice.
    EXPECT_THAT(calls(), ElementsAre("1 mouse_disable_fun", "1 mouse_disable_fun"));
}

TEST_F(KindInterfacesTest, ATimelinePlayedOnFromItsEndFrameWrapsToFrameOne) {
    json instance = instanceOf("TestPlayingOn", "reveal", json::array(), json::object());
    instance["frames"] = json::array(
        {json::object(), json::object(), json::object(), json::object(), json::object()});
    enter(instance);
    auto& reveal = dynamic_cast<PlayingOn&>(*clip);
    EXPECT_EQ(reveal.totalFrames(), 5);
    EXPECT_EQ(reveal.firstFrameEntries, 1);
    reveal.gotoAndStop(3);
    reveal.play();  // a tap while the end frame shows
    tick(2);
    EXPECT_EQ(reveal.currentFrame(), 5);
    tick();
    EXPECT_EQ(reveal.currentFrame(), 1);
    EXPECT_EQ(reveal.firstFrameEntries, 2) << "frame 1 decides again";
}

TEST_F(KindInterfacesTest, ARevealMaySwitchInputOffOnALaterFrame) {
    const json params = {{"end", 6}, {"input_on", 5}};
    const Reveal reveal = Reveal::read(runtime::JsonNode(params, "params"), {.inputOff = 3});
    auto timeline = std::make_shared<platform::Clip>("box", 6);
    FrameScripts scripts;
    reveal.addScripts(scripts, level);
    scripts.add(1, [raw = timeline.get()] { raw->stop(); });
    scripts.add(6, [raw = timeline.get()] { raw->stop(); });
    scripts.installOn(*timeline);
    level.watched = timeline;
    stage.addChild(timeline);
    timeline->enterFirstFrame();
    timeline->gotoAndPlay(2);
    for (int guard = 0; timeline->isPlaying() && guard < 10; ++guard) tick();
    EXPECT_THAT(calls(), ElementsAre("3 mouse_disable_fun", "5 mouse_enable_fun"));
}

TEST_F(KindInterfacesTest, ALaterInputOffFrameNeedsAnEndFrameAfterIt) {
    const json params = {{"end", 3}, {"input_on", 2}};
    EXPECT_THROW(Reveal::read(runtime::JsonNode(params, "params"), {.inputOff = 3}),
                 runtime::PackageProblem);
}

}  // namespace
}  // namespace kinds::testing
