/*
 * Writes kind instances as JSON and takes them through a visit: an instance is parsed, checked by
 * its kind's validator, built against the recording level, put on the stage and entered at frame
 * 1. The level outlives the clip, so a later visit meets the flags an earlier one left. playOut,
 * press and child work on the current clip, so enter has to come first.
 */
#include "kind_test.h"

#include "kinds/register_kinds.h"
#include "runtime/kinds/element_builder.h"
#include "runtime/package/parse_elements.h"

namespace kinds::testing {

json picture(const std::string& name, double x, double y, int frames) {
    json made = {{"name", name},
                 {"x", x},
                 {"y", y},
                 {"look", {{"shape", "rectangle"}, {"box", {0, 0, 40, 40}}, {"caption", name}}}};
    if (frames > 0) {
        made["frames"] = json::array();
        for (int f = 1; f <= frames; ++f)
            made["frames"].push_back({{"caption", std::to_string(f)}});
    }
    return made;
}

json overlay(json base, const json& changes) {
    for (const auto& [key, value] : changes.items()) {
        // A nested object is replaced whole: a changed end_action keeps no field of the old one.
        if (value.is_null())
            base.erase(key);
        else
            base[key] = value;
    }
    return base;
}

json instanceOf(const std::string& kind, const std::string& name, json children, json params) {
    return {{"kind", kind},
            {"name", name},
            {"children", std::move(children)},
            {"params", std::move(params)}};
}

KindTest::KindTest() {
    registerKinds(kinds);
}

runtime::Element KindTest::element(const json& instance) {
    const runtime::JsonDocument document = runtime::parseDocument(instance.dump());
    return runtime::parseElement(runtime::JsonNode(document.root(), "instance"),
                                 runtime::ElementForm{true, true, {}});
}

platform::Clip& KindTest::enter(const json& instance) {
    // The old clip goes before anything can throw, so a refused instance leaves no clip of the
    // last visit behind.
    if (clip) stage.removeChild(clip.get());
    clip.reset();
    for (const runtime::KindProblem& problem : problems(instance))
        throw std::runtime_error("params." + problem.path + ": " + problem.message);
    platform::DisplayPtr built = runtime::buildElement(element(instance), kinds, level);
    clip = std::dynamic_pointer_cast<platform::Clip>(built);
    if (!clip) throw std::runtime_error("the instance built no clip");
    // Frame 1's script may call the level at once, so the level gets its clip before the first
    // frame is entered.
    level.watched = clip;
    stage.addChild(clip);
    clip->enterFirstFrame();
    return *clip;
}

std::vector<runtime::KindProblem> KindTest::problems(const json& instance) const {
    const runtime::Element parsed = element(instance);
    return kinds.find(parsed.kind)->check(parsed);
}

runtime::KindReferences KindTest::references(const json& instance) const {
    const runtime::Element parsed = element(instance);
    return kinds.find(parsed.kind)->references(parsed);
}

runtime::KindFindings KindTest::inspected(const json& instance) const {
    const runtime::Element parsed = element(instance);
    return kinds.find(parsed.kind)->inspect(parsed);
}

void KindTest::tick(int frames) {
    for (int f = 0; f < frames; ++f) stage.tickFrame();
}

void KindTest::playOut() {
    // A timeline that loops fails after 1000 ticks instead of hanging the test.
    for (int guard = 0; clip->isPlaying() && guard < 1000; ++guard) stage.tickFrame();
    ASSERT_FALSE(clip->isPlaying()) << "the clip never stopped";
}

void KindTest::press(const std::string& path) {
    platform::DisplayObject* target = child(path);
    ASSERT_NE(target, nullptr) << "nothing at " << path;
    // The press goes to a point on the stage, not to the object, so whatever takes input there
    // gets it. In a clip at the origin, a picture at 50, 0 is pressed at 70, 20.
    const platform::Rect box = target->stageBounds();
    const platform::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    stage.pointerDown(centre);
    stage.pointerUp(centre);
}

platform::DisplayObject* KindTest::child(const std::string& path) const {
    return clip->findByPath(path);
}

platform::Clip& KindTest::childClip(const std::string& path) const {
    platform::DisplayObject* found = child(path);
    if (!found || !found->asClip()) throw std::runtime_error("no clip at " + path);
    return *found->asClip();
}

}  // namespace kinds::testing
