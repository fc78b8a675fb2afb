// fontconfig's caches and SDL's D-Bus connection live until the process ends; they are not leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
