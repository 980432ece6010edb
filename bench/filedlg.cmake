# The open dialog's file list over 10,000 files: a directory listed and
# sorted by name and by date, and a keyword search of a whole tree, against
# the one-second budget and against find over the same files.
add_executable(filedlg_bench ${CMAKE_CURRENT_LIST_DIR}/filedlg_bench.cpp)
target_link_libraries(filedlg_bench PRIVATE pnvutl40_core benchmark::benchmark pnv_options)
