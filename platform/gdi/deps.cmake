# The text code declares its own dependencies (FreeType, the font table).
include(${CMAKE_CURRENT_LIST_DIR}/deps_text.cmake OPTIONAL)
