#include "engine/platform/Sdl.h"

#include <SDL.h>

#include <string>

void SdlDeleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_RWops* stream) const
{
    SDL_RWclose(stream);
}

void SdlDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

SdlError::SdlError(std::string_view attempt)
    : std::runtime_error("Cannot " + std::string(attempt) + ": " + SDL_GetError())
{}

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory in its globals, which the leak check would report as lost once SDL has unloaded
// the driver. Leaving libraries loaded hides no real leak, as a suppression could.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

// g++ 12's sanitizer guesses the bounds of a loaded library's thread-local block from the block's address. Now and then
// it guesses wrong for the driver's threads, and the leak check crashes.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
