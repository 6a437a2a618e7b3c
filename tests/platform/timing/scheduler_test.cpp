/*
 * Exercises the timer queue and the scopes that own timers. Time moves only when a test calls
 * runUntil, so the results do not depend on real time, and the journal records which callbacks ran
 * and in what order. The tests go from ordering and repeating timers to cancelling by handle, by
 * scope, and from inside a running callback.
 */
#include "platform/timing/scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::Journal;

class Timers : public ::testing::Test {
protected:
    Scheduler scheduler;
    // Declared after the scheduler so that it is destroyed first: a scope that ends cancels its
    // timers and needs the scheduler for that.
    TimerScope scope{scheduler};
    Journal journal;
};

TEST_F(Timers, DueTimeThenSchedulingOrderDecidesWhoRunsFirst) {
    scope.after(30, journal.note("c"));
    scope.after(10, journal.note("a"));
    scope.after(10, journal.note("b"));
    scope.after(0, journal.note("now"));
    scope.after(30, journal.note("d"));
    scheduler.runUntil(5);
    // Scheduled at 5 with a delay of 5, this is due at 10, level with a and b. It was scheduled
    // last, so it runs after them but before c at 30.
    scope.after(5, journal.note("late but due with a and b"));

    scheduler.runUntil(100);

    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"now", "a", "b", "late but due with a and b", "c", "d"}));
}

TEST_F(Timers, OnlyTimersDueByThenRun) {
    scope.after(10, journal.note("due"));
    scope.after(11, journal.note("not yet"));
    // The limit is inclusive: the timer due at 10 runs, the one at 11 stays queued and is what
    // nextDue() reports.
    scheduler.runUntil(10);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"due"}));
    EXPECT_EQ(scheduler.now(), 10);
    EXPECT_EQ(scheduler.nextDue(), 11);
}

TEST_F(Timers, TimerScheduledForTheSameInstantRunsInTheSameBatchAfterThoseAlreadyDue) {
    scope.after(10, [this] {
        journal.entries.push_back("a");
        // Due at 10 again, since the clock reads 10 while this runs. The running batch has to pick
        // up timers added by its own callbacks, behind those already due.
        scope.after(0, journal.note("a's follow-up"));
    });
    scope.after(10, journal.note("b"));
    scope.after(11, journal.note("next instant"));

    scheduler.runUntil(10);

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a", "b", "a's follow-up"}));
}

TEST_F(Timers, RepeatingTimerRunsEveryInterval) {
    scope.every(100, journal.note("tick"));
    // The steps of 50 reach the due times 100, 200, 300 and 400, and the steps between them run
    // nothing, which gives four entries.
    for (Millis t = 50; t <= 400; t += 50) scheduler.runUntil(t);
    EXPECT_EQ(journal.entries.size(), 4u);
}

TEST_F(Timers, RepeatingTimerThatFellBehindFiresOnceAndRestartsFromNow) {
    scope.every(100, journal.note("tick"));
    scheduler.runUntil(100);
    journal.entries.clear();

    // The timer was next due at 200, so nine due times (200 to 1000) have passed by 1050. It runs
    // once, and the next interval counts from 1050, giving 1150 rather than 1100.
    scheduler.runUntil(1050);
    EXPECT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(scheduler.nextDue(), 1150);

    scheduler.runUntil(1149);
    EXPECT_EQ(journal.entries.size(), 1u);
    scheduler.runUntil(1150);
    EXPECT_EQ(journal.entries.size(), 2u);
}

TEST_F(Timers, ClockNeverGoesBack) {
    scheduler.runUntil(500);
    scheduler.runUntil(100);
    EXPECT_EQ(scheduler.now(), 500);
}

TEST_F(Timers, ScopeCancelsEverythingItOwnsAndNothingElse) {
    TimerScope level(scheduler);
    level.after(10, journal.note("level once"));
    level.every(10, journal.note("level clock"));
    scope.after(10, journal.note("shell"));

    level.cancelAll();
    scheduler.runUntil(100);

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"shell"}));
}

TEST_F(Timers, EndingAScopeCancelsItsTimers) {
    {
        TimerScope visit(scheduler);
        visit.after(10, journal.note("visit once"));
        visit.every(10, journal.note("visit clock"));
    }
    scheduler.runUntil(100);
    EXPECT_TRUE(journal.entries.empty());
    // Checks that the timers have left the queue, not just that their callbacks stayed silent.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(Timers, CancellingTwiceOrAfterTheRunIsHarmless) {
    const TimerHandle cancelled = scope.after(10, journal.note("cancelled"));
    const TimerHandle ran = scope.after(5, journal.note("ran"));
    scope.after(20, journal.note("other"));

    // The result tells whether a pending timer was really removed: true the first time, false for
    // one already cancelled or already run.
    EXPECT_TRUE(scope.cancel(cancelled));
    EXPECT_FALSE(scope.cancel(cancelled));
    scheduler.runUntil(7);
    EXPECT_FALSE(scope.cancel(ran));
    scheduler.runUntil(100);

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"ran", "other"}));
    EXPECT_FALSE(scheduler.isPending(cancelled));
}

TEST_F(Timers, TimerCancelledByAnotherDueAtTheSameInstantDoesNotRun) {
    // Captured by reference because the handle is assigned only after the first timer has been
    // scheduled; by the time the callback runs at 10 it is set.
    TimerHandle victim;
    scope.after(10, [&] {
        journal.entries.push_back("first");
        scope.cancel(victim);
    });
    victim = scope.after(10, journal.note("victim"));
    scheduler.runUntil(10);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"first"}));
}

TEST_F(Timers, TimerMayEndItsOwnScope) {
    // Held by pointer so that the callback can destroy the scope owning the very timer that is
    // running. The repeat must then not be queued again, and the second timer due at the same
    // instant must not run.
    auto level = std::make_unique<TimerScope>(scheduler);
    level->every(10, [&] {
        journal.entries.push_back("tick");
        level.reset();
    });
    level->after(10, journal.note("same instant, same scope"));
    scheduler.runUntil(100);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"tick"}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

}  // namespace
}  // namespace platform
