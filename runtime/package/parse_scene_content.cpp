/*
 * Reads the content list of a scene into elements. A format 2 entry with a "changed" part is
 * expanded into three elements, the changed picture, the first picture and a hotspot, together
 * with hide steps that choose which picture shows. The hides and their paths travel beside the
 * elements in SceneContent, and parseScenes appends them to the steps run on entering the scene.
 */
#include "runtime/package/parse_scene_content.h"

#include <set>
#include <string>

#include "runtime/package/parse_forms.h"

namespace runtime {

namespace {

constexpr std::string_view kChanged = "changed";

// The hotspot over a changed picture takes the presses and shows nothing.
Element hotspotOver(const Element& picture) {
    platform::Look look;
    look.shape = platform::Shape::Rectangle;
    // Takes the box of the first look, so the picture must have one; expandChanged makes sure by
    // requiring "look".
    look.box = picture.looks.front().box;
    look.fill = platform::Color::rgb(0x000000, 0);
    look.outlineWidth = 0;
    Element hotspot;
    // The hotspot keeps the plain name while the two pictures get suffixes, so a rule that names
    // the picture reaches the hotspot.
    hotspot.name = picture.name;
    hotspot.x = picture.x;
    hotspot.y = picture.y;
    hotspot.rotation = picture.rotation;
    hotspot.looks = {look};
    return hotspot;
}

// The changed picture shows once every condition holds, so each condition that fails hides it.
Condition negated(const JsonNode& node, const Condition& condition) {
    Condition opposite = condition;
    switch (condition.kind) {
        case Condition::Kind::FlagSet:
            opposite.kind = Condition::Kind::FlagClear;
            return opposite;
        case Condition::Kind::FlagClear:
            opposite.kind = Condition::Kind::FlagSet;
            return opposite;
        // These kinds have no opposite among the conditions, so they end in the failure below.
        case Condition::Kind::CounterAtLeast:
        case Condition::Kind::Window1:
            break;
    }
    node.fail("a changed picture shows on flags alone (\"flag\" or \"not_flag\")");
}

Step hideStep(std::string clip, std::vector<Condition> when) {
    Step step;
    step.op = Step::Op::Hide;
    step.clip = std::move(clip);
    step.when = std::move(when);
    return step;
}

// Hides the first picture once all of `when` holds, the changed one while any of it fails.
void addHides(const JsonNode& changed, const std::string& name, SceneContent& content) {
    const JsonNode whenNode = changed.field("when");
    const std::vector<Condition> when = parseConditions(whenNode);
    if (when.empty()) whenNode.fail("a changed picture needs at least one condition");
    // For a picture door with the conditions a set and b clear, this hides door_first when both
    // hold, and the loop hides door_changed when a is clear and again when b is set. So exactly
    // one of the two shows for any state of the flags.
    content.hides.push_back(hideStep(name + "_first", when));
    for (std::size_t i = 0; i < when.size(); ++i) {
        // Rebuilds the node of the single condition with its own path, so that an error from
        // negated points at that condition and not at the list.
        const JsonNode condition(whenNode.json().elements()[i], indexPath(whenNode.path(), i));
        content.hides.push_back(hideStep(name + "_changed", {negated(condition, when[i])}));
    }
    // Only the new slots get this path. If an earlier picture left two hides and this one adds
    // three, entries 0 and 1 stay as they were and 2 to 4 are filled.
    content.hidePaths.resize(content.hides.size(), changed.path());
}

void expandChanged(const JsonNode& entry, const LookStyles& styles, SceneContent& content) {
    const JsonNode changed = entry.field(kChanged);
    // These keys are refused so that the element has the one look whose svg is swapped below.
    for (std::string_view other : {"frames", "captions", "svgs", "text", "children"}) {
        if (entry.has(other))
            changed.fail("a changed picture is one look, without \"" + std::string(other) + "\"");
    }
    if (!entry.has("look")) changed.fail("a changed picture needs the \"look\" it changes");
    changed.allowOnly({"svg", "when"});
    const Element picture = parseElement(entry, ElementForm{false, false, {kChanged}, &styles});
    Element after = picture;
    after.name += "_changed";
    const JsonNode svg = changed.field("svg");
    after.looks.front().svg = svg.string();
    if (after.looks.front().svg.empty()) svg.fail("a changed picture names its svg");
    // addHides gets the plain name and adds "_first" and "_changed" itself, so the suffixes there
    // and here must stay the same.
    addHides(changed, picture.name, content);

    Element before = picture;
    before.name += "_first";
    content.elements.push_back(std::move(after));
    content.elements.push_back(std::move(before));
    content.elements.push_back(hotspotOver(picture));
}

}  // namespace

SceneContent parseSceneContent(const JsonNode& node, const LookStyles& styles, bool format2) {
    SceneContent content;
    std::set<std::string> names;
    for (const JsonNode& entry : node.elements()) {
        const std::size_t built = content.elements.size();
        if (format2 && entry.has(kChanged)) {
            expandChanged(entry, styles, content);
        } else {
            content.elements.push_back(parseElement(entry, ElementForm{false, false, {}, &styles}));
        }
        // Checks every element this entry produced. A changed picture door takes three names, so
        // another entry called door_first is a duplicate too, reported at whichever entry comes
        // later.
        for (std::size_t i = built; i < content.elements.size(); ++i) {
            const std::string& name = content.elements[i].name;
            if (!names.insert(name).second) {
                failAt(joinPath(entry.path(), "name"),
                       "duplicate name \"" + name + "\" among its siblings");
            }
        }
    }
    return content;
}

}  // namespace runtime
