#pragma once

#include <optional>
#include <string>

#include "tools/convert_package/json_compare.h"

namespace convert {

// Format 2's interface for a format 1 interface list: the standard template and, for each
// object that differs from the template's, an override holding only the difference. Empty
// with `error` set when an object cannot be written as an override of the template.
// A ripple of neither form (a format 1 package may place any) takes the template's form.
std::optional<Json> interfaceOverrides(const Json& objects, std::string& error);

// Whether a format 1 ripple has the frames of one of the two forms.
bool isRippleForm(const Json& ripple);

}  // namespace convert
