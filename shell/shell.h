#pragma once

#include <memory>

#include "shell/document.h"
#include "shell/shell_services.h"

namespace shell {

// The app shell on the host's stage, from its first frame for as long as this lives. It must
// go before the services it was given: it takes the document off the stage when it ends.
class Shell {
public:
    explicit Shell(const ShellServices& services);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    AdMobPushExample& document() const { return *document_; }

private:
    std::shared_ptr<AdMobPushExample> document_;
};

}  // namespace shell
