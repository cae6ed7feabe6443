// Preloaded into an SDL program, this ends it as soon as its first frame is on screen. So the launch of the real game
// is timed, with nothing in it that knows of the benchmark.

#include <dlfcn.h>

#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::_Exit(EXIT_SUCCESS);
}
