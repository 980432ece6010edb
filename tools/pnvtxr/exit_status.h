// The tool's exit statuses.
#pragma once

namespace pnv::tool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // memory, files
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitEngineFailed = 3;  // the engine returned 0

}  // namespace pnv::tool
