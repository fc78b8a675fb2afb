// fontconfig keeps its configuration and match caches until the process ends; they are not leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
