/*
 * Drives the room tabs, the hotspots that open zoom views and the back button of a tab-bar level.
 * `resetFields` clears the play's state, then `wireControls` loads the lock state from the package
 * and puts the handlers on the tabs. From then on a tab, hotspot or back press only moves the
 * timeline, and `enterGameScene` brings tabs, back button and hotspots in line with the scene
 * reached. The room behind a view comes from blocks of frames or from the view lists, as the
 * package's navigation says.
 */
#include "runtime/level/tab_bar_navigation.h"

#include "platform/display/text_field.h"
#include "runtime/level/inventory_bar.h"
#include "runtime/level/scene_timeline.h"

namespace runtime {

using platform::DisplayObject;
using platform::EventType;

TabBarNavigation::TabBarNavigation(SceneTimeline& level,
                                   std::shared_ptr<const LevelPackage> package)
    : level_(level), package_(std::move(package)) {}

bool TabBarNavigation::viewListForm() const {
    return package_->traits().navigation == Navigation::ViewLists;
}

void TabBarNavigation::resetFields() {
    totalBgs = 0;
    availBgs = 0;
    blockBgs = 0;
    // The single 0 is the unused entry 0, so that tab k is found at index k without an offset.
    blockArr.assign(1, 0);
    if (viewListForm()) views_.build(package_->viewLists);
}

void TabBarNavigation::wireControls() {
    if (DisplayObject* back = level_.instance("back_btn"))
        back->addListener(EventType::Click, "goto_back_fun",
                          [this](const platform::Event&) { goto_back_fun(); });
    main_bgs_fun();
}

// Just one of the two lock forms is read, as the package's traits choose. A tab number outside
// `blockArr` counts as open, and `blockBgs` 0 means that no tab is locked.
bool TabBarNavigation::locked(int k) const {
    if (package_->traits().tabLock == TabLock::BlockArr)
        return k >= 1 && k < static_cast<int>(blockArr.size()) &&
               blockArr[static_cast<std::size_t>(k)] == 1;
    return blockBgs != 0 && blockBgs == k;
}

DisplayObject* TabBarNavigation::tab(int k) const {
    return level_.instance("bgs" + std::to_string(k));
}

void TabBarNavigation::setTabInput(DisplayObject& tab, bool on) const {
    tab.setMouseEnabled(on);
    tab.setMouseChildren(on);
}

void TabBarNavigation::setThumbAlpha(DisplayObject& tab, double alpha) const {
    if (platform::Container* holder = tab.asContainer())
        if (DisplayObject* thumb = holder->childByName("mc")) thumb->setAlpha(alpha);
}

void TabBarNavigation::sendTabTo(DisplayObject& tab, int frame) const {
    // A tab already on the wanted frame is left alone, so repeated scene entries do not send it
    // there again.
    if (platform::Clip* clip = tab.asClip())
        if (clip->currentFrame() != frame) clip->gotoAndStop(frame);
}

// Copies the package's lock state into the live fields, so `unlockTab` changes this play and not
// the package. The package's flags start at tab 1: 0, 0, 1, 0, 0 becomes 0, 0, 0, 1, 0, 0 here,
// and tab 3 is locked.
void TabBarNavigation::main_bgs_fun() {
    totalBgs = kTabs;
    availBgs = package_->roomTabs.availBgs;
    blockBgs = package_->roomTabs.blockBgs;
    blockArr.assign(1, 0);
    blockArr.insert(blockArr.end(), package_->roomTabs.blockArr.begin(),
                    package_->roomTabs.blockArr.end());
    for (int k = 1; k <= totalBgs; ++k) {
        DisplayObject* each = tab(k);
        if (!each) continue;
        // Tabs past the last room get no handlers and no input; the later loops stop at `availBgs`
        // and never touch them again.
        if (k > availBgs) {
            sendTabTo(*each, Spare);
            setTabInput(*each, false);
            continue;
        }
        wireTab(*each, k);
        // A locked tab has been wired like the others and only loses its input. Once `unlockTab`
        // clears the lock, `bgs_alp_fun` can give the input back without adding handlers.
        if (locked(k)) {
            setThumbAlpha(*each, kDimmed);
            sendTabTo(*each, Locked);
            setTabInput(*each, false);
        }
    }
}

void TabBarNavigation::wireTab(DisplayObject& tab, int k) {
    // `goto_bgs` builds its target label from this number: 3 leads to "p3".
    tab.setField("num", k);
    if (DisplayObject* caption = level_.instance(tab.name() + ".tmc.txt"))
        if (platform::TextField* text = caption->asTextField()) text->setText(std::to_string(k));
    if (DisplayObject* thumb = level_.instance(tab.name() + ".mc"))
        if (platform::Clip* frames = thumb->asClip()) frames->gotoAndStop(k);
    tab.setHandCursor(true);
    // The handlers keep a plain pointer to the tab, so they must not run after the tab is gone.
    DisplayObject* raw = &tab;
    tab.addListener(EventType::Press, "goto_bgs",
                    [this, raw](const platform::Event&) { goto_bgs(*raw); });
    tab.addListener(EventType::PointerOver, "goto_bgs_over",
                    [this, raw](const platform::Event&) { goto_bgs_over(*raw); });
    tab.addListener(EventType::PointerOut, "goto_bgs_out",
                    [this, raw](const platform::Event&) { goto_bgs_out(*raw); });
}

void TabBarNavigation::goto_bgs(DisplayObject& tab) {
    if (level_.gameEnd()) return;
    const std::string label = "p" + std::to_string(static_cast<int>(tab.field("num")));
    // A press on the tab of the scene already showing does not enter that scene again.
    if (level_.currentLabel() != label) level_.gotoAndStop(std::string_view(label));
}

void TabBarNavigation::goto_bgs_over(DisplayObject& tab) {
    if (!level_.gameEnd()) level_.bar().add_glow_fun(tab);
}

void TabBarNavigation::goto_bgs_out(DisplayObject& tab) {
    if (!level_.gameEnd()) level_.bar().remov_glow_fun(tab);
}

// An unlocked tab that still shows its locked look gets its normal one here.
void TabBarNavigation::bgs_alp_fun(int room) {
    // The tab of the current room is dimmed and takes no input, and the other open tabs are bright
    // and live. With room 0 no tab counts as current, so all the open ones are live.
    for (int k = 1; k <= availBgs; ++k) {
        DisplayObject* each = tab(k);
        if (!each) continue;
        // A locked tab keeps its look unless the play is in its room; the current room's tab goes
        // to its normal frame even when locked.
        if (k != room && locked(k)) continue;
        setThumbAlpha(*each, k == room ? kDimmed : 1);
        setTabInput(*each, k != room);
        sendTabTo(*each, Normal);
    }
}

// Leaves the tabs' frames as they are, because the next `bgs_alp_fun` restores brightness and
// input for the open tabs.
void TabBarNavigation::bgs_vis_fun() {
    for (int k = 1; k <= availBgs; ++k) {
        if (DisplayObject* each = tab(k)) {
            setThumbAlpha(*each, kDimmed);
            setTabInput(*each, false);
        }
    }
}

// The room lock's end frame opens the locked tab for the rest of the game.
void TabBarNavigation::unlockTab(int k) {
    // Both lock forms are cleared, so the caller need not know which one the level uses. The tab's
    // look changes only at the next `bgs_alp_fun`.
    if (k >= 1 && k < static_cast<int>(blockArr.size())) blockArr[static_cast<std::size_t>(k)] = 0;
    if (blockBgs == k) blockBgs = 0;
}

void TabBarNavigation::bgs_fun(DisplayObject& hotspot) {
    // In the view-list form the number is read from the name: "pMc7" loses its first three
    // characters, gives "p7" and so view 7. The other form reads the `num` that `armHotspots`
    // stored.
    const int view = viewListForm() ? viewNumber("p" + hotspot.name().substr(3))
                                    : static_cast<int>(hotspot.field("num"));
    // The handler goes before the jump and comes back when `armHotspots` runs at the next entry to
    // the room.
    hotspot.removeListener(EventType::Press, "bgs_fun");
    if (view > 0) level_.gotoAndStop(std::string_view("p" + std::to_string(view)));
}

// Finds the room from where the timeline stands now. When no list or block holds the current view,
// the room stays 0 and the press does nothing.
void TabBarNavigation::goto_back_fun() {
    int room = 0;
    if (viewListForm()) {
        room = views_.roomOf(level_.currentLabel());
    } else {
        const int frame = level_.currentFrame();
        for (const BackBlock& block : package_->backRule.blocks)
            if (frame >= block.firstFrame && frame <= block.lastFrame)
                room = roomNumber(block.room);
    }
    if (room > 0)
        level_.gotoAndStop(
            std::string_view(package_->rooms[static_cast<std::size_t>(room - 1)].label));
}

int TabBarNavigation::roomNumber(std::string_view label) const {
    for (std::size_t i = 0; i < package_->rooms.size(); ++i)
        if (package_->rooms[i].label == label) return static_cast<int>(i + 1);
    return 0;
}

// The room a zoom view belongs to: the one whose hotspot opens it.
int TabBarNavigation::roomOfView(std::string_view label) const {
    if (viewListForm()) return views_.roomOf(label);
    // The frame comes from the package's scene and not from the playhead, so the answer depends on
    // the label alone.
    const Scene* scene = package_->scene(label);
    if (!scene) return 0;
    for (const BackBlock& block : package_->backRule.blocks)
        if (scene->frame >= block.firstFrame && scene->frame <= block.lastFrame)
            return roomNumber(block.room);
    return 0;
}

void TabBarNavigation::armHotspots(int room) {
    // Room 0 means that no room was found, and `room - 1` would then index outside the list.
    if (room < 1) return;
    const std::vector<int> numbers =
        viewListForm() ? views_.list(room)
                       : package_->rooms[static_cast<std::size_t>(room - 1)].hotspots;
    for (int k : numbers) {
        DisplayObject* hotspot = level_.instance("pMc" + std::to_string(k));
        if (!hotspot) continue;
        if (!viewListForm()) hotspot->setField("num", k);
        hotspot->setHandCursor(true);
        hotspot->addListener(EventType::Press, "bgs_fun",
                             [this, hotspot](const platform::Event&) { bgs_fun(*hotspot); });
    }
}

void TabBarNavigation::enterGameScene(std::string_view label) {
    const Scene* scene = package_->scene(label);
    if (!scene) return;
    const auto setBack = [this](bool shown) {
        if (DisplayObject* back = level_.instance("back_btn")) back->setVisible(shown);
    };
    // A close-up shuts off the tabs and hides the back button. A room hides it too and arms its
    // hotspots. The remaining scenes dim the tab of the room they belong to and show the back
    // button, except in a nested view.
    switch (scene->role) {
        case SceneRole::CloseUp:
            bgs_vis_fun();
            setBack(false);
            return;
        case SceneRole::Room: {
            const int room = roomNumber(label);
            bgs_alp_fun(room);
            setBack(false);
            armHotspots(room);
            return;
        }
        default:
            bgs_alp_fun(roomOfView(label));
            setBack(scene->role != SceneRole::NestedView);
            return;
    }
}

}  // namespace runtime
