#include <gtest/gtest.h>

#include <fstream>

#include "app/kinds_catalog.h"
#include "tests/levels/oyster_fixture.h"
#include "tools/play/starters.h"

namespace {

// The walkthrough's lines up to and including `last`.
std::string walkthroughUpTo(const std::string& last) {
    std::ifstream file(kOysterWalkthrough);
    std::string text;
    for (std::string line; std::getline(file, line);) {
        text += line + "\n";
        if (line == last) return text;
    }
    ADD_FAILURE() << "the walkthrough has no line '" << last << "'";
    return text;
}

struct OysterLevel : ::testing::Test {
    platform::RecordingLogger logger;
    platform::HeadlessHost host{logger};
    const runtime::KindRegistry kinds = app::gameKinds();
    play::Starters starters{host, kinds, kOysterFolder};
    play::Player player{host, starters.asStarter(), nullptr};

    std::vector<std::string> run(const std::string& text) {
        const auto parsed = play::parseScript(text);
        if (const auto* error = std::get_if<play::ScriptError>(&parsed))
            return {"line " + std::to_string(error->line) + ": " + error->message};
        return player.run(std::get<play::Script>(parsed));
    }
};

// The open exit schedules the level end on every visit. Coming back to it during the delay
// schedules a second end; the first ends the play, and the second must die with it rather
// than end the next play.
TEST_F(OysterLevel, ReenteringTheExitDuringTheDelayEndsOnlyThatPlay) {
    const auto failures = run(walkthroughUpTo("drag key board.hit") +
                              "expect flag keyHitted true\n"
                              "advance 900\n"  // the door stands open, input is back on
                              "expect label p32\n"
                              "click back_btn\n"
                              "expect label p3\n"
                              "press pMc23\n"  // the second end falls due 1501 ms from now
                              "expect label p32\n"
                              "advance 1300\n"
                              "expect label gover\n"
                              "press playAgain\n"  // before the second end is due
                              "advance 100\n"
                              "expect label start\n"
                              "press playbtn\n"
                              "advance 100\n"
                              "expect label p1\n"
                              "advance 5000\n"
                              "expect label p1\n"
                              "expect flag keyHitted false\n"
                              "press pMc1\n"
                              "expect label p10\n");
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

}  // namespace
