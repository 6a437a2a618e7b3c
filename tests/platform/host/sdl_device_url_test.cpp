/*
 * Checks which addresses the device passes to the browser and what it logs otherwise. A callback
 * stands in for the browser, so nothing is really opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/sdl_device.h"

namespace platform {
namespace {

struct UrlCase {
    const char* url;
    bool opened;
};

TEST(SdlDeviceUrl, OnlyWebAddressesReachTheBrowser) {
    // The scheme is matched without regard to case. A web scheme alone is not enough: an address
    // with no host or with a space is refused.
    const UrlCase cases[] = {
        {"https://example.com/store", true},
        {"http://example.com", true},
        {"HTTPS://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/file", false},
        {"smb://server/share", false},
        {"", false},
        {"https://", false},
        {"https://example.com/a b", false},
    };
    for (const UrlCase& c : cases) {
        // A new log and device for each address, so the counts below belong to that address alone.
        RecordingLogger log;
        std::vector<std::string> opened;
        SdlDevice device(log, nullptr, [&](const char* url) {
            opened.emplace_back(url);
            return 0;
        });
        EXPECT_EQ(device.openUrl(c.url), c.opened) << c.url;
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
        // A refusal leaves exactly one log line, a success none.
        EXPECT_EQ(log.lines.size(), c.opened ? 0u : 1u) << c.url;
    }
}

TEST(SdlDeviceUrl, ABrowserThatCannotStartIsLogged) {
    RecordingLogger log;
    // A negative result means the browser failed to start; the log line must name the address.
    SdlDevice device(log, nullptr, [](const char*) { return -1; });
    device.openUrl("https://example.com");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("https://example.com"), std::string::npos);
}

}  // namespace
}  // namespace platform
