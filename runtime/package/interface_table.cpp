/*
 * Holds the table of interface objects and works out which frames each must cover. sceneFramesOf
 * boils the scene list down to a few key frames, and runsOf turns an object's Span into frame runs
 * from them. Separately, an object's Needs is checked against the variant's traits and, for the
 * close button, against the scenes.
 */
#include "runtime/package/interface_table.h"

#include <algorithm>

namespace runtime {

std::vector<InterfaceRole> interfaceObjectsOf(const VariantTraits& traits) {
    // Each row gives name, span, needs, whether it is a text field, and the children with their
    // own text marks. The close button alone takes its name from the variant.
    std::vector<InterfaceRole> objects{
        {"playbtn", Span::Title, Needs::All, false, {}},
        {"moregames", Span::TitleAndEnd, Needs::All, false, {}},
        {"nextbtn", Span::Instructions, Needs::All, false, {}},
        {"playAgain", Span::End, Needs::All, false, {}},
        {"score_txt", Span::End, Needs::All, true, {}},
        {"invMc", Span::Play, Needs::All, false, {{"mc", false}, {"Lbtn", false}, {"Rbtn", false}}},
        {"time_txt", Span::Game, Needs::All, true, {}},
        {"black_mc", Span::Timeline, Needs::All, false, {}},
        {"pauseMc", Span::Play, Needs::All, false, {{"btn", false}}},
        {"walkthrough", Span::Play, Needs::All, false, {}},
        {"walkBg",
         Span::Play,
         Needs::All,
         false,
         {{"mute", false}, {"pauseBtn", false}, {"closeBtn", false}, {"textBtn", false}}},
        {"walk",
         Span::Game,
         Needs::All,
         false,
         {{"content", true},
          {"window", false},
          {"track", false},
          {"thumb", false},
          {"closeBtn", false}}},
        {"effect_mc", Span::Game, Needs::All, false, {}},
        {"back_btn", Span::Play, Needs::All, false, {}},
        {"left_btn", Span::Play, Needs::RoomArrows, false, {}},
        {"right_btn", Span::Play, Needs::RoomArrows, false, {}},
        {"hand", Span::Play, Needs::RoomTabs, false, {}},
        {std::string(traits.closeButton), Span::CloseUps, Needs::CloseButton, false, {}},
    };
    // Adds the tabs bgs1 to bgs5. The child path "tmc.txt" is dotted: txt lies inside tmc.
    for (int k = 1; k <= 5; ++k) {
        objects.push_back({"bgs" + std::to_string(k),
                           Span::Play,
                           Needs::RoomTabs,
                           false,
                           {{"mc", false}, {"tmc", false}, {"tmc.txt", true}}});
    }
    return objects;
}

SceneFrames sceneFramesOf(const std::vector<Scene>& scenes) {
    SceneFrames frames;
    // Starts above any real frame so that min can lower it; with no game scene it stays there
    // while lastGame stays 0. The title frame is not looked up and keeps its default of 1.
    frames.firstGame = 1 << 30;
    for (const Scene& scene : scenes) {
        // Should a role occur twice, the later scene wins; close-ups are all collected.
        if (scene.role == SceneRole::Instructions) frames.instructions = scene.frame;
        if (scene.role == SceneRole::Setup) frames.setup = scene.frame;
        if (scene.role == SceneRole::End) frames.end = scene.frame;
        if (scene.role == SceneRole::CloseUp) frames.closeUps.push_back(scene.frame);
        if (isGameRole(scene.role)) {
            frames.firstGame = std::min(frames.firstGame, scene.frame);
            frames.lastGame = std::max(frames.lastGame, scene.frame);
        }
    }
    return frames;
}

// A close button is recognised in every variant, even where required does not ask for it because
// the level has no close-ups.
bool recognised(Needs needs, const VariantTraits& traits) {
    switch (needs) {
        case Needs::All:
        case Needs::CloseButton:
            return true;
        case Needs::RoomArrows:
            return traits.roomArrows;
        case Needs::RoomTabs:
            return traits.tabLock != TabLock::None;
    }
    return false;
}

bool required(Needs needs, const VariantTraits& traits, const SceneFrames& frames) {
    if (needs == Needs::CloseButton) return !frames.closeUps.empty();
    return recognised(needs, traits);
}

// Both ends of a run are inclusive, so a single frame is written twice. Separate runs may be held
// by separate objects: close-ups on frames 20 and 23 give {20, 20} and {23, 23}, whereas Play is
// one unbroken run from set-up to the last game scene.
std::vector<std::pair<int, int>> runsOf(Span span, const SceneFrames& frames) {
    switch (span) {
        case Span::Title:
            return {{frames.title, frames.title}};
        case Span::Instructions:
            return {{frames.instructions, frames.instructions}};
        case Span::End:
            return {{frames.end, frames.end}};
        case Span::TitleAndEnd:
            return {{frames.title, frames.title}, {frames.end, frames.end}};
        case Span::Play:
            return {{frames.setup, frames.lastGame}};
        case Span::Game:
            return {{frames.firstGame, frames.lastGame}};
        case Span::Timeline:
            return {{1, frames.end}};
        case Span::CloseUps: {
            std::vector<std::pair<int, int>> runs;
            for (int frame : frames.closeUps) runs.emplace_back(frame, frame);
            return runs;
        }
    }
    return {};
}

// The result points into the list passed in, so that list must outlive it and stay unchanged; null
// means no such name.
const InterfaceRole* findInterfaceObject(const std::vector<InterfaceRole>& objects,
                                         std::string_view name) {
    for (const InterfaceRole& object : objects) {
        if (object.name == name) return &object;
    }
    return nullptr;
}

}  // namespace runtime
