/*
 * Tests the play scripts from text to pointer events. parseScript yields either a list of commands
 * or an error with its line, and the player carries the commands out on a headless stage, finding
 * objects by name, moving the pointer and collecting one line per failed command. A fake subject
 * answers the questions about labels, flags and the bar, and plain rectangles serve as objects, so
 * the expected positions can be worked out by hand. The player lives as long as its test, so state
 * such as a held pointer passes from one script to the next.
 */
#include "tools/play/player.h"

#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace {

using namespace platform;

// Knows the single field knifeTaken. For other names it returns nullopt, which the player reports
// as a missing field and not as a wrong value.
struct FakeSubject final : play::Subject {
    std::string label = "p1";
    std::vector<std::string> bar;
    std::string currentLabel() const override { return label; }
    std::optional<std::string> stateValue(std::string_view name) const override {
        if (name == "knifeTaken") return "true";
        return std::nullopt;
    }
    std::vector<std::string> barItems() const override { return bar; }
};

// The rectangle is in the clip's own coordinates and moves with its position: {-10, -10, 20, 20}
// at (50, 400) covers x 40 to 60 and y 390 to 410.
std::shared_ptr<Clip> box(const std::string& name, Rect r) {
    auto clip = std::make_shared<Clip>(name);
    clip->look().shape = Shape::Rectangle;
    clip->look().box = r;
    return clip;
}

struct PlayerFixture : ::testing::Test {
    RecordingLogger logger;
    HeadlessHost host{logger};
    FakeSubject* subject = nullptr;
    // The callback answers a start command with a subject or with an error text, and the player
    // puts that text into its failure line. Ownership goes to the player, while subject keeps a
    // plain pointer to the latest one and is null before the first load.
    play::Player player{host,
                        [this](const play::Command& c)
                            -> std::variant<std::unique_ptr<play::Subject>, std::string> {
                            if (c.verb == "load" && c.args[0] == "Missing")
                                return "no such package";
                            auto made = std::make_unique<FakeSubject>();
                            subject = made.get();
                            return made;
                        },
                        {}};

    // The text must parse: on an error std::get throws and the test ends there. Line numbers start
    // again at 1 with each call, although player and stage carry on.
    std::vector<std::string> run(const std::string& text) {
        auto parsed = play::parseScript(text);
        EXPECT_TRUE(std::holds_alternative<play::Script>(parsed));
        return player.run(std::get<play::Script>(parsed));
    }
};

TEST(PlayScript, RejectsUnknownCommandsAndWrongArgumentCounts) {
    const struct {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"load Game1\nfly away\n", 2, "unknown command 'fly'"},
        {"# comment\n\npress\n", 3, "usage: press <object>"},
        {"drag a\n", 1, "usage: drag <bar item> <target>"},
        {"release now\n", 1, "usage: release"},
        {"repeat 3\n", 1, "usage: repeat <count> <command>"},
        {"repeat x press a\n", 1, "repeat: the count must be a whole number from 0 to 10000"},
        {"repeat -1 press a\n", 1, "repeat: the count must be a whole number from 0 to 10000"},
        {"\nrepeat 2 press\n", 2, "usage: press <object>"},
        {"repeat 2 fly\n", 1, "unknown command 'fly'"},
        {"repeat 10000 repeat 10000 advance 1\n", 1, "the script is too long"},
    };
    for (const auto& c : cases) {
        const auto parsed = play::parseScript(c.text);
        ASSERT_TRUE(std::holds_alternative<play::ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<play::ScriptError>(parsed).line, c.line);
        EXPECT_EQ(std::get<play::ScriptError>(parsed).message, c.message);
    }
}

TEST(PlayScript, RepeatStandsForThatManyCopiesOfItsCommandOnItsLine) {
    const auto parsed =
        play::parseScript("advance 5\nrepeat 3 repeat 2 press lock.b1\nrepeat 0 leave\n");
    ASSERT_TRUE(std::holds_alternative<play::Script>(parsed));
    const auto& commands = std::get<play::Script>(parsed).commands;
    ASSERT_EQ(commands.size(), 7u);
    for (std::size_t i = 1; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].line, 2);
        EXPECT_EQ(commands[i].verb, "press");
        EXPECT_EQ(commands[i].args, std::vector<std::string>{"lock.b1"});
    }
}

// The hidden button comes first among two children of the same name, so taking the first match
// would miss. The full path and the bare name must both reach the visible one.
TEST_F(PlayerFixture, PressFindsNestedObjectsByPathAndPrefersTheVisibleOne) {
    auto panel = box("panel", {0, 0, 200, 200});
    auto hiddenButton = box("btn", {0, 0, 20, 20});
    hiddenButton->setVisible(false);
    auto shownButton = box("btn", {0, 0, 20, 20});
    shownButton->setPosition(100, 100);
    panel->addChild(hiddenButton);
    panel->addChild(shownButton);
    host.stage().addChild(panel);
    int clicks = 0;
    shownButton->addListener(EventType::Click, "count", [&](const Event&) { ++clicks; });

    EXPECT_TRUE(run("press panel.btn\nclick btn\n").empty());
    // One from each command: press also releases, so it too ends in a click.
    EXPECT_EQ(clicks, 2);
    const auto failures = run("press nothing.here\n");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "line 1: press nothing.here: no object 'nothing.here' on the stage");
}

TEST_F(PlayerFixture, ExpectationsReportOneLineEach) {
    auto text = std::make_shared<TextField>("score_txt");
    text->setText("5000");
    host.stage().addChild(text);
    const auto failures =
        run("load Game1\n"
            "expect label p1\n"
            "expect label p2\n"
            "expect flag knifeTaken true\n"
            "expect flag nosuch true\n"
            "expect bar -\n"
            "expect text score_txt 5000\n"
            "expect text score_txt 10\n"
            "advance soon\n");
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0], "line 3: expect label p2: got 'p1'");
    EXPECT_EQ(failures[1],
              "line 5: expect flag nosuch true: the state store has no field 'nosuch'");
    EXPECT_EQ(failures[2], "line 8: expect text score_txt 10: got '5000'");
    EXPECT_EQ(failures[3], "line 9: advance soon: not a number of milliseconds");
}

// An expectation ahead of any load fails like any other and does not keep the load after it from
// being tried.
TEST_F(PlayerFixture, LoadErrorsAndMissingSubjectAreReported) {
    const auto failures = run("expect label p1\nload Missing\n");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "line 1: expect label p1: nothing loaded");
    EXPECT_EQ(failures[1], "line 2: load Missing: no such package");
}

TEST_F(PlayerFixture, DragMovesTheHeldItemUntilItOverlapsTheTarget) {
    auto item = box("knife", {-10, -10, 20, 20});
    item->setPosition(50, 400);
    auto target = box("board", {0, 0, 40, 40});
    target->setPosition(600, 100);
    host.stage().addChild(target);
    host.stage().addChild(item);
    Point releasedAt{};
    // The player only moves the pointer. The item follows because its press listener starts a
    // stage drag, and the release listener ends it.
    item->addListener(EventType::Press, "drag",
                      [&](const Event&) { host.stage().startDrag(*item); });
    host.stage().addListener(EventType::Release, "drop", [&](const Event& e) {
        releasedAt = e.stagePoint;
        host.stage().stopDrag();
    });

    EXPECT_TRUE(run("drag knife board\n").empty());
    EXPECT_TRUE(item->stageBounds().overlaps(target->stageBounds()));
    // The target covers x 600 to 640 and the item reaches 10 to each side of its centre, so they
    // first overlap once the pointer passes 590, well ahead of the target's centre at 620.
    EXPECT_GT(releasedAt.x, 500);
    EXPECT_LT(releasedAt.x, 620);  // released on first overlap, before the target's centre

    // Without the press listener nothing starts a drag, so the item stays put while the pointer
    // travels and the command has to fail.
    item->removeListener(EventType::Press, "drag");
    item->setPosition(50, 400);
    const auto failures = run("drag knife board\n");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "line 1: drag knife board: 'knife' never reached 'board'");
}

// Presses and releases as the stage sees them, with where they happened.
struct PointerLog {
    std::vector<std::string> events;

    // The handlers keep a pointer to this log, so it must stay alive while the stage can still
    // send events. Each handler owns a copy of its word, and the positions are cut to whole
    // numbers to make the entries easy to compare.
    void watch(Stage& stage) {
        for (const auto& [type, word] :
             {std::pair{EventType::Press, "press"}, std::pair{EventType::Release, "release"}})
            stage.addListener(type, word, [this, word = std::string(word)](const Event& e) {
                events.push_back(word + " " + std::to_string(int(e.stagePoint.x)) + "," +
                                 std::to_string(int(e.stagePoint.y)));
            });
    }
};

TEST_F(PlayerFixture, HoldKeepsThePressWhileTimePassesAndMovesUntilRelease) {
    // Pointer commands aim at an object's centre: the knife at 40,40 with size 20 gives 50,50, and
    // the bar at 300,430 with size 100 by 20 gives 350,440.
    auto item = box("knife", {0, 0, 20, 20});
    item->setPosition(40, 40);
    auto bar = box("invMc", {0, 0, 100, 20});
    bar->setPosition(300, 430);
    host.stage().addChild(item);
    host.stage().addChild(bar);
    PointerLog log;
    log.watch(host.stage());

    EXPECT_TRUE(run("hold knife\nadvance 500\n").empty());
    // The press outlives the script that made it, so a later script can move and release it.
    EXPECT_TRUE(host.stage().isPointerDown());
    EXPECT_EQ(log.events, std::vector<std::string>{"press 50,50"});
    // A second press before the first is released reaches the stage, which takes it for a
    // second finger and ignores it; the first press moves on and is released in the bar.
    EXPECT_TRUE(run("hold invMc\nmove knife\nmove invMc\nrelease\n").empty());
    EXPECT_EQ(log.events, (std::vector<std::string>{"press 50,50", "release 350,440"}));
    EXPECT_FALSE(host.stage().isPointerDown());
}

TEST_F(PlayerFixture, ExpectVisibleTellsAMissingObjectFromAHiddenOne) {
    auto shown = box("shown", {0, 0, 10, 10});
    auto hidden = box("hidden", {0, 0, 10, 10});
    hidden->setVisible(false);
    host.stage().addChild(shown);
    host.stage().addChild(hidden);
    // The first three lines pass. A missing object satisfies only absent, never false, so a
    // misspelt name cannot pass as a hidden object. An unknown word gets the usage text as its
    // reason.
    const auto failures =
        run("expect visible shown true\n"
            "expect visible hidden false\n"
            "expect visible gone absent\n"
            "expect visible gone false\n"
            "expect visible hidden true\n"
            "expect visible hidden absent\n"
            "expect visible shown absent\n"
            "expect visible shown maybe\n");
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "line 4: expect visible gone false: no object 'gone' on the stage",
                            "line 5: expect visible hidden true: it is there but hidden",
                            "line 6: expect visible hidden absent: it is there but hidden",
                            "line 7: expect visible shown absent: it shows",
                            "line 8: expect visible shown maybe: expect visible <object> "
                            "true|false|absent",
                        }));
}

}  // namespace

namespace {

// One object starts at y 600 and the other covers x 800 to 850. Both exist and are visible, yet
// the player refuses to point at them, and the zero press count shows that no event was sent
// before the refusal.
TEST_F(PlayerFixture, ObjectsOffTheStageAreOutOfReach) {
    auto below = box("waiting", {0, 0, 100, 100});
    below->setPosition(300, 600);
    auto beyond = box("tenth", {-25, -25, 50, 50});
    beyond->setPosition(825, 440);
    host.stage().addChild(below);
    host.stage().addChild(beyond);
    int presses = 0;
    below->addListener(EventType::Press, "count", [&](const Event&) { ++presses; });
    const auto failures = run("press waiting\ndrag tenth waiting\n");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "line 1: press waiting: 'waiting' is off the stage");
    EXPECT_EQ(failures[1], "line 2: drag tenth waiting: 'tenth' is off the stage");
    EXPECT_EQ(presses, 0);
}

}  // namespace
