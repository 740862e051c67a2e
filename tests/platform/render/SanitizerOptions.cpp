// SDL, Xlib and the session bus keep a few blocks for the life of the process that no shutdown
// call returns; they are not ours to free. Full unwinding lets the leak check name those
// libraries (they carry no frame pointers), so the game's own leaks still show.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libSDL2-2.0.so\n"
         "leak:libX11.so\n";
}
