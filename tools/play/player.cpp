/*
 * Plays a script command by command on a headless host and collects a line of text per failure
 * instead of stopping at the first. The verb picks a handler, which looks its dotted paths up on
 * the stage anew, so no object pointer outlives a command. Loading replaces the subject, which
 * answers for the label, the flags and the bar, while text and visibility are read from the
 * display tree. Handlers index the arguments directly, so a command must arrive with as many as
 * its verb takes.
 */
#include "tools/play/player.h"

#include <charconv>

#include "platform/display/text_field.h"
#include "tools/play/display_walk.h"

namespace play {

using platform::DisplayObject;
using platform::Point;

namespace {

// The form in which `expect bar` writes its items: "key" and "rope" give "key,rope", and no items
// give an empty string.
std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

std::string lineOf(const Command& command) {
    std::string text = command.verb;
    for (const auto& arg : command.args) text += " " + arg;
    return text;
}

// The objects a dotted path names, topmost first: every object named as its first segment,
// anywhere below the stage, then down through children of the following names.
class PathSearch {
public:
    // Splits at the dots: "bar.key" gives "bar" and "key". There is at least one segment, even for
    // an empty path, so front() is valid. The segments are views into `path`, which must outlive
    // the search.
    explicit PathSearch(std::string_view path) {
        for (std::size_t start = 0;;) {
            const auto dot = path.find('.', start);
            segments_.push_back(path.substr(start, dot - start));
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
    }

    // The first found that shows on the stage, else the first found; the search ends as soon
    // as one shows.
    DisplayObject* run(DisplayObject& root) {
        searchHeads(root);
        // Falling back to a hidden match lets expectVisible tell an object that is there but
        // hidden from one that is absent.
        return shown_ ? shown_ : first_;
    }

private:
    bool done() const { return shown_ != nullptr; }

    // A node that matches is still searched below, since a head of the same name may lie deeper.
    // Children go last to first because later ones are drawn on top.
    void searchHeads(DisplayObject& node) {
        if (node.name() == segments_.front()) resolveBelow(node, 1);
        const auto* container = node.asContainer();
        if (!container) return;
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend() && !done(); ++it) searchHeads(**it);
    }

    // `next` is the index of the segment to match among the direct children. Same-named siblings
    // are each tried until a match shows, so a first "panel" without a "button" does not hide a
    // second one that has it.
    void resolveBelow(DisplayObject& node, std::size_t next) {
        // This also cuts short the loop below, which goes on calling for further siblings after a
        // match has shown.
        if (done()) return;
        // A path of one segment arrives here with `next` 1 and is found at once.
        if (next == segments_.size()) return found(node);
        const auto* container = node.asContainer();
        if (!container) return;
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->name() == segments_[next]) resolveBelow(**it, next + 1);
    }

    void found(DisplayObject& object) {
        if (!first_) first_ = &object;
        if (showsOnStage(object)) shown_ = &object;
    }

    std::vector<std::string_view> segments_;
    DisplayObject* first_ = nullptr;
    DisplayObject* shown_ = nullptr;
};

}  // namespace

DisplayObject* findOnStage(platform::Stage& stage, std::string_view path) {
    return PathSearch(path).run(stage);
}

Player::Player(platform::HeadlessHost& host, Starter starter, Screenshotter screenshotter)
    : host_(host), starter_(std::move(starter)), screenshotter_(std::move(screenshotter)) {}

std::vector<std::string> Player::run(const Script& script) {
    // Only the failures are reset; the subject stays, so a further script can go on from where the
    // last one ended.
    failures_.clear();
    for (const Command& command : script.commands) execute(command);
    return failures_;
}

void Player::execute(const Command& command) {
    const std::string& verb = command.verb;
    if (verb == "load" || verb == "shell") return start(command);
    if (verb == "press" || verb == "click") return pressAndRelease(command);
    if (verb == "hold") return hold(command);
    if (verb == "move") return moveTo(command);
    // Lets go wherever the pointer is now, which ends a `hold` after any moves in between.
    if (verb == "release") return host_.release(host_.stage().pointer());
    if (verb == "leave") return host_.leave();
    if (verb == "drag") return drag(command);
    if (verb == "advance") return advance(command);
    if (verb == "expect") return expect(command);
    if (verb == "screenshot") return screenshot(command);
    fail(command, "unknown command");
}

void Player::fail(const Command& command, const std::string& message) {
    failures_.push_back("line " + std::to_string(command.line) + ": " + lineOf(command) + ": " +
                        message);
}

// Null means the failure is already recorded, so callers just return without reporting again.
DisplayObject* Player::resolve(const Command& command, const std::string& path) {
    DisplayObject* object = findOnStage(host_.stage(), path);
    if (!object) fail(command, "no object '" + path + "' on the stage");
    return object;
}

void Player::start(const Command& command) {
    auto started = starter_(command);
    // After a failed start the subject of an earlier load stays, and the commands that follow
    // still run against it.
    if (auto* error = std::get_if<std::string>(&started)) return fail(command, *error);
    subject_ = std::move(std::get<std::unique_ptr<Subject>>(started));
}

std::optional<Point> Player::pointOf(const Command& command, const std::string& path) {
    DisplayObject* object = resolve(command, path);
    if (!object) return std::nullopt;
    // A player can only touch what the window shows: an object moved off the stage (a level
    // button waiting below the carousel, an item beyond the bar's end) is out of reach.
    const Point at = object->stageBounds().centre();
    // Only the centre counts: an object partly outside passes while its centre is inside, and one
    // centred exactly on the right or bottom edge is out.
    if (at.x < 0 || at.y < 0 || at.x >= platform::Stage::kWidth ||
        at.y >= platform::Stage::kHeight) {
        fail(command, "'" + path + "' is off the stage");
        return std::nullopt;
    }
    return at;
}

void Player::pressAndRelease(const Command& command) {
    const std::optional<Point> point = pointOf(command, command.args[0]);
    if (!point) return;
    // The point is kept by value, so the gesture ends where it began even if the press moves or
    // removes the object.
    const Point at = *point;
    host_.move(at);
    host_.press(at);
    host_.release(at);
}

// Leaves the pointer down, so that `advance` or `move` can follow before a `release` or `leave`.
void Player::hold(const Command& command) {
    const std::optional<Point> at = pointOf(command, command.args[0]);
    if (!at) return;
    host_.move(*at);
    host_.press(*at);
}

// Unlike a press, a move is not held to the stage: the centre may lie outside it.
void Player::moveTo(const Command& command) {
    if (DisplayObject* object = resolve(command, command.args[0]))
        host_.move(object->stageBounds().centre());
}

void Player::drag(const Command& command) {
    DisplayObject* item = resolve(command, command.args[0]);
    DisplayObject* target = resolve(command, command.args[1]);
    // Both ends are looked up before any input, so a missing one leaves the pointer untouched, and
    // two missing ones give two failures.
    if (!item || !target) return;
    const std::optional<Point> start = pointOf(command, command.args[0]);
    if (!start) return;
    const Point from = *start;
    // The path aims at where the target stood before the press, even if it moves later.
    const Point to = target->stageBounds().centre();
    host_.move(from);
    host_.press(from);
    constexpr int kSteps = 20;
    // The item is held by weak handle: the press may replace or remove it.
    const std::weak_ptr<DisplayObject> held = item->self();
    for (int step = 1; step <= kSteps; ++step) {
        // From x 100 to 300 the pointer advances 10 a step, so the item passes through the places
        // between instead of jumping.
        const double f = static_cast<double>(step) / kSteps;
        const Point at{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        host_.move(at);
        const auto alive = held.lock();
        // Looked up again at each step, since the press or a move may replace or shift the target.
        const DisplayObject* hit = findOnStage(host_.stage(), command.args[1]);
        // Overlapping boxes are enough, so the drop usually comes before the pointer reaches the
        // target's centre.
        if (alive && hit && alive->stageBounds().overlaps(hit->stageBounds())) {
            host_.release(at);
            return;
        }
    }
    // The release comes even on failure, or the next command would start with the pointer still
    // down.
    host_.release(to);
    fail(command, "'" + command.args[0] + "' never reached '" + command.args[1] + "'");
}

void Player::advance(const Command& command) {
    long long ms = 0;
    const std::string& text = command.args[0];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // The whole argument must be a number: "500ms" stops short of the end, a value too large sets
    // `error`, and negative time is refused. Zero passes.
    if (error != std::errc() || end != text.data() + text.size() || ms < 0)
        return fail(command, "not a number of milliseconds");
    host_.advance(ms);
}

void Player::expect(const Command& command) {
    const std::string& what = command.args[0];
    const std::string& name = command.args[1];
    // Without a third argument an empty value is expected, so `expect text` with just a name
    // checks for an empty field.
    const std::string wanted = command.args.size() > 2 ? command.args[2] : "";
    if (what == "visible") return expectVisible(command, name, wanted);
    if (what == "text") {
        DisplayObject* object = resolve(command, name);
        if (!object) return;
        auto* text = object->asTextField();
        if (!text) return fail(command, "'" + name + "' is not a text field");
        if (text->text() != wanted) fail(command, "got '" + text->text() + "'");
        return;
    }
    // The checks above need only the stage; those below ask the subject, which is null until a
    // load succeeds.
    if (!subject_) return fail(command, "nothing loaded");
    if (what == "label") {
        if (subject_->currentLabel() != name)
            fail(command, "got '" + subject_->currentLabel() + "'");
    } else if (what == "flag") {
        const auto value = subject_->stateValue(name);
        // An unknown field fails by itself, so a misspelt name cannot pass as an empty value.
        if (!value) return fail(command, "the state store has no field '" + name + "'");
        if (*value != wanted) fail(command, "got '" + *value + "'");
    } else if (what == "bar") {
        const std::string actual = join(subject_->barItems());
        // A "-" stands for an empty bar. The order of the items counts, since the joined strings
        // are compared.
        const std::string expected = name == "-" ? "" : name;
        if (actual != expected) fail(command, "got '" + actual + "'");
    } else {
        fail(command, "expect label|flag|bar|text|visible");
    }
}

// "absent" expects no object of that name or path at all, which "false" (there, but hidden)
// never accepts.
void Player::expectVisible(const Command& command, const std::string& name,
                           const std::string& wanted) {
    if (wanted != "true" && wanted != "false" && wanted != "absent")
        return fail(command, "expect visible <object> true|false|absent");
    const DisplayObject* object = findOnStage(host_.stage(), name);
    const std::string actual = !object ? "absent" : showsOnStage(*object) ? "true" : "false";
    if (actual == wanted) return;
    if (actual == "absent") return fail(command, "no object '" + name + "' on the stage");
    fail(command, actual == "true" ? "it shows" : "it is there but hidden");
}

void Player::screenshot(const Command& command) {
    std::string error = "screenshots are not available";
    // Without a screenshotter the call is skipped and the default message above is reported.
    if (!screenshotter_ || !screenshotter_(command.args[0], error)) fail(command, error);
}

}  // namespace play
