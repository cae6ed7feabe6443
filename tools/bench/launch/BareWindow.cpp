// The yardstick for the game's launch: the least that an SDL program does to show a frame in the same window. Given
// a file name, it leaves its status from /proc there, which tells the memory that it took.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Without the C++ library, whose loading would count for the launch.
bool CopyStatusTo(const char* name)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    std::FILE* copy = std::fopen(name, "w");
    if (!status || !copy)
        return false;
    for (int byte = 0; (byte = std::fgetc(status)) != EOF;)
        std::fputc(byte, copy);
    return std::fclose(status) == 0 && std::fclose(copy) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer)
        return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const bool succeeded = argc < 2 || CopyStatusTo(argv[1]);
    SDL_Quit();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
