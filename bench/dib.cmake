# The bitmap-file benchmark: its own program over the utilities library's
# objects. Include this after texture_bench is defined: the bench folder's
# glob would otherwise also compile dib_bench.cpp into texture_bench, which
# has its own main and no utilities library.
if(TARGET texture_bench)
  get_target_property(texture_bench_sources texture_bench SOURCES)
  list(FILTER texture_bench_sources EXCLUDE REGEX "dib_bench\\.cpp$")
  set_property(TARGET texture_bench PROPERTY SOURCES ${texture_bench_sources})
endif()
add_executable(dib_bench ${CMAKE_CURRENT_LIST_DIR}/dib_bench.cpp)
target_link_libraries(dib_bench PRIVATE pnvutl40_core benchmark::benchmark pnv_options)
