# Settings files: listings of 100,000 names and cached reads of a 2 MB file,
# printed against plain file calls on the same bytes.
add_executable(profile_bench ${CMAKE_CURRENT_LIST_DIR}/profile_bench.cpp)
target_link_libraries(profile_bench PRIVATE pnv::platform benchmark::benchmark pnv_options)
