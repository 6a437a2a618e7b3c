/*
 * Loads a level in two steps: load notes the name and waits for a frame event, then complete asks
 * the factory and shows either the level's root or an error text. unload undoes whichever state
 * the loader is in, and it must come before another load because show adds a new root without
 * removing an earlier one.
 */
#include "shell/level_loader.h"

#include "platform/display/clip.h"
#include "shell/looks.h"

namespace shell {

namespace {

constexpr std::string_view kCompleteKey = "complete";
constexpr platform::Rect kErrorBox{100, 190, 600, 100};

}  // namespace

LevelLoader::LevelLoader(std::string name, LevelFactory& factory, const LevelServices& services,
                         std::filesystem::path assetFolder)
    : Container(std::move(name)),
      factory_(factory),
      services_(services),
      assetFolder_(std::move(assetFolder)) {}

LevelLoader::~LevelLoader() {
    unload();
}

void LevelLoader::load(std::string levelName) {
    levelName_ = std::move(levelName);
    pending_ = true;
    // A second call before the frame event only replaces the name, because complete reads
    // levelName_ when it runs.
    addListener(platform::EventType::EnterFrame, std::string(kCompleteKey),
                [this](const platform::Event&) { complete(); });
}

void LevelLoader::unload() {
    pending_ = false;
    removeListener(platform::EventType::EnterFrame, kCompleteKey);
    if (level_) {
        // The level ends while its root is still a child here and its handle is still whole, so
        // the level type's own endLevel runs; only then are the root and the handle dropped.
        level_->unload();
        removeChild(level_->root().get());
        level_.reset();
    }
    if (errorField_) {
        removeChild(errorField_.get());
        errorField_.reset();
    }
    errorText_.clear();
}

void LevelLoader::complete() {
    // EnterFrame repeats, so the listener goes first to keep the level from being built again on
    // the next frame.
    removeListener(platform::EventType::EnterFrame, kCompleteKey);
    pending_ = false;
    LevelLoad result = factory_.load({levelName_, assetFolder_}, services_);
    if (auto* error = std::get_if<std::string>(&result)) {
        showError(std::move(*error));
        return;
    }
    show(std::move(std::get<std::unique_ptr<LevelHandle>>(result)));
}

void LevelLoader::show(std::unique_ptr<LevelHandle> level) {
    level_ = std::move(level);
    const platform::DisplayPtr root = level_->root();
    addChild(root);
    // Comes after addChild so that the first frame's scripts find the clip in its parent; a root
    // that is no clip has no frame to enter.
    if (platform::Clip* clip = root->asClip()) clip->enterFirstFrame();
}

void LevelLoader::showError(std::string text) {
    // Logged first because the next line moves the text away.
    services_.engine.logger().log(text);
    errorText_ = std::move(text);
    errorField_ = looks::text("error_txt", kErrorBox, errorText_, 18, looks::kErrorTextColor);
    errorField_->setWordWrap(true);
    addChild(errorField_);
}

}  // namespace shell
