/*
 * Composes flag names from item and door names, and takes a taken flag apart again using the same
 * suffix.
 */
#include "runtime/package/flag_names.h"

namespace runtime {

namespace {

constexpr std::string_view kTakenSuffix = "Taken";

}  // namespace

std::string takenFlag(std::string_view item) {
    return std::string(item) + std::string(kTakenSuffix);
}

std::string hitFlag(std::string_view item) {
    return std::string(item) + "Hitted";
}

std::string doorFlag(std::string_view door) {
    return std::string(door) + "_open";
}

std::optional<std::string> itemOfTakenFlag(std::string_view flag) {
    // The bare suffix names no item, hence <= and not <. "keyTaken" has 8 characters, less 5
    // leaves "key".
    if (flag.size() <= kTakenSuffix.size() || !flag.ends_with(kTakenSuffix)) return std::nullopt;
    return std::string(flag.substr(0, flag.size() - kTakenSuffix.size()));
}

}  // namespace runtime
