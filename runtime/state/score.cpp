/*
 * Turns the seconds played into a score and into clock text.
 */
#include "runtime/state/score.h"

#include <cmath>

namespace runtime {

long long scoreForSeconds(double seconds) {
    // Written as a negation so that NaN also gives 0; 7 seconds give 85714.
    if (!(seconds >= 1)) return 0;
    return static_cast<long long>(std::trunc(600000.0 / seconds));
}

std::string clockText(long long seconds) {
    const auto twoDigits = [](long long value) {
        std::string text = std::to_string(value);
        return text.size() < 2 ? "0" + text : text;
    };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace runtime
