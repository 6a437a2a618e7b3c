/*
 * Builds a timeline from a level package: settings first, then the navigation for the variant,
 * then variables, scenes and placed objects. Much of the work is deferred, as scene scripts and
 * object factories are handed to the timeline as lambdas. They refer to the level and to data
 * inside the package, so both must outlive them; for that reason the finished level is given the
 * package to keep. Interface objects also get their behaviour by name when they are built.
 */
#include "runtime/level/level_builder.h"

#include <algorithm>

#include "runtime/kinds/element_builder.h"
#include "runtime/level/arrow_list_navigation.h"
#include "runtime/level/arrow_navigation.h"
#include "runtime/level/item_press.h"
#include "runtime/level/level_flow.h"
#include "runtime/level/options_panel.h"
#include "runtime/level/picture_plan.h"
#include "runtime/level/scene_steps.h"
#include "runtime/level/tab_bar_navigation.h"
#include "runtime/level/walkthrough_panel.h"

namespace runtime {

namespace {

// An explicit initial value wins whatever the declared type. Without one the type supplies the
// default: false, 0, or an optional string holding no value, which is not the same as an empty
// string.
FieldValue initialValue(const VarField& field) {
    if (const bool* flag = std::get_if<bool>(&field.initial)) return *flag;
    if (const double* number = std::get_if<double>(&field.initial)) return *number;
    if (const std::string* text = std::get_if<std::string>(&field.initial))
        return std::optional<std::string>(*text);
    switch (field.type) {
        case VarType::Boolean:
            return false;
        case VarType::Number:
            return 0.0;
        case VarType::String:
            return std::optional<std::string>();
    }
    return false;
}

FieldType fieldType(VarType type) {
    switch (type) {
        case VarType::Boolean:
            return FieldType::Boolean;
        case VarType::Number:
            return FieldType::Number;
        case VarType::String:
            return FieldType::String;
    }
    // Only a value outside the enumeration gets here; Boolean agrees with the false that
    // initialValue falls back to.
    return FieldType::Boolean;
}

LevelSettings settingsOf(const LevelPackage& package) {
    LevelSettings settings;
    settings.variant = package.variant;
    // The length is the highest scene frame, not the number of scenes: scenes on frames 1, 2 and 9
    // give 9, unless the default is already higher.
    for (const Scene& scene : package.scenes)
        settings.totalFrames = std::max(settings.totalFrames, scene.frame);
    settings.bar = package.bar;
    settings.levelEndDelay = package.endTrigger.delay;
    settings.shadows = package.shadows;
    settings.rules.triggers = package.closeUpTriggers;
    settings.rules.dropRules = package.dropRules;
    settings.rules.closeRules = package.closeRules;
    // Collected from the scene roles, so the close-up guards of the item press follow the scenes
    // without a table of their own in the package.
    for (const Scene& scene : package.scenes)
        if (scene.role == SceneRole::CloseUp)
            settings.rules.closeUps.push_back({scene.frame, scene.label});
    settings.walkthrough = package.walkthrough;
    return settings;
}

// The two panels wire themselves on their first frame, once their children exist.
void wirePanelOnFirstFrame(SceneTimeline& level, platform::Clip& panel) {
    platform::Clip* raw = &panel;
    if (panel.name() == "walkBg")
        panel.setFrameScript(1, [&level, raw] { level.options().wire(*raw); });
    else
        panel.setFrameScript(1, [&level, raw] {
            // Only this panel is stopped here; the walkBg branch just wires.
            raw->stop();
            level.walkthrough().wire(*raw);
        });
}

// The tab's number is never a target of its own: a press on it presses the tab.
void configureRoomTab(platform::Clip& tab) {
    platform::Clip* raw = &tab;
    tab.setFrameScript(1, [raw] {
        raw->stop();
        // The dotted path reaches txt inside tmc; a tab without that child is left as it is.
        if (platform::DisplayObject* caption = raw->findByPath("tmc.txt"))
            caption->setMouseEnabled(false);
    });
}

// Frame 1 is the ripple's rest and takes no input; the animation stops on its last frame.
void configureRipple(platform::Clip& ripple) {
    platform::Clip* raw = &ripple;
    ripple.setFrameScript(1, [raw] {
        raw->stop();
        raw->setMouseEnabled(false);
        raw->setMouseChildren(false);
    });
    // With a single frame the end script would land on frame 1, where the rest script already
    // sits.
    if (ripple.totalFrames() > 1)
        ripple.setFrameScript(ripple.totalFrames(), [raw] { raw->stop(); });
}

// Accepts bgs plus exactly one more character: bgs1 passes, while bgs and bgs10 fail on length.
// Searching backwards from position 0 tests the prefix alone.
bool isRoomTab(const std::string& name) {
    return name.size() == 4 && name.rfind("bgs", 0) == 0;
}

// What the runtime expects of some interface objects beyond their art.
void configureInterfaceObject(SceneTimeline& level, platform::DisplayObject& object) {
    const std::string& name = object.name();
    // Both objects give up mouse input, children included, so that they do not take presses meant
    // for what lies beneath.
    if (name == "black_mc" || name == "hand") {
        object.setMouseEnabled(false);
        object.setMouseChildren(false);
        if (name == "black_mc") object.setAlpha(0);
    }
    platform::Clip* clip = object.asClip();
    // The rest needs frame scripts, which only clips have; the mouse and alpha settings above
    // apply to any display object.
    if (!clip) return;
    if (name == "walkBg" || name == "walk") wirePanelOnFirstFrame(level, *clip);
    if (isRoomTab(name)) configureRoomTab(*clip);
    if (name == "effect_mc") configureRipple(*clip);
}

// Lives only for the one build call in buildLevel, while its lambdas stay with the timeline. They
// must therefore never capture this; each copies the pointers it needs or refers into the package.
class LevelLayout {
public:
    LevelLayout(SceneTimeline& level, std::shared_ptr<const LevelPackage> package,
                const KindRegistry& kinds)
        : level_(level), package_(*package), packageHandle_(std::move(package)), kinds_(kinds) {}

    void build() {
        declareStore();
        // One plan serves all scenes; each scene script holds a share in it, so it lives on after
        // build returns.
        const auto pictures = std::make_shared<const PicturePlan>(package_);
        for (const Scene& scene : package_.scenes) {
            level_.addLabel(scene.frame, scene.label);
            level_.setFrameScript(scene.frame,
                                  announcingPictures(pictures, scene, sceneScript(scene)));
            for (const Element& element : scene.content) placeOn(scene.frame, scene.frame, element);
        }
        // An instance listed under several scenes is placed once for each, on that scene's frame
        // alone. A label that matches no scene is skipped.
        for (const Instance& instance : package_.instances)
            for (const std::string& label : instance.scenes)
                if (const Scene* scene = package_.scene(label))
                    placeOn(scene->frame, scene->frame, instance.element);
        for (const Clue& clue : package_.clues)
            if (const Scene* scene = package_.scene(clue.scene))
                placeOn(scene->frame, scene->frame, clue.element);
        // Held back so that black_mc is placed after all other objects, wherever it stands in the
        // package's list.
        const InterfaceObject* black = nullptr;
        for (const InterfaceObject& object : package_.interfaceObjects) {
            if (object.element.name == "black_mc") {
                black = &object;
                continue;
            }
            placeOn(object.firstFrame, object.lastFrame, object.element);
        }
        if (black) placeOn(black->firstFrame, black->lastFrame, black->element);
    }

private:
    void declareStore() {
        for (const VarField& field : package_.var)
            level_.Var().declare(field.name, fieldType(field.type), initialValue(field));
    }

    void placeOn(int first, int last, const Element& element) {
        SceneTimeline* level = &level_;
        const KindRegistry* kinds = &kinds_;
        // The handle ties the element to shared ownership of the package, so the element is still
        // there whenever the factory runs. The pointers to the level and the kinds carry no
        // ownership.
        level_.place(first, last, [level, kinds, handle = ElementHandle(packageHandle_, &element)] {
            platform::DisplayPtr built = buildElement(handle, *kinds, *level);
            // A build may yield nothing; the null is then passed on to the timeline unconfigured.
            if (built) configureInterfaceObject(*level, *built);
            return built;
        });
    }

    // Each scene first tells the stage which pictures may come next.
    platform::Clip::Script announcingPictures(std::shared_ptr<const PicturePlan> pictures,
                                              const Scene& scene, platform::Clip::Script script) {
        SceneTimeline* level = &level_;
        return [level, pictures, &scene, script] {
            if (platform::Stage* stage = level->stage(); stage && stage->plansPictures())
                stage->expectPictures(pictures->near(scene.label));
            // Runs after the announcement because a script can itself move the timeline, as the
            // setup scene may do when it goes to p1. It runs with or without a stage.
            script();
        };
    }

    // Four roles go straight to the level flow; the remaining ones, close-ups among them, share
    // the game scene script below.
    platform::Clip::Script sceneScript(const Scene& scene) {
        SceneTimeline* level = &level_;
        switch (scene.role) {
            case SceneRole::Title:
                return [level] { level->flow().enterTitle(); };
            case SceneRole::Instructions:
                return [level] { level->flow().enterInstructions(); };
            case SceneRole::Setup:
                return [level] { level->flow().enterSetup(); };
            case SceneRole::End:
                return [level] { level->flow().enterEnd(); };
            default:
                break;
        }
        // Order matters: navigation and the close button are set up first, so the scene's own
        // entry steps act last and can override them. The scene is captured by reference and stays
        // valid only while the package is kept.
        return [level, &scene] {
            level->stop();
            level->navigation().enterGameScene(scene.label);
            if (scene.role == SceneRole::CloseUp) level->itemPress().enterCloseUp();
            runEntrySteps(*level, scene.onEnter);
        };
    }

    SceneTimeline& level_;
    // Must stay declared before packageHandle_: members are initialised in this order, and the
    // constructor reads the package through the argument before moving that argument into the
    // handle.
    const LevelPackage& package_;
    std::shared_ptr<const LevelPackage> packageHandle_;
    const KindRegistry& kinds_;
};

std::unique_ptr<RoomNavigation> navigationFor(SceneTimeline& level,
                                              const std::shared_ptr<const LevelPackage>& package) {
    switch (package->variant) {
        case Variant::Arrow:
            return std::make_unique<ArrowNavigation>(level, package);
        case Variant::ArrowList:
            return std::make_unique<ArrowListNavigation>(level, package);
        case Variant::TabBar:
        case Variant::TabBarViewLists:
            return std::make_unique<TabBarNavigation>(level, package);
    }
    // Gives the level a navigation object even for a variant outside the enumeration, since the
    // scene scripts call it without a check.
    return std::make_unique<NoNavigation>();
}

}  // namespace

std::shared_ptr<SceneTimeline> buildLevel(std::shared_ptr<const LevelPackage> package,
                                          const KindRegistry& kinds, const LevelContext& context) {
    auto level = std::make_shared<SceneTimeline>(context, settingsOf(*package));
    // Set after construction because the navigation takes a reference to the finished level
    // object.
    level->setNavigation(navigationFor(*level, package));
    LevelLayout(*level, package, kinds).build();
    // Moved last, once navigation and layout have taken their shares. The scene scripts hold plain
    // references into the package and rely on the level to keep it alive.
    level->keepPackage(std::move(package));
    return level;
}

}  // namespace runtime
