#pragma once

// The fixture of the interface tests: the template Tests/Widgets, used through real input events.

#include "engine/assets/Assets.h"
#include "engine/platform/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Interface.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

class WidgetScene : public testing::Test {
protected:
    using Event = InputEvent::Type;

    WidgetScene() { app.Frames(); }

    Object& Named(std::string_view path) const { return *root.Find(path); }
    template <class T>
    T& The(std::string_view path) const
    {
        return *Named(path).Get<T>();
    }
    Vec2 At(std::string_view path) const { return Named(path).WorldBox().Center(); }

    // Each event gets a frame of its own.
    void Send(Event type, Vec2 position = {}, float wheel = 0, std::string text = {})
    {
        Input::Instance().Post({type, position, wheel, std::move(text)});
        app.Frames();
    }
    void Tap(Vec2 point)
    {
        Send(Event::PointerDown, point);
        Send(Event::PointerUp, point);
    }
    // Rests for so many seconds before it lets go.
    void Drag(Vec2 from, Vec2 distance, double rest = 0)
    {
        Send(Event::PointerDown, from);
        for (const float share : {0.25F, 0.5F, 0.75F, 1.0F})
            Send(Event::PointerMove, from + distance * share);
        app.Run(rest);
        Send(Event::PointerUp, from + distance);
    }
    void TurnWheel(Vec2 point, float notches)
    {
        Send(Event::PointerMove, point);
        Send(Event::Wheel, point, notches);
    }

    TestApplication app;
    Object& root = *Assets::Instance().Load<Template>("Tests/Widgets")->Instantiate();
};
