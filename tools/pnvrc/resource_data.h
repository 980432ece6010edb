// The bytes of a user-data resource: an inline block or a data file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "parser.h"
#include "token_cursor.h"

namespace pnv::rc {

// After the opening BEGIN or "{": items up to and including END or "}".
std::vector<uint8_t> read_raw_block(TokenCursor& tokens);

// The file a string token names, looked for beside the script that names it,
// then in the include folders. Backslashes in the name are folder separators.
std::vector<uint8_t> read_data_file(const Token& file_name, const ParseOptions& options,
                                    std::vector<std::string>& files_read);
// The same, also answering where the file was found.
std::vector<uint8_t> read_data_file(const Token& file_name, const ParseOptions& options,
                                    std::vector<std::string>& files_read, std::string& found_path);

bool take_block_open(TokenCursor& tokens);
bool take_block_close(TokenCursor& tokens);

}  // namespace pnv::rc
