# The C scanner (flex) and the C grammar (GNU Bison).  Their outputs go into
# the build directory, never into the source tree.
find_package(BISON 3.0 REQUIRED)
find_package(FLEX 2.6 REQUIRED)

set(GARVEK_CFRONT_GEN ${CMAKE_BINARY_DIR}/cfront)
file(MAKE_DIRECTORY ${GARVEK_CFRONT_GEN})

# The grammar resolves its conflicts by the default rules (shift over
# reduce, the earlier rule among reductions), and the rule order is chosen
# for that.  An LALR grammar cannot state its reduce/reduce count with
# %expect-rr, so both counts are pinned here: a changed count stops the
# configuration until it is looked at.  (A qualifier that starts a globals
# list, such as out, in or partial, is read as the qualifier of a listed
# name, not as the start of a typed declaration: nine of the reduce/reduce
# conflicts.)
set(GARVEK_CGRAMMAR_SR 119)
set(GARVEK_CGRAMMAR_RR 123)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cfront/cgrammar.y)
execute_process(COMMAND ${BISON_EXECUTABLE} -Wconflicts-sr -Wconflicts-rr -o ${GARVEK_CFRONT_GEN}/conflict-check.c
                        ${CMAKE_SOURCE_DIR}/cfront/cgrammar.y
                ERROR_VARIABLE garvek_bison_err OUTPUT_QUIET)
string(REGEX MATCH "([0-9]+) shift/reduce" garvek_sr "${garvek_bison_err}")
set(garvek_sr "${CMAKE_MATCH_1}")
string(REGEX MATCH "([0-9]+) reduce/reduce" garvek_rr "${garvek_bison_err}")
set(garvek_rr "${CMAKE_MATCH_1}")
file(REMOVE ${GARVEK_CFRONT_GEN}/conflict-check.c)
if(NOT "${garvek_sr}" STREQUAL "${GARVEK_CGRAMMAR_SR}" OR NOT "${garvek_rr}" STREQUAL "${GARVEK_CGRAMMAR_RR}")
  message(FATAL_ERROR "cfront/cgrammar.y: ${garvek_sr} shift/reduce and ${garvek_rr} reduce/reduce conflicts; "
                      "expected ${GARVEK_CGRAMMAR_SR} and ${GARVEK_CGRAMMAR_RR}\n${garvek_bison_err}")
endif()

bison_target(garvek_cgrammar ${CMAKE_SOURCE_DIR}/cfront/cgrammar.y
             ${GARVEK_CFRONT_GEN}/cgrammar_parse.cpp
             DEFINES_FILE ${GARVEK_CFRONT_GEN}/cgrammar_tokens.h
             COMPILE_FLAGS "-Wno-conflicts-sr -Wno-conflicts-rr -Wno-other")
flex_target(garvek_cscanner ${CMAKE_SOURCE_DIR}/cfront/cscanner.l
            ${GARVEK_CFRONT_GEN}/cscanner_lex.cpp)
add_flex_bison_dependency(garvek_cscanner garvek_cgrammar)

set_source_files_properties(${BISON_garvek_cgrammar_OUTPUTS} ${FLEX_garvek_cscanner_OUTPUTS}
                            PROPERTIES COMPILE_OPTIONS "-Wno-unused-function;-Wno-sign-compare;-Wno-register;-Wno-unused-but-set-variable")

set(GARVEK_GENERATED_cfront ${BISON_garvek_cgrammar_OUTPUTS} ${FLEX_garvek_cscanner_OUTPUTS})

# The shared corpus of real C89 programs (beside the project, when
# present): each is checked whole and must reach its summary line.
if(GARVEK_TESTS)
  enable_testing()
  get_filename_component(corpus_default "${CMAKE_SOURCE_DIR}/../shared/corpus" ABSOLUTE)
  set(GARVEK_CORPUS_DIR "${corpus_default}" CACHE PATH "Shared corpus of real C programs")
  # tests/corpus/projects.sh says how each is checked.
  foreach(project zlib lua parson yajl mujs lz4 fe microui hoedown libtommath http-parser sqlite-shell)
    add_test(NAME corpus.${project}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/corpus/run_corpus.sh $<TARGET_FILE:garvek>
                     ${GARVEK_CORPUS_DIR} ${project} ${CMAKE_BINARY_DIR}/corpus-scratch)
    set_tests_properties(corpus.${project} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
  # The preprocessor gives the compiler's tokens on a few of its files
  # (tools/ppcompare).
  add_test(NAME ppcompare.corpus
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/corpus/ppcompare.sh $<TARGET_FILE:garvek> ${GARVEK_CORPUS_DIR})
  set_tests_properties(ppcompare.corpus PROPERTIES SKIP_RETURN_CODE 77)
  # Rewrites that change nothing C means change nothing the checker reports,
  # on two small programs of the corpus and on the e2e fixtures with C code,
  # these in four shares (tools/metamorphic); each runs two programs at a
  # time.  gcc's check of the rewrites themselves is the plain build's.
  if(GARVEK_SANITIZE)
    set(metamorphic_verify no)
  else()
    set(metamorphic_verify yes)
  endif()
  foreach(part corpus fixtures:1/4 fixtures:2/4 fixtures:3/4 fixtures:4/4)
    string(REGEX REPLACE ":([0-9]+)/[0-9]+$" ".\\1" name ${part})
    add_test(NAME metamorphic.${name}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/metamorphic.sh ${part} $<TARGET_FILE:garvek>
                     ${CMAKE_SOURCE_DIR} ${GARVEK_CORPUS_DIR} ${CMAKE_BINARY_DIR}/tools-scratch 2
                     ${metamorphic_verify})
    set_tests_properties(metamorphic.${name} PROPERTIES SKIP_RETURN_CODE 77 PROCESSORS 2)
  endforeach()
endif()

# A libFuzzer target for the scanner and parser (tests/fuzz), only on
# request and only with clang: cmake -DGARVEK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++.
option(GARVEK_FUZZ "Build the libFuzzer target of the C scanner and parser (clang only)" OFF)
if(GARVEK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "GARVEK_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined
                      -include ${CMAKE_SOURCE_DIR}/tests/fuzz/source_location_compat.h)
  add_link_options(-fsanitize=address,undefined)
  # The executable needs the libraries, which are made after this file is
  # read: its definition waits until the end of the top directory.
  cmake_language(DEFER CALL garvek_add_fuzz_target)
endif()

function(garvek_add_fuzz_target)
  add_executable(garvek_fuzz ${CMAKE_SOURCE_DIR}/tests/fuzz/cfront_fuzz.cpp)
  target_compile_options(garvek_fuzz PRIVATE ${GARVEK_QUOTE_DIRS})
  target_link_libraries(garvek_fuzz PRIVATE ${GARVEK_LINK} -fsanitize=fuzzer -Wl,--wrap=_Z11llmain_exiti -Wl,--wrap=exit
                        -Wl,--wrap=_Z19llerror_internalBugPKciPc)
endfunction()
