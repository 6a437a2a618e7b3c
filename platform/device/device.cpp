/*
 * Holds the device rules that do not depend on a host: which URLs may reach the browser, and who
 * hears of app activation. A URL passes isWebUrl before launchBrowser sees it. Listeners are
 * stored per event under a key, and notify() calls those of one event in the order they were
 * added.
 */
#include "platform/device/device.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform {

bool isWebUrl(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string scheme(url.substr(0, schemeEnd));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool hasHost = url.size() > schemeEnd + 3 && url[schemeEnd + 3] != '/';
    const bool clean = std::none_of(
        url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) || std::isspace(c); });
    return (scheme == "http" || scheme == "https") && hasHost && clean;
}

bool Device::openUrl(std::string_view url) {
    if (!isWebUrl(url)) {
        logger_.log("refused to open a URL that is not http or https: " + std::string(url));
        return false;
    }
    launchBrowser(std::string(url));
    return true;
}

void Device::addAppListener(AppEvent event, std::string key, std::function<void()> handler) {
    auto [begin, end] = listeners_.equal_range(event);
    // A key already present for this event keeps its first handler.
    if (std::any_of(begin, end, [&](const auto& entry) { return entry.second.first == key; }))
        return;
    listeners_.emplace(event, std::make_pair(std::move(key), std::move(handler)));
}

void Device::removeAppListener(AppEvent event, std::string_view key) {
    auto [begin, end] = listeners_.equal_range(event);
    for (auto it = begin; it != end; ++it) {
        if (it->second.first == key) {
            listeners_.erase(it);
            // Keys are unique within an event, so the search ends here; the erased iterator must
            // not be advanced.
            return;
        }
    }
}

void Device::notify(AppEvent event) {
    // Handlers are copied first, so one may add or remove listeners without upsetting the loop.
    // One removed during the round is still called in it.
    std::vector<std::function<void()>> handlers;
    auto [begin, end] = listeners_.equal_range(event);
    for (auto it = begin; it != end; ++it) handlers.push_back(it->second.second);
    for (auto& handler : handlers) handler();
}

}  // namespace platform
