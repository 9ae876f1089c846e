/* Defines one global float, which starts at zero as static storage does. */
float r;
