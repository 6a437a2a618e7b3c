#pragma once

#include <optional>
#include <string>

#include "kinds/kind_clip.h"

namespace kinds {

// A clip that holds one collectable item, its child named by the item key, and offers it
// for pick-up on its first frame; its own art stays when the item is taken.
struct ItemHolderParams {
    std::string item;
    // A holder that does not stop offers its item again on each pass of frame 1.
    bool stops = true;
    // A child hidden once the item is taken (the item's shadow).
    std::optional<std::string> shadow;

    static ItemHolderParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class ItemHolder final : public KindClip {
  public:
    using Params = ItemHolderParams;
    ItemHolder(const runtime::KindBuild& build, Params params);

  private:
    void offer();

    ItemHolderParams params_;
};

}  // namespace kinds
