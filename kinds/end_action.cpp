/*
 * Reads the "end_action" object of a clip into one of seven forms and runs that form on the clip's
 * end frame. EndAction::read finds the form by its "do" name in a table built from the variant
 * end_form::Any, skipping forms the kind does not allow. After that, each call on EndAction is
 * passed by std::visit to the form it holds. Since the end frame runs its action on every visit,
 * the forms look at the clip's children and at Var afresh each time.
 */
#include "kinds/end_action.h"

#include <array>
#include <utility>

#include "kinds/params.h"
#include "kinds/view_link.h"
#include "runtime/package/flag_names.h"

namespace kinds {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using runtime::Element;
using runtime::JsonNode;
using runtime::KindReferences;
using runtime::LevelOperations;

namespace end_form {

namespace {

// The error text in UnlockRoom::read names the same range and must change with it.
constexpr int kRoomTabs = 5;

// The reward child of an offer or a flight into the bar.
std::string readItem(const JsonNode& node, const Element& instance) {
    // "do" was already used to choose the form, but it sits in the same object, so each form has
    // to list it as allowed.
    node.allowOnly({"do", "item"});
    std::string item = node.field("item").string();
    requireChild(instance, item, node.field("item"));
    return item;
}

}  // namespace

Offer Offer::read(const JsonNode& node, const Element& instance) {
    return {readItem(node, instance)};
}

void Offer::addReferences(KindReferences& refs) const {
    refs.offered.push_back({item, "end_action.item"});
}

void Offer::run(Clip& clip, LevelOperations& level) const {
    // Only a reward the clip still holds: one taken into the bar is no child of it.
    if (DisplayObject* reward = clip.childByName(item)) level.add_list_fun(*reward);
}

SetFlag SetFlag::read(const JsonNode& node, const Element&) {
    node.allowOnly({"do", "flag"});
    SetFlag form;
    form.flag = node.field("flag").string();
    return form;
}

void SetFlag::addReferences(KindReferences& refs) const {
    refs.flags.push_back({flag, "end_action.flag"});
}

void SetFlag::run(Clip&, LevelOperations& level) const {
    level.Var().setFlag(flag, true);
}

Nothing Nothing::read(const JsonNode& node, const Element&) {
    node.allowOnly({"do"});
    return {};
}

IntoBar IntoBar::read(const JsonNode& node, const Element& instance) {
    return {readItem(node, instance)};
}

void IntoBar::addReferences(KindReferences& refs) const {
    refs.offered.push_back({item, "end_action.item"});
}

// Runs on every visit to the end frame, so the taken flag is tested first to keep the item from
// flying twice. The flag is set only when the child was found; a missing child leaves the item
// untaken.
void IntoBar::run(Clip& clip, LevelOperations& level) const {
    const std::string taken = runtime::takenFlag(item);
    if (level.Var().flag(taken)) return;
    if (DisplayObject* flown = clip.childByName(item)) {
        level.inv_fun(*flown);
        level.Var().setFlag(taken, true);
    }
}

LevelEnd LevelEnd::read(const JsonNode& node, const Element&) {
    node.allowOnly({"do", "input_off", "hide_back_button"});
    LevelEnd form;
    form.inputOff = node.booleanOr("input_off", false);
    form.hideBackButton = node.booleanOr("hide_back_button", false);
    return form;
}

// Neither switch is on unless the params ask for it. Both act at once, while the level end itself
// is only scheduled.
void LevelEnd::run(Clip&, LevelOperations& level) const {
    if (inputOff) level.mouse_disable_fun();
    if (hideBackButton) level.setBackButtonVisible(false);
    level.scheduleLevelEnd();
}

UnlockRoom UnlockRoom::read(const JsonNode& node, const Element& instance) {
    node.allowOnly({"do", "tab", "room", "reached"});
    UnlockRoom form;
    const JsonNode tab = node.field("tab");
    form.tab = integerAtLeast(tab, 1);
    // A tab of 6 fails here; 0 has already failed in integerAtLeast.
    if (form.tab > kRoomTabs) tab.fail("the tab bar has tabs 1 to 5");
    form.room = node.field("room").string();
    form.reachedFlag = node.field("reached").string();
    // The link child is required up front, although run uses it only once the reached flag is set.
    requireChild(instance, kViewLinkChild, node);
    return form;
}

void UnlockRoom::addReferences(KindReferences& refs) const {
    refs.labels.push_back({room, "end_action.room"});
    refs.flags.push_back({reachedFlag, "end_action.reached"});
}

std::optional<std::string> UnlockRoom::endFrameChild() const {
    return kViewLinkChild;
}

void UnlockRoom::run(Clip& clip, LevelOperations& level) const {
    // Comes before the flag test, so the tab is unlocked on first and later visits alike.
    level.unlockRoomTab(tab);
    // The first solve takes the player straight into the room; once it has been shown,
    // the link child leads there on every click of the visit.
    if (!level.Var().flag(reachedFlag)) {
        level.gotoScene(room);
        return;
    }
    DisplayObject* link = clip.childByName(kViewLinkChild);
    if (!link) return;
    // The room name is copied into the listener, which therefore does not depend on this form
    // staying alive. The level is held by reference and must outlive the listener.
    link->addListener(EventType::Click, "clickFunc",
                      [&level, room = room](const Event&) { level.gotoScene(room); });
}

Link Link::read(const JsonNode& node, const Element& instance) {
    node.allowOnly({"do", "view"});
    Link form{node.field("view").string()};
    requireChild(instance, kViewLinkChild, node);
    return form;
}

void Link::addReferences(KindReferences& refs) const {
    refs.labels.push_back({view, "end_action.view"});
}

std::optional<std::string> Link::endFrameChild() const {
    return kViewLinkChild;
}

void Link::run(Clip& clip, LevelOperations& level) const {
    // Without the child there is nothing to arm, and the end frame simply stays as it is.
    if (DisplayObject* link = clip.childByName(kViewLinkChild)) armViewLink(*link, level, view);
}

}  // namespace end_form

namespace {

// A plain function pointer, not a std::function, lets the whole table be a compile-time constant.
struct FormReader {
    std::string_view name;
    end_form::Any (*read)(const JsonNode& node, const Element& instance);
};

// Expands to one entry per variant index: 0 gives Offer under "add_list_fun", 6 gives Link under
// "link". A form added to Any gets its entry by itself, provided it has a name and a static read.
template <std::size_t... Index>
constexpr auto formReaders(std::index_sequence<Index...>) {
    return std::array<FormReader, sizeof...(Index)>{{
        {std::variant_alternative_t<Index, end_form::Any>::name,
         [](const JsonNode& node, const Element& instance) -> end_form::Any {
             return std::variant_alternative_t<Index, end_form::Any>::read(node, instance);
         }}...,
    }};
}

// One reader per form, at the form's index in end_form::Any.
constexpr auto kFormReaders =
    formReaders(std::make_index_sequence<std::variant_size_v<end_form::Any>>{});

}  // namespace

EndAction EndAction::read(const JsonNode& params, const Element& instance,
                          const EndForms& allowed) {
    const JsonNode node = params.field("end_action");
    node.expectObject();
    const JsonNode name = node.field("do");
    const std::string text = name.string();
    std::string choices;
    for (std::size_t index = 0; index < kFormReaders.size(); ++index) {
        // A form that exists but is not allowed is treated like an unknown name. The index means
        // the same form here as in EndForms, since both come from Any.
        if (!allowed.allows(index)) continue;
        const FormReader& reader = kFormReaders[index];
        if (text == reader.name) {
            EndAction action;
            action.form_ = reader.read(node, instance);
            return action;
        }
        // Collects the allowed names passed over so far, so a failed search has them all: a door
        // group given "link" reports only "add_list_fun" as a choice.
        choices += (choices.empty() ? "" : ", ") + std::string(reader.name);
    }
    name.fail("unknown end action " + runtime::inQuotes(text) + " (" + choices + ")");
}

// std::visit needs this member on every form; those with nothing to report inherit an empty one
// from Plain.
void EndAction::addReferences(KindReferences& refs) const {
    std::visit([&refs](const auto& form) { form.addReferences(refs); }, form_);
}

std::optional<std::string> EndAction::endFrameChild() const {
    return std::visit([](const auto& form) { return form.endFrameChild(); }, form_);
}

void EndAction::run(Clip& clip, LevelOperations& level) const {
    std::visit([&clip, &level](const auto& form) { form.run(clip, level); }, form_);
}

}  // namespace kinds
