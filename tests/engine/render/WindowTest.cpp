/*
 * Feeds SDL events to an offscreen window and checks what reaches Input, including how window
 * pixels become interface units.
 */
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "tests/support/TestApplication.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

SDL_Event Key(SDL_Keycode key)
{
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}};
}

TEST(Window, LetterboxesThePictureAndPassesOnWhatThePlayerDoes)
{
    TestApplication test;
    Window& window = Graphics::Instance().OpenWindow({.mode = WindowMode::Offscreen, .width = 640, .height = 900});
    // A 640 wide picture at 16 to 9 is 360 high, which leaves (900 - 360) / 2 = 270 above and
    // below.
    EXPECT_EQ(window.PictureArea(), (PixelArea{0, 270, 640, 360}));
    window.PumpEvents();
    test.Frames();

    // The right button gives no event, nor does Backspace while a syllable is being composed. The
    // quit event comes last because it ends Run.
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 480, .y = 270}},
        {.edit = {.type = SDL_TEXTEDITING, .text = "하"}},
        Key(SDLK_BACKSPACE),
        {.text = {.type = SDL_TEXTINPUT, .text = "한"}},
        Key(SDLK_ESCAPE),
        {.type = SDL_QUIT},
    };
    SDL_PeepEvents(events, std::size(events), SDL_ADDEVENT, 0, 0);
    window.Run();

    using enum InputEvent::Type;
    std::vector<InputEvent::Type> types;
    for (const InputEvent& event : Input::Instance().Events())
        types.push_back(event.type);
    EXPECT_THAT(types, ElementsAre(PointerDown, Composition, Text, Back));
    // The picture is at half size: 480 * 2 - 640 = 320, and its top edge, 270, is 360 up.
    EXPECT_EQ(Input::Instance().PointerPosition(), Vec2(320, 360));
}

} // namespace
