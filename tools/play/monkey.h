#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/log/logger.h"
#include "runtime/kinds/kind_registry.h"
#include "tools/play/script.h"

namespace play {

struct MonkeyRun {
    std::uint64_t seed = 1;
    int steps = 1000;
    // The level played by a run that is not of the whole app.
    std::string level = "Game1";
    // The whole app through the shell: the level select and its carousel, Home at random
    // moments, reopening, the shell's pause overlay and the advertising's interstitials.
    bool wholeApp = false;
    // Walkthrough scripts, each of the level it loads or opens from the level select. A
    // level run first plays as many commands of its level's walkthrough as the seed says
    // (from the title onward), so that runs start deep in the level too; every run replays
    // parts of a level's play from its title now and then.
    std::vector<Script> walkthroughs;
    // False: a level run starts on the title; its walkthrough still serves the replays.
    bool startAlongTheWalkthrough = true;
};

// How much of the app a run reached.
struct MonkeyFigures {
    int levelLoads = 0;
    // Levels that left the stage: by Home in the shell, by a new load of a level alone.
    int levelsLeft = 0;
    int levelEnds = 0;
    int playsAgain = 0;
    int deactivations = 0;
    int interstitials = 0;
    int replaysFinished = 0;
    // Replays that could not go on (each one a violation too).
    int replaysBroken = 0;
};

struct MonkeyResult {
    // One line per violation, naming the seed, the step and the input that came before it;
    // a violation that stays broken is reported once.
    std::vector<std::string> violations;
    // Set when the run could not be started at all.
    std::string error;
    // How many commands of the walkthrough were played past the title first.
    std::size_t preludeCommands = 0;
    std::set<std::string> labelsSeen;
    std::set<std::string> itemsTaken;
    MonkeyFigures figures;
};

// One line on what the run reached and found.
std::string summaryOf(const MonkeyRun& run, const MonkeyResult& result);

// The level a walkthrough plays: the package it loads, or the level button it presses in
// the shell's level select; empty when it names neither.
std::string levelOfWalkthrough(const Script& script);

// Plays `run.level` (or, for the whole app, the shell from its first frame) from the asset
// folder with seeded random input: presses at random points and on random visible objects,
// presses while the level fades or an item flies, drags from bar items and the walkthrough
// panel's thumb, pointer moves and leaves, time steps of 0 to 2000 ms, play again on the end
// screen and replays of the walkthrough; for the whole app also Home, reopening, the level
// select and deactivation. It checks the level's invariants after every step and again
// after every pause long enough for the level to settle, and what must hold from one play
// and one load to the next. The same seed on the same build gives the same run.
MonkeyResult runMonkey(const MonkeyRun& run, const runtime::KindRegistry& kinds,
                       const std::filesystem::path& assetFolder, platform::Logger& logger);

}  // namespace play
