/*
 * Puts a new document on the stage before entering its first frame, and on destruction removes it
 * if it still has a parent.
 */
#include "shell/shell.h"

namespace shell {

Shell::Shell(const ShellServices& services)
    : document_(std::make_shared<AdMobPushExample>(services)) {
    services.engine.stage().addChild(document_);
    document_->enterFirstFrame();
}

Shell::~Shell() {
    if (platform::Container* stage = document_->parent()) stage->removeChild(document_.get());
}

}  // namespace shell
