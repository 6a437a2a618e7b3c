#include "kinds/end_action.h"

#include "kinds/params.h"
#include "kinds/view_link.h"

namespace kinds {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using runtime::Element;
using runtime::JsonNode;

namespace {

struct FormName {
    EndAction::Form form;
    const char* name;
};

constexpr FormName kFormNames[] = {
    {EndAction::Form::Offer, "add_list_fun"}, {EndAction::Form::SetFlag, "set"},
    {EndAction::Form::Nothing, "nothing"},    {EndAction::Form::IntoBar, "inv_fun"},
    {EndAction::Form::LevelEnd, "level_end"}, {EndAction::Form::UnlockRoom, "unlock_room"},
    {EndAction::Form::Link, "link"},
};

// The link child of the room lock and of a linking door.
constexpr const char* kLinkChild = "mc";
constexpr int kRoomTabs = 5;

const char* nameOf(EndAction::Form form) {
    for (const FormName& entry : kFormNames)
        if (entry.form == form) return entry.name;
    return "";
}

EndAction::Form readForm(const JsonNode& name, std::initializer_list<EndAction::Form> allowed) {
    const std::string text = name.string();
    std::string choices;
    for (const EndAction::Form form : allowed) {
        if (text == nameOf(form)) return form;
        choices += (choices.empty() ? "" : ", ") + std::string(nameOf(form));
    }
    name.fail("unknown end action " + runtime::inQuotes(text) + " (" + choices + ")");
}

void armLink(platform::Clip& clip, runtime::LevelOperations& level, const std::string& view) {
    if (DisplayObject* link = clip.childByName(kLinkChild)) armViewLink(*link, level, view);
}

void unlockRoom(const EndAction& action, platform::Clip& clip, runtime::LevelOperations& level) {
    level.unlockRoomTab(action.tab);
    // The first solve takes the player straight into the room; once it has been shown,
    // the link child leads there on every click of the visit.
    if (!level.Var().flag(action.reachedFlag)) {
        level.gotoScene(action.label);
        return;
    }
    DisplayObject* link = clip.childByName(kLinkChild);
    if (!link) return;
    link->addListener(EventType::Click, "clickFunc",
                      [&level, room = action.label](const Event&) { level.gotoScene(room); });
}

}  // namespace

EndAction EndAction::read(const JsonNode& params, const Element& instance,
                          std::initializer_list<Form> allowed) {
    const JsonNode node = params.field("end_action");
    node.expectObject();
    EndAction action;
    action.form = readForm(node.field("do"), allowed);
    switch (action.form) {
        case Form::Offer:
        case Form::IntoBar:
            node.allowOnly({"do", "item"});
            action.item = node.field("item").string();
            requireChild(instance, action.item, node.field("item"));
            break;
        case Form::SetFlag:
            node.allowOnly({"do", "flag"});
            action.flag = node.field("flag").string();
            break;
        case Form::Nothing:
            node.allowOnly({"do"});
            break;
        case Form::LevelEnd:
            node.allowOnly({"do", "input_off", "hide_back_button"});
            action.inputOff = node.booleanOr("input_off", false);
            action.hideBackButton = node.booleanOr("hide_back_button", false);
            break;
        case Form::UnlockRoom: {
            node.allowOnly({"do", "tab", "room", "reached"});
            const JsonNode tab = node.field("tab");
            action.tab = integerAtLeast(tab, 1);
            if (action.tab > kRoomTabs) tab.fail("the tab bar has tabs 1 to 5");
            action.label = node.field("room").string();
            action.reachedFlag = node.field("reached").string();
            requireChild(instance, kLinkChild, node);
            break;
        }
        case Form::Link:
            node.allowOnly({"do", "view"});
            action.label = node.field("view").string();
            requireChild(instance, kLinkChild, node);
            break;
    }
    return action;
}

void EndAction::addReferences(runtime::KindReferences& refs) const {
    switch (form) {
        case Form::Offer:
        case Form::IntoBar:
            refs.offered.push_back({item, "end_action.item"});
            break;
        case Form::SetFlag:
            refs.flags.push_back({flag, "end_action.flag"});
            break;
        case Form::UnlockRoom:
            refs.labels.push_back({label, "end_action.room"});
            refs.flags.push_back({reachedFlag, "end_action.reached"});
            break;
        case Form::Link:
            refs.labels.push_back({label, "end_action.view"});
            break;
        case Form::Nothing:
        case Form::LevelEnd:
            break;
    }
}

std::optional<std::string> EndAction::endFrameChild() const {
    switch (form) {
        case Form::Offer:
        case Form::IntoBar:
            return item;
        case Form::UnlockRoom:
        case Form::Link:
            return std::string(kLinkChild);
        case Form::SetFlag:
        case Form::Nothing:
        case Form::LevelEnd:
            break;
    }
    return std::nullopt;
}

void EndAction::run(platform::Clip& clip, runtime::LevelOperations& level) const {
    switch (form) {
        case Form::Offer:
            // Only a reward the clip still holds: one taken into the bar is no child of it.
            if (DisplayObject* reward = clip.childByName(item)) level.add_list_fun(*reward);
            break;
        case Form::SetFlag:
            level.Var().setFlag(flag, true);
            break;
        case Form::Nothing:
            break;
        case Form::IntoBar: {
            const std::string taken = item + "Taken";
            if (level.Var().flag(taken)) break;
            if (DisplayObject* flown = clip.childByName(item)) {
                level.inv_fun(*flown);
                level.Var().setFlag(taken, true);
            }
            break;
        }
        case Form::LevelEnd:
            if (inputOff) level.mouse_disable_fun();
            if (hideBackButton) level.setBackButtonVisible(false);
            level.scheduleLevelEnd();
            break;
        case Form::UnlockRoom:
            unlockRoom(*this, clip, level);
            break;
        case Form::Link:
            armLink(clip, level, label);
            break;
    }
}

}  // namespace kinds
