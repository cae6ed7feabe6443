#pragma once

// Ownership and errors for the few engine files that talk to SDL. Its types are only declared here, so that a header
// can hold one without pulling the library in.

#include <memory>
#include <stdexcept>
#include <string_view>

struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_RWops* stream) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// "Cannot <attempt>: <SDL's reason>".
class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view attempt);
};
