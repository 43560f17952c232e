// The calculator's name for its messages.
#pragma once

#include <string_view>

namespace houses::cuspreport {

constexpr std::string_view kProgramName = "cuspreport";

}  // namespace houses::cuspreport
