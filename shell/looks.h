#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/look.h"
#include "platform/display/text_field.h"

// The shell's art on the 800 x 480 stage: pictures in the asset folder's art/, with the
// colours of their shapes standing in where a picture cannot be drawn.
namespace shell::looks {

// The pictures behind the title screen and the level select.
inline constexpr const char* kTitlePicture = "art/shell_title.svg";
inline constexpr const char* kLevelSelectPicture = "art/shell_select.svg";

enum class ButtonArt { Gold, Sky, Green };

inline const platform::Color kBackdropColor = platform::Color::rgb(0x1E2A3A);
inline const platform::Color kLevelBackdropColor = platform::Color::rgb(0x101010);
inline const platform::Color kTitleColor = platform::Color::rgb(0xF4EEDF);
inline const platform::Color kInkColor = platform::Color::rgb(0x1A1E2A);
inline const platform::Color kErrorTextColor = platform::Color::rgb(0xFF8A80);
inline const platform::Color kShadeColor = platform::Color::rgb(0x000000, 170);

// A pressable drawn button of `width` x `height` centred on its position, with a caption.
void styleButton(platform::DisplayObject& object, double width, double height, std::string caption,
                 ButtonArt art);
platform::DisplayPtr button(std::string name, platform::Point centre, double width, double height,
                            std::string caption, ButtonArt art);
// A carousel arrow, 80 x 110, pointing left or right.
platform::DisplayPtr arrowButton(std::string name, platform::Point centre, bool pointsLeft);
// Level k's button: a square picture of the level with its number in the corner.
platform::DisplayPtr levelButton(std::string name, int k, platform::Point centre, double size);
// A picture over `box` that takes no input.
platform::DisplayPtr picture(std::string name, platform::Rect box, std::string svg,
                             platform::Color fallback);
// A flat box that takes no input: presses fall through it to what lies beneath.
platform::DisplayPtr decor(std::string name, platform::Rect box, platform::Color fill);
// A box that swallows every press on it.
platform::DisplayPtr shade(std::string name, platform::Rect box, platform::Color fill);
// A text that takes no input.
std::shared_ptr<platform::TextField> text(std::string name, platform::Rect box, std::string text,
                                          double size, platform::Color color);

}  // namespace shell::looks
