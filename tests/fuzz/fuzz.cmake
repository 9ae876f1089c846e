# The options-file, library-file, specification and interface-symbol file fuzz targets beside the C file one
# (garvek_fuzz, made at the end of the top directory), and the C file one
# again with function-like and constant macro definitions kept for the
# checker (garvek_fuzz_macros), all with the same wrapped exits and
# internal errors.  Only with -DGARVEK_FUZZ=ON and
# clang; tools/fuzz builds and runs them.
set(GARVEK_FUZZ_WRAPS -Wl,--wrap=_Z11llmain_exiti -Wl,--wrap=exit -Wl,--wrap=_Z19llerror_internalBugPKciPc
                      -Wl,--wrap=_Z24llerror_internalBugNoLocPc -Wl,--wrap=_Z16llerror_fatalBugPc)
foreach(target options library spec kvs)
  add_executable(garvek_fuzz_${target} ${CMAKE_CURRENT_LIST_DIR}/${target}_fuzz.cpp)
  target_compile_options(garvek_fuzz_${target} PRIVATE ${GARVEK_QUOTE_DIRS})
  target_link_libraries(garvek_fuzz_${target} PRIVATE ${GARVEK_LINK} -fsanitize=fuzzer ${GARVEK_FUZZ_WRAPS})
  set_target_properties(garvek_fuzz_${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endforeach()
add_executable(garvek_fuzz_macros ${CMAKE_CURRENT_LIST_DIR}/cfront_fuzz.cpp)
target_compile_definitions(garvek_fuzz_macros PRIVATE GARVEK_FUZZ_KEPT_MACROS=1)
target_compile_options(garvek_fuzz_macros PRIVATE ${GARVEK_QUOTE_DIRS})
target_link_libraries(garvek_fuzz_macros PRIVATE ${GARVEK_LINK} -fsanitize=fuzzer ${GARVEK_FUZZ_WRAPS})
set_target_properties(garvek_fuzz_macros PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
function(garvek_wrap_fuzz_target)
  target_link_libraries(garvek_fuzz PRIVATE -Wl,--wrap=_Z24llerror_internalBugNoLocPc -Wl,--wrap=_Z16llerror_fatalBugPc)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL garvek_wrap_fuzz_target)
