# Timings of the graphics interface's block transfers, printed as ratios to
# memcpy of the same bytes.
add_executable(gdi_bench ${CMAKE_CURRENT_LIST_DIR}/gdi_bench.cpp)
target_link_libraries(gdi_bench PRIVATE pnv::platform benchmark::benchmark pnv_options)
