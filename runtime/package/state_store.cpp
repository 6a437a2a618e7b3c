/*
 * Maps variable types to string literals, which callers must not free.
 */
#include "runtime/package/state_store.h"

namespace runtime {

const char* nameOf(VarType type) {
    switch (type) {
        case VarType::Boolean:
            return "Boolean";
        case VarType::Number:
            return "Number";
        case VarType::String:
            return "String";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace runtime
