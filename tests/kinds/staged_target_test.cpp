/*
 * Plays staged targets read from a JSON fixture and compares them with the rest frames, calls and
 * end label recorded there. One check reads the instance's references; one brings the events about
 * in order on a single visit; one sets the flags of ever more events and enters the clip afresh.
 * doneFlags links them: it turns an event into the flags that count it as done, which the fixture
 * class declares before a clip is entered.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "kind_test.h"

namespace kinds::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// Every staged target the levels place, each with the events that move it on, written as the
// level's rules and the player would bring them about.
struct Shape {
    json data;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.data["shape"].get<std::string>();
}

std::vector<Shape> shapes() {
    std::ifstream file(std::filesystem::path(GAME_SOURCE_DIR) /
                       "tests/kinds/fixtures/staged_shapes.json");
    std::vector<Shape> all;
    // Runs while the tests are being registered; a file that can't be read makes json::parse throw
    // there. The range-for keeps the parsed value alive to the end of the loop, so its elements
    // can be moved out.
    for (json& shape : json::parse(file)) all.push_back({std::move(shape)});
    return all;
}

std::vector<std::string> doneFlags(const json& event) {
    std::vector<std::string> flags;
    // Items add one flag apiece: a drop of ["light"] gives lightHitted. A door1 gives door1_open,
    // while a tap's flag is taken as written.
    for (const char* placed : {"drop", "pieces"})
        if (event.contains(placed))
            for (const json& item : event[placed])
                flags.push_back(item.get<std::string>() + "Hitted");
    if (event.contains("door")) flags.push_back(event["door"].get<std::string>() + "_open");
    if (event.contains("flag")) flags.push_back(event["flag"]);
    return flags;
}

bool touchesInput(const std::string& call) {
    return call.find("mouse_") != std::string::npos;
}

class StagedShape : public KindTest, public ::testing::WithParamInterface<Shape> {
protected:
    // Keys that a shape may lack are tested with contains first, as operator[] on a const json
    // needs the key to be there. An offer of key declares keyTaken.
    StagedShape() {
        for (const json& event : shape()["events"])
            for (const std::string& flag : doneFlags(event))
                level.var.declare(flag, runtime::FieldType::Boolean, false);
        if (shape().contains("sets"))
            level.var.declare(shape()["sets"], runtime::FieldType::Boolean, false);
        if (shape().contains("offers"))
            level.var.declare(shape()["offers"].get<std::string>() + "Taken",
                              runtime::FieldType::Boolean, false);
    }

    const json& shape() const { return GetParam().data; }
    const json& events() const { return shape()["events"]; }

    // The drop rule's test on the target: the frame it shows, or its current label.
    bool ruleHolds(const json& test) const {
        if (test.is_number()) return clip->currentFrame() == test.get<int>();
        return clip->currentLabel() == test.get<std::string>();
    }

    // What the drop rule does to the target once the stage's items are in.
    void moveTarget(const json& event) {
        if (event.contains("stop_at")) {
            clip->gotoAndStop(event["stop_at"].get<int>());
            return;
        }
        // A number picks a frame, a string a label. The temporary string lives until gotoAndPlay
        // returns, so the view into it holds during the call.
        const json& from = event["play_from"];
        if (from.is_number())
            clip->gotoAndPlay(from.get<int>());
        else
            clip->gotoAndPlay(std::string_view(from.get<std::string>()));
    }

    void dropItems(const json& event, const char* form) {
        const json& items = event[form];
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Asked again for each item, because the target must stay put until the last one is
            // in. A failed ASSERT leaves only this helper, and the test goes on.
            ASSERT_TRUE(ruleHolds(event["test"])) << items[i];
            const std::string item = items[i];
            level.var.setFlag(item + "Hitted", true);
            if (std::string(form) == "pieces") child(item)->setVisible(true);
        }
        moveTarget(event);
        EXPECT_FALSE(ruleHolds(event["test"])) << "the rule still takes items once moved on";
    }

    void happen(const json& event) {
        if (event.contains("door")) level.tapDoor();
        if (event.contains("tap")) {
            press(event["tap"].get<std::string>());
            EXPECT_TRUE(level.var.flag(event["flag"].get<std::string>()));
        }
        for (const char* form : {"drop", "pieces"})
            if (event.contains(form)) dropItems(event, form);
    }

    // No drop meant for a later stage may land while the target waits on this one.
    void expectLaterStagesMiss(std::size_t stage) const {
        // Stages moved on by a door or a tap alone carry no test and are passed over.
        for (std::size_t later = stage + 1; later < events().size(); ++later)
            if (events()[later].contains("test")) {
                EXPECT_FALSE(ruleHolds(events()[later]["test"])) << "stage " << later + 1;
            }
    }
};

TEST_P(StagedShape, IsAValidInstanceNamingEveryDoneFlag) {
    EXPECT_TRUE(problems(shape()["instance"]).empty());
    std::vector<std::string> named;
    for (const runtime::KindReference& flag : references(shape()["instance"]).flags)
        named.push_back(flag.name);
    // Doors are listed by bare name, so the suffix is added to match doneFlags. Contains lets the
    // kind name further flags.
    for (const runtime::KindReference& door : references(shape()["instance"]).doors)
        named.push_back(door.name + "_open");
    for (const json& event : events())
        for (const std::string& flag : doneFlags(event)) EXPECT_THAT(named, Contains(flag));
}

TEST_P(StagedShape, EachEventPlaysItsStageThroughToTheEndAction) {
    enter(shape()["instance"]);
    for (std::size_t stage = 0; stage < events().size(); ++stage) {
        EXPECT_FALSE(clip->isPlaying()) << "stage " << stage + 1;
        // rests has one entry more than events: the last is where a finished target rests, which
        // the visit test below reads.
        EXPECT_EQ(clip->currentFrame(), shape()["rests"][stage].get<int>());
        expectLaterStagesMiss(stage);
        happen(events()[stage]);
        playOut();
    }
    // The log isn't read in the loop, so this holds the whole run's calls in order.
    EXPECT_THAT(calls(), ElementsAreArray(shape()["calls"].get<std::vector<std::string>>()));
    EXPECT_EQ(clip->currentLabel(), shape()["end_label"].get<std::string>());
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    if (shape().contains("sets")) {
        EXPECT_TRUE(level.var.flag(shape()["sets"].get<std::string>()));
    }
}

TEST_P(StagedShape, AVisitRestsOnTheFirstStageStillWaitingWithoutReplaying) {
    // Flags add up from round to round. With two events, done 0 sets none, 1 sets the first
    // event's and 2 adds the second's, which lands on the end.
    for (std::size_t done = 0; done <= events().size(); ++done) {
        if (done > 0)
            for (const std::string& flag : doneFlags(events()[done - 1]))
                level.var.setFlag(flag, true);
        enter(shape()["instance"]);
        EXPECT_EQ(clip->currentFrame(), shape()["rests"][done].get<int>()) << done << " done";
        EXPECT_FALSE(clip->isPlaying());
        // Drained on each visit, so a visit is judged on its own calls; kept because it is checked
        // twice.
        const std::vector<std::string> made = calls();
        EXPECT_THAT(made, Not(Contains(::testing::Truly(touchesInput)))) << done << " done";
        if (done == events().size() && shape().contains("offers")) {
            const std::string offer = "add_list_fun " + shape()["offers"].get<std::string>();
            EXPECT_THAT(made, Contains(HasSubstr(offer)));
        }
    }
    if (shape().contains("sets")) {
        EXPECT_TRUE(level.var.flag(shape()["sets"].get<std::string>()));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, StagedShape, ::testing::ValuesIn(shapes()),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return info.param.data["shape"].get<std::string>();
                         });

}  // namespace
}  // namespace kinds::testing
