// The sanitizer build's settings, linked into every program of that build, so that the
// tests, the data generators and the game itself run the same checks however started.
#include <dlfcn.h>

// The platform's window library keeps a few small blocks for the life of the process (SDL
// never frees the visual list it asks for); they are not ours to report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libX11.so\n";
}

// A report names the call chain that led to it.
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// SDL and the OpenGL library unload their drivers when the display closes; the leak check
// runs later and could then neither name nor suppress what an unloaded driver allocated, so
// every library stays loaded until the process ends.
extern "C" int dlclose(void*)
{
    return 0;
}
