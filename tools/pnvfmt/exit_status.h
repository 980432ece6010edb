// The tool's exit statuses, the same as the texture tool's.
#pragma once

namespace pnv::fmt_tool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // memory, files
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitEngineFailed = 3;  // the engine returned 0: no such format, text refused

}  // namespace pnv::fmt_tool
