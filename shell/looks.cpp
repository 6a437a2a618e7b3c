/*
 * Turns sizes, captions and art choices into display objects that are ready to be placed. Most
 * makers fill in a Look, a coloured shape plus the path of a picture, and hand it to a new object;
 * text() sets up a text field instead. Button shapes are drawn around the object's own origin, so
 * setting the position places the centre. picture() builds on decor() and decor() on shade(): the
 * plain box comes first, then input is turned off, then the picture path is added.
 */
#include "shell/looks.h"

#include <algorithm>
#include <cstdio>

#include "platform/display/container.h"

namespace shell::looks {

namespace {

platform::Look box(platform::Shape shape, platform::Rect area, platform::Color fill) {
    platform::Look look;
    look.shape = shape;
    look.box = area;
    look.fill = fill;
    return look;
}

platform::Color colourOf(ButtonArt art) {
    switch (art) {
        case ButtonArt::Gold:
            return platform::Color::rgb(0xE3B23C);
        case ButtonArt::Sky:
            return platform::Color::rgb(0x8FC1E3);
        case ButtonArt::Green:
            return platform::Color::rgb(0x6CBF84);
    }
    // Reached only for a value outside the three enumerators, which then gets the gold colour.
    return platform::Color::rgb(0xE3B23C);
}

// Buttons come drawn in two proportions, a long one and a short one; each button takes the
// one nearer its own, so its rounded ends stay round.
std::string pictureOf(ButtonArt art, double width, double height) {
    const char* colour = art == ButtonArt::Gold ? "gold" : art == ButtonArt::Sky ? "sky" : "green";
    // A 200 x 56 button has a ratio of about 3.6 and takes the wide picture; an 84 x 44 one has
    // about 1.9 and takes the small one. A ratio of exactly 2.4 counts as small.
    const char* shape = width / height > 2.4 ? "wide" : "small";
    return std::string("art/shell_button_") + colour + "_" + shape + ".svg";
}

std::string levelPicture(int k) {
    // The format pads to two digits, so level 3 gives "art/shell_level_03.svg" and level 10 gives
    // "art/shell_level_10.svg". The names for levels 1 to 10 need 23 bytes with the terminator.
    char name[32];
    std::snprintf(name, sizeof name, "art/shell_level_%02d.svg", k);
    return name;
}

}  // namespace

void styleButton(platform::DisplayObject& object, double width, double height, std::string caption,
                 ButtonArt art) {
    platform::Look look = box(platform::Shape::RoundedRectangle,
                              {-width / 2, -height / 2, width, height}, colourOf(art));
    look.svg = pictureOf(art, width, height);
    look.caption = std::move(caption);
    look.captionColor = kInkColor;
    // The shorter side sets the caption size, so a long button does not get oversized text: 200 x
    // 56 gives 56 / 2.6, about 21.5.
    look.captionSize = std::min(width, height) / 2.6;
    object.setLook(std::move(look));
}

platform::DisplayPtr button(std::string name, platform::Point centre, double width, double height,
                            std::string caption, ButtonArt art) {
    auto object = std::make_shared<platform::DisplayObject>(std::move(name));
    styleButton(*object, width, height, std::move(caption), art);
    object->setPosition(centre.x, centre.y);
    return object;
}

platform::DisplayPtr arrowButton(std::string name, platform::Point centre, bool pointsLeft) {
    auto object = std::make_shared<platform::DisplayObject>(std::move(name));
    platform::Look look =
        box(platform::Shape::RoundedRectangle, {-40, -55, 80, 110}, colourOf(ButtonArt::Sky));
    look.svg = pointsLeft ? "art/shell_arrow_left.svg" : "art/shell_arrow_right.svg";
    object->setLook(std::move(look));
    object->setPosition(centre.x, centre.y);
    return object;
}

platform::DisplayPtr levelButton(std::string name, int k, platform::Point centre, double size) {
    // A Container rather than a plain object, because the number is added as a child.
    auto object = std::make_shared<platform::Container>(std::move(name));
    platform::Look look = box(platform::Shape::RoundedRectangle, {-size / 2, -size / 2, size, size},
                              colourOf(ButtonArt::Gold));
    look.svg = levelPicture(k);
    object->setLook(std::move(look));
    // The number sits in the badge drawn at the picture's lower left corner.
    const double unit = size / 150;
    object->addChild(text("number",
                          {-size / 2 + 7 * unit, size / 2 - 41 * unit, 38 * unit, 30 * unit},
                          std::to_string(k), 20 * unit, kInkColor));
    object->setPosition(centre.x, centre.y);
    return object;
}

platform::DisplayPtr picture(std::string name, platform::Rect area, std::string svg,
                             platform::Color fallback) {
    platform::DisplayPtr object = decor(std::move(name), area, fallback);
    // decor() has already set the look, so only the picture path is changed here and `fallback`
    // stays as the fill.
    object->look().svg = std::move(svg);
    return object;
}

platform::DisplayPtr decor(std::string name, platform::Rect area, platform::Color fill) {
    platform::DisplayPtr object = shade(std::move(name), area, fill);
    object->setMouseEnabled(false);
    object->setMouseChildren(false);
    return object;
}

// Leaves the mouse settings untouched, which is the one difference from decor(). No position is
// set either: `area` alone says where the box lies.
platform::DisplayPtr shade(std::string name, platform::Rect area, platform::Color fill) {
    auto object = std::make_shared<platform::DisplayObject>(std::move(name));
    object->setLook(box(platform::Shape::Rectangle, area, fill));
    return object;
}

std::shared_ptr<platform::TextField> text(std::string name, platform::Rect area, std::string text,
                                          double size, platform::Color color) {
    auto field = std::make_shared<platform::TextField>(std::move(name), area);
    field->setText(std::move(text));
    field->setFontSize(size);
    field->setColor(color);
    field->setAlign(platform::TextAlign::Centre);
    field->setMouseEnabled(false);
    field->setMouseChildren(false);
    return field;
}

}  // namespace shell::looks
