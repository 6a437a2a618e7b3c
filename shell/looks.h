#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/look.h"
#include "platform/display/text_field.h"

// Placeholder art of the shell: shapes, colours and captions on the 800 x 480 stage.
namespace shell::looks {

inline const platform::Color kBackdropColor = platform::Color::rgb(0x1E2A3A);
inline const platform::Color kLevelBackdropColor = platform::Color::rgb(0x101010);
inline const platform::Color kButtonColor = platform::Color::rgb(0xF2B33D);
inline const platform::Color kArrowColor = platform::Color::rgb(0x8FC1E3);
inline const platform::Color kSmallButtonColor = platform::Color::rgb(0x6CBF84);
inline const platform::Color kTitleColor = platform::Color::rgb(0xFFFFFF);
inline const platform::Color kErrorTextColor = platform::Color::rgb(0xFF8A80);
inline const platform::Color kShadeColor = platform::Color::rgb(0x000000, 170);

// A pressable rounded box of `width` x `height` centred on its position, with a caption.
void styleButton(platform::DisplayObject& object, double width, double height, std::string caption,
                 platform::Color fill);
platform::DisplayPtr button(std::string name, platform::Point centre, double width, double height,
                            std::string caption, platform::Color fill);
// A flat box that takes no input: presses fall through it to what lies beneath.
platform::DisplayPtr decor(std::string name, platform::Rect box, platform::Color fill);
// A box that swallows every press on it.
platform::DisplayPtr shade(std::string name, platform::Rect box, platform::Color fill);
// A text that takes no input.
std::shared_ptr<platform::TextField> text(std::string name, platform::Rect box, std::string text,
                                          double size, platform::Color color);

}  // namespace shell::looks
