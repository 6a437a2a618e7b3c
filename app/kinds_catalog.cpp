/*
 * Fills a new registry on each call and hands it over by value.
 */
#include "app/kinds_catalog.h"

#include "kinds/register_kinds.h"

namespace app {

runtime::KindRegistry gameKinds() {
    runtime::KindRegistry registry;
    kinds::registerKinds(registry);
    return registry;
}

}  // namespace app
