#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "shell/level_factory.h"
#include "shell/level_handle.h"

namespace shell {

// A display object that loads one level package by relative name and shows it once loaded.
// The load completes on the first frame tick the loader spends on the stage; a failed load
// shows its error text in the loader's place instead.
class LevelLoader final : public platform::Container {
public:
    LevelLoader(std::string name, LevelFactory& factory, const LevelServices& services,
                std::filesystem::path assetFolder);
    ~LevelLoader() override;

    // Starts loading `levelName` ("Game3").
    void load(std::string levelName);
    // Cancels a pending load or ends the loaded level; the loader is empty afterwards.
    void unload();

    bool isPending() const { return pending_; }
    LevelHandle* level() const { return level_.get(); }
    // The text shown in place of a level that could not be loaded; empty otherwise.
    const std::string& errorText() const { return errorText_; }

private:
    void complete();
    void show(std::unique_ptr<LevelHandle> level);
    void showError(std::string text);

    LevelFactory& factory_;
    LevelServices services_;
    std::filesystem::path assetFolder_;
    std::string levelName_;
    bool pending_ = false;
    std::unique_ptr<LevelHandle> level_;
    std::string errorText_;
    std::shared_ptr<platform::TextField> errorField_;
};

}  // namespace shell
