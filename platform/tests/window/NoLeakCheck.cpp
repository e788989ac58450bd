// The window programs run without LeakSanitizer's check at exit. The display's libraries keep their
// threads up to the end of the process, and the check, which stops every thread to read its stack,
// now and then crashes over them on a loaded machine although every test passed. AddressSanitizer
// still checks every access; the game's and the platform's own tests check the same code for leaks.
// The sanitizer's run-time asks this function before its check (the environment cannot turn it
// back on).
extern "C" int __lsan_is_turned_off() { return 1; }
