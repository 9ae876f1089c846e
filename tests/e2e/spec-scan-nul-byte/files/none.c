/* Defines nothing: every specified name is reported undefined. */
