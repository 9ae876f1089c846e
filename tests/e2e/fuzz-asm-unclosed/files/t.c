int _asm(
