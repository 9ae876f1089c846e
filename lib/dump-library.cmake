# Writes one standard library, DIR/NAME.kvd, from SOURCE with DEFINES.
# garvek runs in the private directory WORK, so that the file names itself
# by its base name; the finished file, once it reads back as written, is
# then renamed into DIR.  Anything
# garvek reports (a message, a diagnostic, a failing status) fails the
# build and leaves no library behind.
separate_arguments(defines UNIX_COMMAND "${DEFINES}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Leaks are the tests' business; in a sanitizer build they must not stop
# the libraries from being written.
set(asan "$ENV{ASAN_OPTIONS}")
if(asan STREQUAL "")
  set(asan "detect_leaks=0")
else()
  set(asan "${asan}:detect_leaks=0")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=${asan}" ${GARVEK} -nof +nolib ${defines} -dump ${NAME}.kvd ${SOURCE}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL ""
   OR NOT out MATCHES "^Garvek [^\n]*\n\nFinished Garvek checking --- no code errors found\n$")
  file(REMOVE_RECURSE ${WORK})
  message(FATAL_ERROR "garvek reported on ${SOURCE} (${NAME}.kvd, status ${status}):\n${out}${err}")
endif()
# The library must read back as it was written: loaded and dumped again it
# gives the same text after its first line (which names the file).
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=${asan}" ${GARVEK} -nof -load ${NAME}.kvd -dump again.kvd
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(same FALSE)
if(status EQUAL 0 AND err STREQUAL "" AND EXISTS ${WORK}/again.kvd)
  file(READ ${WORK}/${NAME}.kvd written)
  file(READ ${WORK}/again.kvd reread)
  string(FIND "${written}" "\n" a)
  string(FIND "${reread}" "\n" b)
  string(SUBSTRING "${written}" ${a} -1 written)
  string(SUBSTRING "${reread}" ${b} -1 reread)
  if(written STREQUAL reread)
    set(same TRUE)
  endif()
endif()
if(NOT same)
  file(REMOVE_RECURSE ${WORK})
  message(FATAL_ERROR "${NAME}.kvd does not read back as written (status ${status}):\n${out}${err}")
endif()
file(MAKE_DIRECTORY ${DIR})
# A rename within one file system replaces the old file at once; across
# file systems the copy goes to a temporary name there first.
file(RENAME ${WORK}/${NAME}.kvd ${DIR}/${NAME}.kvd RESULT moved)
if(NOT moved STREQUAL "0")
  file(COPY_FILE ${WORK}/${NAME}.kvd ${DIR}/.${NAME}.kvd.part)
  file(RENAME ${DIR}/.${NAME}.kvd.part ${DIR}/${NAME}.kvd)
endif()
file(REMOVE_RECURSE ${WORK})
