/* Defines two int globals whose names differ only in the eighth character. */
int counter1;
int counter2;
