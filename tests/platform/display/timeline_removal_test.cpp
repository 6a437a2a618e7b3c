/*
 * Checks what happens to a child clip when its parent leaves the frame that holds it, whether by a
 * jump from a script or a handler, or by a plain tick. Scene tests place a scene on main, enter
 * the first frame, set off the move, then compare a shared journal with the exact list of scripts
 * and events expected. A weak pointer to the scene tells whether it was released afterwards.
 * Placements and scripts have to be set before the frame they belong to is entered, since that is
 * when they run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/log/logger.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::box;
using testing::clip;
using testing::Journal;

// A scene timeline whose frame 2 holds a scene clip; the scene has two frames, a sub-clip
// on its first frame, and notes its per-frame events and presses.
class SceneJump : public ::testing::Test {
protected:
    RecordingLogger logger;
    Stage stage{logger};
    Journal journal;
    ClipPtr main = clip("main", 3);
    // Weak so that the fixture does not keep the scene alive itself; with a shared pointer
    // expired() could not become true.
    std::weak_ptr<DisplayObject> scene;

    // Main is on the stage but has not entered its first frame, so each test can still add
    // placements. Frame 3 is where every move ends, and "main 3" marks the arrival.
    void SetUp() override {
        main->setFrameScript(3, journal.note("main 3"));
        stage.addChild(main);
    }

    ClipPtr makeScene() {
        ClipPtr made = clip("scene", 2);
        // Placed before anything a test adds to the scene, so the part lies lowest and its script
        // is the first among the children's.
        made->place(1, 2, [this] {
            ClipPtr part = clip("part", 1);
            part->setFrameScript(1, journal.note("part 1"));
            return part;
        });
        made->setFrameScript(2, journal.note("scene 2"));
        // No expected list holds this entry or "scene 2", so a tick that still reached a removed
        // scene would fail the comparison.
        made->addListener(EventType::EnterFrame, "tick", journal.noteEvent("scene frame event"));
        scene = made;
        return made;
    }
};

TEST_F(SceneJump, SceneScriptThatJumpsTheParentAwayEndsTheScene) {
    main->place(2, 2, [this] {
        ClipPtr made = makeScene();
        // Raw pointers, because a script that held its own clip by shared pointer would form a
        // cycle and the scene would never expire.
        Clip* self = made.get();
        Clip* parent = main.get();
        made->setFrameScript(1, [this, self, parent] {
            journal.entries.push_back("scene 1");
            // The jump finishes inside this call: "main 3" is noted before the next entry. The
            // part's script was due after the scene's own, so "part 1" is never noted.
            parent->gotoAndStop(3);
            // Still safe to touch: the scene is released only once the jump's work is done.
            journal.entries.push_back(self->name() + " 1 after the jump");
        });
        return made;
    });
    main->enterFirstFrame();

    // This call enters frame 2, whose scene script moves on to 3 while the call is still running.
    // The final frame must be 3, not the 2 asked for here.
    main->gotoAndStop(2);

    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"scene 1", "main 3", "scene 1 after the jump"}));
    EXPECT_EQ(main->currentFrame(), 3);
    EXPECT_TRUE(scene.expired());
}

TEST_F(SceneJump, PartThatJumpsTheParentAwayEndsTheRestOfTheScene) {
    main->place(2, 2, [this] {
        ClipPtr made = makeScene();
        made->setFrameScript(1, journal.note("scene 1"));
        Clip* parent = main.get();
        // New children run in placement order: part, exit, above. The jump therefore falls between
        // a child that has run and one still waiting, and "above 1" must stay out of the journal.
        made->place(1, 1, [this, parent] {
            ClipPtr exit = clip("exit", 1);
            exit->setFrameScript(1, [this, parent] {
                journal.entries.push_back("exit 1");
                parent->gotoAndStop(3);
            });
            return exit;
        });
        made->place(1, 1, [this] {
            ClipPtr above = clip("above", 1);
            above->setFrameScript(1, journal.note("above 1"));
            return above;
        });
        return made;
    });
    main->enterFirstFrame();

    main->gotoAndStop(2);
    // Main was stopped on frame 3, so this tick adds nothing unless something still plays the
    // scene.
    stage.tickFrame();

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"scene 1", "part 1", "exit 1", "main 3"}));
    EXPECT_TRUE(scene.expired());
}

TEST_F(SceneJump, ScriptOfTheParentsFrameThatJumpsOnSkipsTheSceneItLeft) {
    main->place(2, 2, [this] {
        ClipPtr made = makeScene();
        made->setFrameScript(1, journal.note("scene 1"));
        return made;
    });
    Clip* self = main.get();
    // A clip's own script runs before those of its new children, so main has left frame 2 before
    // "scene 1" could be noted.
    main->setFrameScript(2, [self] { self->gotoAndStop(3); });
    main->enterFirstFrame();

    main->gotoAndStop(2);

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"main 3"}));
    EXPECT_TRUE(scene.expired());
}

TEST_F(SceneJump, PressHandlerThatJumpsTheSceneAwayLeavesTheRestOfThePath) {
    main->place(1, 1, [this] {
        ClipPtr made = makeScene();
        auto button = std::make_shared<Container>("next");
        testing::giveArt(*button, {0, 0, 100, 100});
        Clip* parent = main.get();
        // The press travels from button to scene, main and stage. The jump takes the scene out
        // midway, so its listener is skipped, while main and stage are still told.
        button->addListener(EventType::Press, "go", [this, parent](const Event&) {
            journal.entries.push_back("button press");
            parent->gotoAndStop(3);
        });
        made->addChild(button);
        made->addListener(EventType::Press, "scene", journal.noteEvent("scene press"));
        return made;
    });
    main->addListener(EventType::Press, "main", journal.noteEvent("main press"));
    stage.addListener(EventType::Press, "stage", journal.noteEvent("stage press"));
    main->enterFirstFrame();
    // Drops the "part 1" noted on entering frame 1, leaving only what the press causes.
    journal.entries.clear();

    stage.pointerDown({50, 50});

    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"button press", "main 3", "main press", "stage press"}));
    EXPECT_TRUE(scene.expired());
}

TEST_F(SceneJump, PlayingChildTakenAwayByItsParentsAdvanceDoesNothingMore) {
    main->place(1, 1, [this] {
        ClipPtr made = makeScene();
        made->setFrameScript(1, journal.note("scene 1"));
        return made;
    });
    main->enterFirstFrame();
    journal.entries.clear();

    // The first tick takes main from frame 1 to 2 and removes the scene, which was itself due to
    // play on to its frame 2. The second brings main to 3.
    stage.tickFrame();
    stage.tickFrame();

    EXPECT_EQ(main->currentFrame(), 3);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"main 3"}));
}

TEST(LeftDisplayList, ClipOffTheDisplayListRunsNoScripts) {
    RecordingLogger logger;
    Stage stage(logger);
    Journal journal;
    ClipPtr loose = clip("loose", 3);
    loose->setFrameScript(2, journal.note("loose 2"));
    loose->place(3, 3, [&journal] {
        ClipPtr part = clip("part", 1);
        part->setFrameScript(1, journal.note("part 1"));
        return part;
    });
    stage.addChild(loose);
    loose->enterFirstFrame();
    // The local pointer keeps the clip alive after removal. Its frame 2 has a script and its frame
    // 3 a new child with one, so the empty journal covers both kinds.
    stage.removeChild(loose.get());

    loose->gotoAndStop(2);
    loose->gotoAndStop(3);

    EXPECT_FALSE(loose->isLive());
    EXPECT_TRUE(journal.entries.empty());
}

}  // namespace
}  // namespace platform
