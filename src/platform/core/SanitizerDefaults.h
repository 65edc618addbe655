#pragma once

// How the sanitizers of the checking build behave in a program that runs headless: include this once, in the file
// that holds its main. Without the sanitizers nothing calls these.

// Fontconfig, GLib and D-Bus, with Qt's bindings to it, keep what they load until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:libdbus\nleak:libQt6DBus\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// The sanitizer guesses where thread-local blocks lie, and a wrong guess crashes its leak check at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
