#pragma once

namespace catalog::tool {

// What the tool's exit status tells a script.
namespace exit_status {
inline constexpr int Success = 0;
// Something went wrong and was reported on standard error, or check found damage.
inline constexpr int Failure = 1;
// The command line could not be understood.
inline constexpr int Usage = 2;
} // namespace exit_status

// The name the tool calls itself in its messages.
inline constexpr const char* ToolName = "catalog-tool";

} // namespace catalog::tool
