# The specification grammars (GNU Bison).  Their outputs go into the build
# directory, never into the source tree.
find_package(BISON 3.0 REQUIRED)

set(GARVEK_SPEC_GEN ${CMAKE_BINARY_DIR}/spec)
file(MAKE_DIRECTORY ${GARVEK_SPEC_GEN})

# The signature grammar has no conflicts (%expect 0 in the grammar).
bison_target(garvek_signature ${CMAKE_SOURCE_DIR}/spec/signature.y
             ${GARVEK_SPEC_GEN}/signature_parse.cpp
             DEFINES_FILE ${GARVEK_SPEC_GEN}/signature_tokens.h)

set_source_files_properties(${BISON_garvek_signature_OUTPUTS}
                            PROPERTIES COMPILE_OPTIONS "-Wno-unused-function;-Wno-sign-compare;-Wno-unused-but-set-variable")

set(GARVEK_GENERATED_spec ${BISON_garvek_signature_OUTPUTS})

# The interface grammar: its conflicts are all settled as shifts, and the
# count is stated in the grammar (%expect).
bison_target(garvek_llgrammar ${CMAKE_SOURCE_DIR}/spec/llgrammar.y
             ${GARVEK_SPEC_GEN}/llgrammar_parse.cpp
             DEFINES_FILE ${GARVEK_SPEC_GEN}/llgrammar_tokens.h)
set_source_files_properties(${BISON_garvek_llgrammar_OUTPUTS}
                            PROPERTIES COMPILE_OPTIONS "-Wno-unused-function;-Wno-sign-compare;-Wno-unused-but-set-variable")
list(APPEND GARVEK_GENERATED_spec ${BISON_garvek_llgrammar_OUTPUTS})
