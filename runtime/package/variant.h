#pragma once

#include <optional>
#include <string_view>

namespace runtime {

// The navigation variants of the runtime. The Doll level's tab bar with view lists is a
// variant of its own: it lays its frames out like the arrow-list variant.
enum class Variant { Arrow, TabBar, ArrowList, TabBarViewLists };

// Where the game scenes sit on the scene timeline.
enum class GameLayout {
    Consecutive,  // "p<k>" on frame firstGameFrame - 1 + k
    TabBlocks,    // rooms from firstGameFrame, then one block per room and one of close-ups
};

// Which form tells a room its hotspots and a zoom view its way back.
enum class Navigation {
    ZoomArray,     // rooms arm numbered hotspots, zoomArray maps them to views
    RoomHotspots,  // rooms arm pMc<k>, which opens "p<k>"; back by blocks of frames
    ViewLists,     // bg<k>Array lists the views of room k: hotspots and back at once
};

enum class TabLock { None, BlockBgs, BlockArr };

// Where a press on a bar item may open a close-up, so that none opens inside an item
// close-up.
enum class CloseUpGuard {
    NoWindowNorTarget,  // no item close-up is open (`window`) and the target is not shown
    NotAtTarget,        // the trigger's target is not the scene shown
    BeforeCloseUps,     // the frame shown comes before every close-up scene
    OutsideCloseUps,    // the scene shown is no close-up scene
};

// What a package of each variant must look like and how its runtime behaves. Variant
// differences are data, so the loader and the runtime read them from here instead of
// testing the variant.
struct VariantTraits {
    Variant variant;
    std::string_view name;

    // The package's layout and navigation.
    int instructionsFrame;
    int setupFrame;
    int firstGameFrame;
    GameLayout layout;
    bool endFollowsLastGameScene;
    Navigation navigation;
    TabLock tabLock;
    bool roomArrows;
    bool labelCframe;  // cframe holds a scene label instead of a frame number
    bool usesCframe1;
    std::string_view hotspotPrefix;
    std::string_view closeButton;
    bool sideRooms;    // rooms off the arrows' row, reached from a hotspot
    bool window1Flag;  // close rules and scene steps may set and test `window1`

    // Presses on items and the close-ups they open.
    CloseUpGuard closeUpGuard;
    bool itemPressOpensWindow;  // a close-up opened by hiding or consuming the item sets `window`
    bool closeUpPressDrags;     // the pressed item is dragged even while its close-up shows
    bool closeButtonOnPress;    // closebtn_func on press; else close_fun on click
    bool singleHitHidesItem;    // a single-item drop hides the item before it goes back
    bool handCursorOnOffers;    // an item offered by add_list_fun shows the hand cursor

    // The flow of a play.
    bool playButtonSound;          // the title's play button plays "button"
    bool handCursorOnFlowButtons;  // next, play again and more games show the hand cursor
    bool flowButtonsFade;          // next and play again reach their scene through the fade
    bool levelEndFades;            // gover_fun reaches the end scene through the fade
    bool moreGamesOnClick;         // the end scene's more-games button acts on click, not press
    bool initAtSetup;              // Init runs in the set-up scene instead of in Main
    bool initHidesRoomControls;    // Init hides the back, left and right buttons
    bool firstSceneAfterMain;      // the set-up shows p1 a frame later, after Main
    bool endScreenWiredAtOnce;     // the end scene wires its buttons on entry, not 1 ms later
    bool pointerZones;             // the stage pointer keeps its zone state in the clip `hand`
    bool clockStopsAtLevelEnd;     // timer_fun counts nothing once gameEnd is set
    double glowBlur;               // the hover glow of bar items and tabs
    double glowStrength;
};

const VariantTraits& traitsOf(Variant variant);
std::optional<Variant> variantNamed(std::string_view name);

}  // namespace runtime
