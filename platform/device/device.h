#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/logger.h"

namespace platform {

// Only web addresses may be handed to the browser.
bool isWebUrl(std::string_view url);

enum class AppEvent { Activated, Deactivated };

// Services of the device the game runs on. The base class keeps the listeners and the URL
// rule; a host supplies the effects.
class Device {
public:
    explicit Device(Logger& logger) : logger_(logger) {}
    virtual ~Device() = default;

    virtual void setKeepAwake(bool awake) = 0;
    virtual void setLandscape() = 0;
    virtual void showCursor() = 0;

    // Opens an http or https URL in the external browser; anything else is refused and logged.
    bool openUrl(std::string_view url);

    void addAppListener(AppEvent event, std::string key, std::function<void()> handler);
    void removeAppListener(AppEvent event, std::string_view key);
    // Called by the host when the app is activated or deactivated.
    void notify(AppEvent event);

protected:
    virtual void launchBrowser(const std::string& url) = 0;
    Logger& logger() const { return logger_; }

private:
    Logger& logger_;
    std::multimap<AppEvent, std::pair<std::string, std::function<void()>>> listeners_;
};

// Test fake and headless device: records every request.
class RecordingDevice final : public Device {
public:
    using Device::Device;
    void setKeepAwake(bool awake) override { keepAwake = awake; }
    void setLandscape() override { landscape = true; }
    void showCursor() override { ++cursorShown; }

    bool keepAwake = false;
    bool landscape = false;
    int cursorShown = 0;
    std::vector<std::string> openedUrls;

protected:
    void launchBrowser(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace platform
