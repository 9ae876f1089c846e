/* Prototypes for buffer size functions; repeated inclusion is harmless for plain declarations. */
int buffer_clamp (int size);
extern int buffer_grow (int size);
int buffer_shrink (int size);
