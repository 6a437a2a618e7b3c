/*
 * Advances a headless host by 100 and expects exactly two frames.
 */
#include <gtest/gtest.h>
#include "platform/host/headless_host.h"
TEST(Smoke, Builds) { platform::RecordingLogger log; platform::HeadlessHost host(log); host.advance(100); EXPECT_EQ(host.engine().frameCount(), 2); }
