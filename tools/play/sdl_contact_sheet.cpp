/*
 * Pictures the frames of one clip side by side in a single PNG. It first picks the clip and lists
 * its frames with captions, then for each frame jumps the timeline, lets it settle, draws the
 * whole stage into a small surface and copies that into a grid on the sheet. Captions are drawn by
 * the same kind of renderer from a temporary stage. The sheet is written only after the last cell,
 * so a failure before that leaves no file.
 */
#include "tools/play/sdl_contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "platform/display/text_field.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"
#include "tools/play/level_subject.h"

namespace play {

namespace {

// Sizes are in sheet pixels. A column takes 400 + 6 and a row 240 + 22 + 6, with one more gap at
// the far edge, so the sheet is 4 * 406 + 6 = 1630 wide.
constexpr int kCellWidth = 400;
constexpr int kCellHeight = 240;
constexpr int kCaptionHeight = 22;
constexpr int kGap = 6;
constexpr int kColumns = 4;

struct Cell {
    int frame;
    std::string caption;
};

// What the sheet pictures, and whether only its labelled frames (a level's scenes) count.
platform::Clip* subjectOf(platform::Stage& stage, const std::string& clipName, bool& scenesOnly,
                          std::string& error) {
    // Set before any return, so the caller's flag is defined for a named clip and for the menu,
    // whose unlabelled frames count too.
    scenesOnly = false;
    if (!clipName.empty()) {
        platform::DisplayObject* found = findOnStage(stage, clipName);
        platform::Clip* clip = found ? found->asClip() : nullptr;
        if (!clip) error = "no clip named " + clipName + " shows";
        return clip;
    }
    // A level is looked for before the menu, so it is the one pictured when both are on the stage.
    if (platform::Clip* level = findLevelOnStage(stage)) {
        scenesOnly = true;
        return level;
    }
    platform::DisplayObject* menu = findOnStage(stage, "menu");
    platform::Clip* clip = menu ? menu->asClip() : nullptr;
    if (!clip) error = "neither a level nor the shell's menu shows";
    return clip;
}

// Frames count from 1. A labelled frame gets a caption such as `3  intro`, an unlabelled one just
// `3`. With `labelledOnly` the result can be empty.
std::vector<Cell> cellsOf(const platform::Clip& clip, bool labelledOnly) {
    std::vector<Cell> cells;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        const std::string& label = clip.labelOfFrame(frame);
        if (labelledOnly && label.empty()) continue;
        cells.push_back({frame, std::to_string(frame) + (label.empty() ? "" : "  " + label)});
    }
    return cells;
}

// The cell's caption says where the timeline ended up when a frame's script moved it on.
std::string captionAfterEntering(const platform::Clip& clip, const Cell& cell) {
    // If cell `5  intro` has moved on to frame 7 labelled `play`, the caption becomes `5  intro
    // -> 7 play`, and the picture shows frame 7.
    if (clip.currentFrame() == cell.frame) return cell.caption;
    return cell.caption + "  -> " + std::to_string(clip.currentFrame()) + " " + clip.currentLabel();
}

// Owns the sheet and two scratch surfaces, one for the stage picture and one for the caption, each
// with a software renderer drawing into it. Call ready() first, then start() once, paint() per
// cell and save() last; the later steps use the surfaces without checking them.
class SheetPainter {
public:
    SheetPainter(platform::Logger& logger, const std::string& assetDir, int cells)
        : rows_((cells + kColumns - 1) / kColumns),
          sheet_(SDL_CreateRGBSurfaceWithFormat(
              0, kColumns * (kCellWidth + kGap) + kGap,
              rows_ * (kCellHeight + kCaptionHeight + kGap) + kGap, 32, SDL_PIXELFORMAT_ARGB8888)),
          cell_(SDL_CreateRGBSurfaceWithFormat(0, kCellWidth, kCellHeight, 32,
                                               SDL_PIXELFORMAT_ARGB8888)),
          caption_(SDL_CreateRGBSurfaceWithFormat(0, kCellWidth, kCellHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888)),
          cellTarget_(cell_ ? SDL_CreateSoftwareRenderer(cell_.get()) : nullptr),
          captionTarget_(caption_ ? SDL_CreateSoftwareRenderer(caption_.get()) : nullptr),
          logger_(logger),
          assetDir_(assetDir) {}

    // The scratch surfaces need no test of their own, since a renderer is made only when its
    // surface exists.
    bool ready() const { return sheet_ && cellTarget_ && captionTarget_; }

    void start() {
        // A cell is copied as it is, whatever alpha the drawing left in its pixels.
        SDL_SetSurfaceBlendMode(cell_.get(), SDL_BLENDMODE_NONE);
        SDL_SetSurfaceBlendMode(caption_.get(), SDL_BLENDMODE_NONE);
        // This colour stays visible in the gaps and in the unused cells of the last row.
        SDL_FillRect(sheet_.get(), nullptr, SDL_MapRGB(sheet_->format, 40, 40, 48));
    }

    void paint(int index, const platform::Stage& stage, const std::string& caption) {
        // Made on the first cell and kept for the rest of the sheet.
        if (!cellRenderer_) {
            cellRenderer_ = std::make_unique<platform::Renderer>(cellTarget_.get(), logger_,
                                                                 assetDir_, cell_.get());
        }
        cellRenderer_->draw(stage);
        // SDL may queue drawing commands, while the blit below reads the surface's pixels
        // directly, so the queue has to be carried out first.
        SDL_RenderFlush(cellTarget_.get());
        // Cells fill row by row: index 5 is column 1 of row 1, at x = 6 + 406 = 412 and y = 6 +
        // 268 = 274.
        const int x = kGap + (index % kColumns) * (kCellWidth + kGap);
        const int y = kGap + (index / kColumns) * (kCellHeight + kCaptionHeight + kGap);
        paintCaption(caption);
        // The caption surface is as large as a cell, but only its top 22 pixel rows are copied.
        SDL_Rect captionPart{0, 0, kCellWidth, kCaptionHeight};
        SDL_Rect captionAt{x, y, kCellWidth, kCaptionHeight};
        SDL_BlitSurface(caption_.get(), &captionPart, sheet_.get(), &captionAt);
        SDL_Rect cellAt{x, y + kCaptionHeight, kCellWidth, kCellHeight};
        SDL_BlitSurface(cell_.get(), nullptr, sheet_.get(), &cellAt);
    }

    bool save(const std::string& path, std::string& error) {
        if (IMG_SavePNG(sheet_.get(), path.c_str()) == 0) return true;
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }

private:
    // The caption is a stage of its own drawn like a cell, a text field on a dark band at its
    // top, of which the band is kept.
    void paintCaption(const std::string& text) {
        // Stage units per cell pixel, so the numbers multiplied by it below read as pixels of the
        // finished cell.
        constexpr double kUnits = platform::Stage::kWidth / kCellWidth;
        platform::Stage strip(logger_);
        auto band = std::make_shared<platform::DisplayObject>();
        band->look().shape = platform::Shape::Rectangle;
        band->look().box = {0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
        band->look().fill = platform::Color::rgb(0x202028);
        strip.addChild(band);
        auto field = std::make_shared<platform::TextField>(
            "caption", platform::Rect{6 * kUnits, 2 * kUnits, platform::Stage::kWidth - 12 * kUnits,
                                      (kCaptionHeight - 2) * kUnits});
        field->setText(text);
        field->setFontSize(14 * kUnits);
        field->setColor(platform::Color::rgb(0xF0F0F0));
        strip.addChild(field);
        if (!captionRenderer_) {
            captionRenderer_ = std::make_unique<platform::Renderer>(captionTarget_.get(), logger_,
                                                                    assetDir_, caption_.get());
        }
        captionRenderer_->draw(strip);
        SDL_RenderFlush(captionTarget_.get());
    }

    // Order matters here: `rows_` is used to size `sheet_`, and members are destroyed in reverse,
    // so each renderer goes before the surface it draws into.
    int rows_;
    platform::SdlPtr<SDL_Surface> sheet_;
    platform::SdlPtr<SDL_Surface> cell_;
    platform::SdlPtr<SDL_Surface> caption_;
    platform::SdlPtr<SDL_Renderer> cellTarget_;
    platform::SdlPtr<SDL_Renderer> captionTarget_;
    platform::Logger& logger_;
    std::string assetDir_;
    std::unique_ptr<platform::Renderer> cellRenderer_;
    std::unique_ptr<platform::Renderer> captionRenderer_;
};

}  // namespace

bool writeContactSheet(platform::Stage& stage, const SheetRequest& request,
                       const std::function<void()>& settle, std::string& error) {
    bool scenesOnly = false;
    platform::Clip* clip = subjectOf(stage, request.clip, scenesOnly, error);
    if (!clip) return false;
    // The captions are copies made before the first jump, so moving the timeline cannot change
    // them.
    const std::vector<Cell> cells = cellsOf(*clip, scenesOnly);
    if (cells.empty()) {
        error = "the clip has no frames to picture";
        return false;
    }
    SheetPainter painter(stage.logger(), request.assetDir, static_cast<int>(cells.size()));
    if (!painter.ready()) {
        error = std::string("cannot make the sheet: ") + SDL_GetError();
        return false;
    }
    painter.start();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The caption must be built after settling, because only then is it known where the
        // frame's script left the timeline. `clip` is a plain pointer kept across the loop, so
        // `settle` must not destroy it.
        clip->gotoAndStop(cells[i].frame);
        settle();
        painter.paint(static_cast<int>(i), stage, captionAfterEntering(*clip, cells[i]));
    }
    return painter.save(request.path, error);
}

}  // namespace play
