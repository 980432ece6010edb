# Reading and writing a 4096 x 4096 24-bit bitmap file through the bitmap
# functions, printed as ratios to plain file calls on the same bytes.
add_executable(dib_bench ${CMAKE_CURRENT_LIST_DIR}/dib_bench.cpp)
target_link_libraries(dib_bench PRIVATE pnvutl40_core benchmark::benchmark pnv_options)
