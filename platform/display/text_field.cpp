/*
 * Gives a new text field its box and turns on its always-has-area switch.
 */
#include "platform/display/text_field.h"

namespace platform {

TextField::TextField(std::string name, Rect box) : DisplayObject(std::move(name)) {
    look().box = box;
    setAlwaysHasArea();
}

}  // namespace platform
