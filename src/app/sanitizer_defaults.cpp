// The sanitizers' settings of a sanitized build, compiled into zuk, bindra and every test
// executable: whoever starts them (ctest with or without a preset, an end-to-end script, a
// debugger) gets the same checks. An ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS of the
// environment is read after these and overrides them item by item.
//
// The suppressed leaks are the system libraries' that the views and the engine load (fonts,
// GL drivers, D-Bus, the sound outputs the engine probes): they keep those allocations for
// the life of the process on purpose. zuk checks before its end with the engine still running,
// and libmpv holds some blocks of its running engine where the check does not see them.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libGLX\n"
           "leak:libEGL\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libSDL2\n"
           "leak:libmpv.so\n";
}

// The libraries stay loaded to the end: the GL library unloads its driver when the display
// closes, and a leak of a library that is gone is reported from an "unknown module" that no
// suppression above can name. Defined here, in the executable, this takes the place of the C
// library's for every library that calls it.
int dlclose(void* /*handle*/) {
    return 0;
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
