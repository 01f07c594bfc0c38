// A library that a test plants in the working folder.
__declspec(dllexport) int bf_probe(void) { return 42; }
