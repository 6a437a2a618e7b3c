#pragma once

#include "platform/display/clip.h"

namespace shell {

class AdMobPushExample;

// Opens the maker's store page (`android_url`) in the external browser on a press.
class StoreLinkButton final : public platform::Clip {
public:
    explicit StoreLinkButton(AdMobPushExample& document);

private:
    void logofun2();

    AdMobPushExample& document_;
};

}  // namespace shell
