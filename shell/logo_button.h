#pragma once

#include "platform/display/clip.h"

namespace shell {

// The maker's logo. Its button `an_btn` takes presses and does nothing with them.
class LogoButton final : public platform::Clip {
public:
    LogoButton();
};

}  // namespace shell
