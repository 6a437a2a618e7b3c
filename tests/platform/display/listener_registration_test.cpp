/*
 * Checks how an object keeps its listeners, each known by event type and key, and what happens
 * when handlers change that set while an event is being delivered. Handlers write to a journal,
 * and tap sends a press and a release, so the entries show which handlers ran and in which order.
 * Additions wait for the next event, while removals take effect at once. The counting tests ask
 * the object directly, both between events and from inside a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/log/logger.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::box;
using testing::Journal;

constexpr Point kOnControl{10, 10};

class Listeners : public ::testing::Test {
protected:
    RecordingLogger logger;
    Stage stage{logger};
    DisplayPtr control = box("control", {0, 0, 50, 50});
    Journal journal;

    void SetUp() override { stage.addChild(control); }

    // Both halves land on the same point of the control, so one tap delivers a press, a release
    // and then a click.
    void tap() {
        stage.pointerDown(kOnControl);
        stage.pointerUp(kOnControl);
    }
};

TEST_F(Listeners, RegisteringAKeyAgainAddsNothing) {
    control->addListener(EventType::Press, "act", journal.noteEvent("first"));
    // The key "act" is taken for this type, so the call is ignored: the first handler stays and is
    // not replaced.
    control->addListener(EventType::Press, "act", journal.noteEvent("second"));
    tap();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"first"}));
}

TEST_F(Listeners, KeysAreCountedPerEventAndRunInRegistrationOrder) {
    // Registered first but heard last, since the click comes only after the release. The same key
    // under another type is a separate listener, so both "act" handlers run.
    control->addListener(EventType::Click, "act", journal.noteEvent("click act"));
    control->addListener(EventType::Press, "act", journal.noteEvent("press act"));
    control->addListener(EventType::Press, "sound", journal.noteEvent("press sound"));
    tap();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"press act", "press sound", "click act"}));
}

// A listener that removed itself mid-dispatch is no longer counted, though its slot lingers
// until the dispatch ends.
TEST_F(Listeners, CountHoldsEveryLiveKeyOfEveryType) {
    control->addListener(EventType::Press, "act", journal.noteEvent("press act"));
    control->addListener(EventType::Click, "act", journal.noteEvent("click act"));
    // A repeated key must not raise the count, which stays at 2.
    control->addListener(EventType::Press, "act", journal.noteEvent("again"));
    EXPECT_EQ(control->listenerCount(), 2u);
    std::size_t countInside = 0;
    control->addListener(EventType::Release, "once", [&](const Event&) {
        // The handler goes on after removing itself and still uses its captures on the next line,
        // so its storage must outlive the call.
        control->removeListener(EventType::Release, "once");
        countInside = control->listenerCount();
    });
    tap();
    // The count was 3 with "once" in place. Inside the handler it is already back to 2, before any
    // clean-up after the dispatch.
    EXPECT_EQ(countInside, 2u);
    EXPECT_EQ(control->listenerCount(), 2u);
}

// Whether an object listens for a type decides whether the frame tick calls on it.
TEST_F(Listeners, ListeningPerTypeFollowsEveryChange) {
    // The flags stand in the order Press, Click, EnterFrame.
    const auto listens = [&] {
        return std::vector<bool>{control->hasListeners(EventType::Press),
                                 control->hasListeners(EventType::Click),
                                 control->hasListeners(EventType::EnterFrame)};
    };
    using Flags = std::vector<bool>;
    control->addListener(EventType::Press, "act", journal.noteEvent("act"));
    control->addListener(EventType::Press, "act", journal.noteEvent("again"));
    control->addListener(EventType::Press, "sound", journal.noteEvent("sound"));
    control->addListener(EventType::Click, "act", journal.noteEvent("click"));
    EXPECT_EQ(listens(), (Flags{true, true, false}));
    control->removeListener(EventType::Press, "act");
    // The second removal finds nothing. If it still lowered a count kept for the type, the flag
    // for Press would go off while "sound" is registered; the unknown Click key below guards the
    // same rule.
    control->removeListener(EventType::Press, "act");
    control->removeListener(EventType::Click, "never added");
    EXPECT_EQ(listens(), (Flags{true, true, false})) << "one press key is left";
    control->removeListener(EventType::Press, "sound");
    EXPECT_EQ(listens(), (Flags{false, true, false}));
    control->addListener(EventType::EnterFrame, "once", [&](const Event&) {
        control->removeListener(EventType::EnterFrame, "once");
    });
    // The handler leaves during its own dispatch, and the flag for frames must be off once the
    // tick is over.
    stage.tickFrame();
    EXPECT_EQ(listens(), (Flags{false, true, false})) << "removed while it ran";
    control->addListener(EventType::Press, "act", journal.noteEvent("act"));
    control->removeAllListeners();
    EXPECT_EQ(listens(), (Flags{false, false, false}));
    // Clearing must also forget the keys, or this one would be refused as a duplicate.
    control->addListener(EventType::Press, "act", journal.noteEvent("act"));
    EXPECT_EQ(listens(), (Flags{true, false, false})) << "a key may come back after all went";
}

TEST_F(Listeners, RemovingAnAbsentKeyDoesNothing) {
    control->addListener(EventType::Press, "act", journal.noteEvent("press act"));
    control->removeListener(EventType::Press, "never added");
    // The key exists, but under Press. A removal has to match both the type and the key.
    control->removeListener(EventType::Click, "act");
    tap();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"press act"}));
}

TEST_F(Listeners, HandlerMayRemoveItselfWhileItRuns) {
    control->addListener(EventType::Press, "once", [this](const Event&) {
        journal.entries.push_back("once");
        control->removeListener(EventType::Press, "once");
    });
    control->addListener(EventType::Press, "always", journal.noteEvent("always"));
    // On the first tap "always" must still run, although the entry before it vanished during the
    // loop; a loop that closed the gap at once could skip it.
    tap();
    tap();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"once", "always", "always"}));
    EXPECT_FALSE(control->hasListener(EventType::Press, "once"));
}

TEST_F(Listeners, HandlerRemovedByAnEarlierOneDoesNotRun) {
    control->addListener(EventType::Press, "first", [this](const Event&) {
        journal.entries.push_back("first");
        // The later handler is still due in this same dispatch, so whether it is registered has to
        // be checked just before each call, not only at the start.
        control->removeListener(EventType::Press, "second");
    });
    control->addListener(EventType::Press, "second", journal.noteEvent("second"));
    tap();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"first"}));
}

TEST_F(Listeners, HandlerAddedDuringDispatchWaitsForTheNextEvent) {
    control->addListener(EventType::Press, "adder", [this](const Event&) {
        journal.entries.push_back("adder");
        // On the second tap this runs again, but by then "late" is registered and the repeat is
        // ignored. That is why "late" appears just once in the final list.
        control->addListener(EventType::Press, "late", journal.noteEvent("late"));
    });
    tap();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"adder"}));
    tap();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST_F(Listeners, ReplacedKeyAfterSelfRemovalTakesEffectNextEvent) {
    control->addListener(EventType::Press, "step", [this](const Event&) {
        journal.entries.push_back("step one");
        // Frees the key first, since adding a key that is still registered would be ignored. The
        // replacement counts as added during the dispatch, so the first tap notes only "step one"
        // and the two later taps each note "step two".
        control->removeListener(EventType::Press, "step");
        control->addListener(EventType::Press, "step", journal.noteEvent("step two"));
    });
    tap();
    tap();
    tap();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"step one", "step two", "step two"}));
}

}  // namespace
}  // namespace platform
