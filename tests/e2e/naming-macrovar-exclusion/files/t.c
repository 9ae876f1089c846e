/* Defines one int global, m_count, which starts at zero. */
int m_count;
