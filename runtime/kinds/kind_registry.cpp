/*
 * Maps kind names to a validator and a factory, which the registry owns.
 */
#include "runtime/kinds/kind_registry.h"

namespace runtime {

void KindRegistry::add(std::string kind, std::unique_ptr<KindValidator> validator,
                       Factory factory) {
    // Adding a name again replaces its entry and destroys the old validator, so pointers got from
    // find go stale.
    kinds_[std::move(kind)] = Entry{std::move(validator), std::move(factory)};
}

const KindValidator* KindRegistry::find(std::string_view kind) const {
    const auto it = kinds_.find(kind);
    return it == kinds_.end() ? nullptr : it->second.validator.get();
}

platform::DisplayPtr KindRegistry::build(const KindBuild& build) const {
    const auto it = kinds_.find(build.element.kind);
    if (it == kinds_.end() || !it->second.factory) return nullptr;
    return it->second.factory(build);
}

}  // namespace runtime
