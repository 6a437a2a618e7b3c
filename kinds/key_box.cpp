#include "kinds/key_box.h"

#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

namespace {

constexpr const char* kKeyhole = "a1";
// Without an opening the box has two frames: closed, and open with its reward.
constexpr int kOpenFrame = 2;
// The opening starts on the frame after the open frame.
constexpr int kOpeningInputOff = 3;

// The keyhole of a key box: a target that waits on frame 1 for its key. The key's drop rule
// sets the done flag and plays it from frame 2; its end frame hands over to the box.
class Keyhole final : public KindClip {
public:
    Keyhole(const runtime::KindBuild& build, const std::string& done, const Reveal& reveal,
            std::function<void()> turned)
        : KindClip(build, reveal.end), done_(done), turned_(std::move(turned)) {
        FrameScripts scripts;
        scripts.add(1, [this] {
            stop();
            if (Var().flag(done_)) gotoAndStop(std::string_view("end"));
        });
        reveal.addScripts(scripts, level());
        addLabel(reveal.end, "end");
        scripts.add(reveal.end, [this] {
            stop();
            turned_();
        });
        scripts.installOn(*this);
        placeChildren(build);
    }

private:
    std::string done_;
    std::function<void()> turned_;
};

KeyBoxParams::Opening readOpening(const JsonNode& node) {
    node.allowOnly({"done", "end", "input_on"});
    return {node.field("done").string(), Reveal::read(node, {.inputOff = kOpeningInputOff})};
}

}  // namespace

KeyBoxParams KeyBoxParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"keyhole", "reward", "opening"});
    KeyBoxParams result;
    const JsonNode keyhole = params.field("keyhole");
    keyhole.allowOnly({"done", "end", "input_on"});
    const Element& hole = requireChild(instance, kKeyhole, keyhole);
    if (hole.isKind() || hole.text) keyhole.fail("the keyhole a1 must be a plain clip");
    result.keyholeDone = keyhole.field("done").string();
    result.keyhole = Reveal::read(keyhole, {});
    const JsonNode reward = params.field("reward");
    result.reward = reward.string();
    requireChild(instance, result.reward, reward);
    if (result.reward == kKeyhole) reward.fail("the keyhole cannot be the reward");
    if (const auto opening = params.optionalField("opening"))
        result.opening = readOpening(*opening);
    return result;
}

runtime::KindReferences KeyBoxParams::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({keyholeDone, "keyhole.done"});
    if (opening) refs.flags.push_back({opening->done, "opening.done"});
    refs.offered.push_back({reward, "reward"});
    return refs;
}

KeyBox::KeyBox(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.opening ? params.opening->reveal.end : kOpenFrame),
      params_(std::move(params)) {
    FrameScripts scripts;
    const int end = params_.opening ? params_.opening->reveal.end : kOpenFrame;
    scripts.add(1, [this] { stop(); });
    scripts.add(kOpenFrame, [this] { openFrame(); });
    if (params_.opening) {
        params_.opening->reveal.addScripts(scripts, level());
        scripts.add(end, [this] {
            stop();
            Var().setFlag(params_.opening->done, true);
            offerReward();
        });
    }
    if (params_.opening) addLabel(end, "end");
    scripts.installOn(*this);
    // The keyhole stands on every frame, so the jump it makes keeps it; the reward only on
    // the frame that offers it, so a reward already taken is never offered again.
    placeOwned(build, kKeyhole, {1, end}, [this](const runtime::KindBuild& keyholeBuild) {
        std::weak_ptr<platform::DisplayObject> box = self();
        auto turned = [box] {
            if (const auto alive = box.lock()) static_cast<KeyBox&>(*alive).keyTurned();
        };
        return std::make_shared<Keyhole>(keyholeBuild, params_.keyholeDone, params_.keyhole,
                                         std::move(turned));
    });
    placeChildren(build, {{params_.reward, {end, end}}}, {kKeyhole});
}

void KeyBox::openFrame() {
    stop();
    if (!params_.opening) {
        offerReward();
        return;
    }
    if (Var().flag(params_.opening->done))
        gotoAndStop(std::string_view("end"));
    else
        play();
}

void KeyBox::offerReward() {
    if (platform::DisplayObject* reward = childByName(params_.reward))
        level().add_list_fun(*reward);
}

}  // namespace kinds
