/*
 * Turns a package element and its children into display objects. The handle overload chooses
 * between kind, text field and clip; children come back to it, from buildClip or through the
 * callback given to a kind. Position and rotation are set last, over whatever a kind's factory
 * chose.
 */
#include "runtime/kinds/element_builder.h"

#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace runtime {

namespace {

platform::DisplayPtr buildText(const Element& element) {
    const TextLook& look = *element.text;
    auto field = std::make_shared<platform::TextField>(element.name, look.box);
    field->setText(look.text);
    field->setFontSize(look.size);
    field->setColor(look.color);
    field->setAlign(look.align);
    field->setWordWrap(look.wrap);
    field->setBold(look.bold);
    return field;
}

platform::DisplayPtr buildClip(const ElementHandle& element, const KindRegistry& kinds,
                               LevelOperations& level) {
    const int frames = std::max<int>(1, static_cast<int>(element->looks.size()));
    auto clip = std::make_shared<platform::Clip>(element->name, frames);
    // Art with frames is a still picture of one of them; whoever drives it picks the frame.
    clip->stop();
    // The pointer aims at the looks but shares ownership of the element, so the frames stay valid
    // as long as the clip holds it.
    if (!element->looks.empty())
        clip->setFrameLooks(
            std::shared_ptr<const std::vector<platform::Look>>(element, &element->looks));
    // A child that cannot be built is left out and the rest are still placed.
    for (const Element& child : element->children)
        if (platform::DisplayPtr built = buildElement(ElementHandle(element, &child), kinds, level))
            clip->placeChild(built);
    return clip;
}

}  // namespace

platform::DisplayPtr buildElement(ElementHandle element, const KindRegistry& kinds,
                                  LevelOperations& level) {
    platform::DisplayPtr built;
    // Kind is tested first, so a kind element that also has text goes to its factory.
    if (element->isKind()) {
        // The callback holds the registry and the level by reference, so a factory that keeps it
        // must not call it after either is gone.
        built = kinds.build({*element, level, element, [&kinds, &level](ElementHandle part) {
                                 return buildElement(std::move(part), kinds, level);
                             }});
    } else if (element->text) {
        built = buildText(*element);
    } else {
        built = buildClip(element, kinds, level);
    }
    if (!built) return nullptr;
    built->setPosition(element->x, element->y);
    built->setRotation(element->rotation);
    return built;
}

platform::DisplayPtr buildElement(const Element& element, const KindRegistry& kinds,
                                  LevelOperations& level) {
    return buildElement(std::make_shared<const Element>(element), kinds, level);
}

}  // namespace runtime
