#include "app/kinds_catalog.h"

namespace app {

runtime::KindRegistry gameKinds() {
    return {};
}

}  // namespace app
