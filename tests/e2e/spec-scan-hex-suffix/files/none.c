/* Defines nothing: every specified constant is reported undefined. */
