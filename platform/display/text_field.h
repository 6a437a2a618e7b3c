/*
 * Holds a text and its style as a display object, leaving layout and drawing to others. The box
 * has no field here: it lives in the inherited look, so setBox and a direct change to the look's
 * box reach the same value. The other setters store what they are given, with no range check.
 */
#pragma once

#include <string>

#include "platform/display/display_object.h"

namespace platform {

enum class TextAlign { Left, Centre, Right };

// A text in a box of fixed size; the renderer lays it out and caches the result.
class TextField : public DisplayObject {
public:
    explicit TextField(std::string name = {}, Rect box = {0, 0, 100, 20});

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Rect& box() const { return look().box; }
    void setBox(Rect box) { look().box = box; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign align) { align_ = align; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }

    // Lets code that holds a plain DisplayObject reach the text members without a cast.
    TextField* asTextField() override { return this; }

private:
    std::string text_;
    double fontSize_ = 16;
    Color color_ = Color::rgb(0x000000);
    TextAlign align_ = TextAlign::Left;
    bool wordWrap_ = false;
    bool bold_ = false;
};

}  // namespace platform
