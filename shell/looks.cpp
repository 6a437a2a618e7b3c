#include "shell/looks.h"

#include <algorithm>

namespace shell::looks {

namespace {

platform::Look box(platform::Shape shape, platform::Rect area, platform::Color fill) {
    platform::Look look;
    look.shape = shape;
    look.box = area;
    look.fill = fill;
    return look;
}

}  // namespace

void styleButton(platform::DisplayObject& object, double width, double height, std::string caption,
                 platform::Color fill) {
    platform::Look look =
        box(platform::Shape::RoundedRectangle, {-width / 2, -height / 2, width, height}, fill);
    look.outline = platform::Color::rgb(0x000000);
    look.outlineWidth = 2;
    look.caption = std::move(caption);
    look.captionSize = std::min(width, height) / 2.5;
    object.setLook(std::move(look));
}

platform::DisplayPtr button(std::string name, platform::Point centre, double width, double height,
                            std::string caption, platform::Color fill) {
    auto object = std::make_shared<platform::DisplayObject>(std::move(name));
    styleButton(*object, width, height, std::move(caption), fill);
    object->setPosition(centre.x, centre.y);
    return object;
}

platform::DisplayPtr decor(std::string name, platform::Rect area, platform::Color fill) {
    platform::DisplayPtr object = shade(std::move(name), area, fill);
    object->setMouseEnabled(false);
    object->setMouseChildren(false);
    return object;
}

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
