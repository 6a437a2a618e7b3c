#include "kinds/item_holder.h"

#include "kinds/params.h"
#include "runtime/package/flag_names.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

ItemHolderParams ItemHolderParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"item", "stop", "shadow"});
    ItemHolderParams result;
    result.item = params.field("item").string();
    requireChild(instance, result.item, params.field("item"));
    result.stops = params.booleanOr("stop", true);
    if (const auto shadow = params.optionalField("shadow")) {
        result.shadow = shadow->string();
        requireChild(instance, *result.shadow, *shadow);
    }
    return result;
}

runtime::KindReferences ItemHolderParams::references() const {
    runtime::KindReferences refs;
    refs.offered.push_back({item, "item"});
    return refs;
}

ItemHolder::ItemHolder(const runtime::KindBuild& build, Params params)
    : KindClip(build, artFrames(build.element)), params_(std::move(params)) {
    setFrameScript(1, [this] {
        if (params_.stops) stop();
        offer();
    });
    placeChildren(build);
}

void ItemHolder::offer() {
    // Once taken, the item lives in the bar and is no child of the holder any more: a
    // holder that passes frame 1 again leaves it alone there.
    if (platform::DisplayObject* item = childByName(params_.item)) level().add_list_fun(*item);
    if (!params_.shadow || !Var().flag(runtime::takenFlag(params_.item))) return;
    if (platform::DisplayObject* shadow = childByName(*params_.shadow)) shadow->setVisible(false);
}

}  // namespace kinds
