#include "kinds/item_holder.h"

#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

ItemHolderSpec ItemHolderSpec::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"item", "stop", "shadow"});
    ItemHolderSpec spec;
    spec.item = params.field("item").string();
    requireChild(instance, spec.item, params.field("item"));
    spec.stops = params.booleanOr("stop", true);
    if (const auto shadow = params.optionalField("shadow")) {
        spec.shadow = shadow->string();
        requireChild(instance, *spec.shadow, *shadow);
    }
    return spec;
}

runtime::KindReferences ItemHolderSpec::references() const {
    runtime::KindReferences refs;
    refs.offered.push_back({item, "item"});
    return refs;
}

ItemHolder::ItemHolder(const runtime::KindBuild& build, ItemHolderSpec spec)
    : KindClip(build, artFrames(build.element)), spec_(std::move(spec)) {
    setFrameScript(1, [this] {
        if (spec_.stops) stop();
        offer();
    });
    placeChildren(build);
}

void ItemHolder::offer() {
    // Once taken, the item lives in the bar and is no child of the holder any more: a
    // holder that passes frame 1 again leaves it alone there.
    if (platform::DisplayObject* item = childByName(spec_.item)) level().add_list_fun(*item);
    if (!spec_.shadow || !Var().flag(spec_.item + "Taken")) return;
    if (platform::DisplayObject* shadow = childByName(*spec_.shadow)) shadow->setVisible(false);
}

}  // namespace kinds
