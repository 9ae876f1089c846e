# Writes one standard library: DIR/NAME.kvd from SOURCE, with DEFINES.
# Run from DIR so that the file names itself by its base name.  Anything
# garvek reports (a message, a diagnostic, a failing status) fails the
# build and leaves no library behind.
separate_arguments(defines UNIX_COMMAND "${DEFINES}")
execute_process(
  COMMAND ${GARVEK} -nof +nolib ${defines} -dump ${NAME}.kvd ${SOURCE}
  WORKING_DIRECTORY ${DIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL ""
   OR NOT out MATCHES "^Garvek [^\n]*\n\nFinished Garvek checking --- no code errors found\n$")
  file(REMOVE ${DIR}/${NAME}.kvd)
  message(FATAL_ERROR "garvek reported on ${SOURCE} (${NAME}.kvd, status ${status}):\n${out}${err}")
endif()
