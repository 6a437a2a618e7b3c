#include "runtime/package/flag_names.h"

namespace runtime {

std::string takenFlag(std::string_view item) {
    return std::string(item) + "Taken";
}

std::string hitFlag(std::string_view item) {
    return std::string(item) + "Hitted";
}

std::string doorFlag(std::string_view door) {
    return std::string(door) + "_open";
}

}  // namespace runtime
