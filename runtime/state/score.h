#pragma once

#include <string>

namespace runtime {

// 600000 divided by the seconds played, the fraction cut off; 0 when no second was counted.
long long scoreForSeconds(double seconds);

// The clock text: minutes and seconds, each at least two digits ("00:59", "100:00").
std::string clockText(long long seconds);

}  // namespace runtime
