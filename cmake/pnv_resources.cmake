# Resource scripts: preprocessed by the C preprocessor, compiled by pnvrc
# into a C++ source added to the target. The target registers the resources
# from its load routine by calling the hook the source defines:
#   PNV_DECLARE_RESOURCES(symbol);  ...  PNV_RESOURCE_HOOK(symbol)("NAME")
#
#   pnv_add_resources(TARGET RC_FILE [SYMBOL symbol] [INCLUDE_DIRS folder ...])
#
# The symbol defaults to the script's file name without extension. Scripts
# see RC_INVOKED defined, so shared headers can hide C declarations from them.
# In this tree the compiler is the pnvrc target; a host that found the
# installed package (find_package(pnv)) gets the installed pnv::rc.
function(pnv_add_resources target rc_file)
  cmake_parse_arguments(R "" "SYMBOL" "INCLUDE_DIRS" ${ARGN})
  get_filename_component(rc_path ${rc_file} ABSOLUTE)
  get_filename_component(stem ${rc_file} NAME_WE)
  if(NOT R_SYMBOL)
    string(MAKE_C_IDENTIFIER ${stem} R_SYMBOL)
  endif()

  if(TARGET pnv::rc)
    set(rc_compiler pnv::rc)
  else()
    set(rc_compiler pnvrc)
  endif()

  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  file(MAKE_DIRECTORY ${out_dir})
  set(preprocessed ${out_dir}/${stem}.rc.i)
  set(generated ${out_dir}/${stem}_resources.cpp)

  set(include_flags "")
  set(data_flags "")
  foreach(dir IN LISTS R_INCLUDE_DIRS)
    get_filename_component(dir_path ${dir} ABSOLUTE)
    list(APPEND include_flags -I${dir_path})
    list(APPEND data_flags -I ${dir_path})
  endforeach()

  add_custom_command(OUTPUT ${preprocessed}
    COMMAND ${CMAKE_C_COMPILER} -E -x c -undef -DRC_INVOKED ${include_flags}
            -MD -MF ${preprocessed}.d -MT ${preprocessed} -o ${preprocessed} ${rc_path}
    DEPENDS ${rc_path}
    DEPFILE ${preprocessed}.d
    COMMENT "Preprocessing ${rc_file}"
    VERBATIM)
  add_custom_command(OUTPUT ${generated}
    COMMAND ${rc_compiler} --symbol ${R_SYMBOL} ${data_flags} -d ${generated}.d -o ${generated} ${preprocessed}
    DEPENDS ${rc_compiler} ${preprocessed}
    DEPFILE ${generated}.d
    COMMENT "Compiling resources ${rc_file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${generated})
  target_link_libraries(${target} PRIVATE pnv::platform)
endfunction()
