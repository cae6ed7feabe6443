/*
 * Construction starts the application first, then loads the settings and makes the key, so a test
 * body finds all of it ready. A derived fixture can pass a function that changes the Platform for
 * that start. Input is only posted by the helpers here and takes effect in the frames they run
 * afterwards.
 */
#pragma once

// An application with the default settings and the seal key, as the title leaves it, and the means to play on it.

#include "engine/core/ContentFaults.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/seal/NetCrypt.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

class FoundationTest : public testing::Test {
protected:
    explicit FoundationTest(const std::function<void(Platform&)>& adjust = {}) : app(adjust)
    {
        ClientSettings::Instance() = ClientSettings::Load();
        NetCrypt::MakeKey();
    }

    static Files::Path DataFile(std::string_view name) { return Platform::Instance().dataFolder / name; }

    // Seals with the key made in the constructor, so the loaders can open the file as they would a
    // downloaded one.
    static void PutSealed(const std::string& name, std::string_view plain)
    {
        Files::Write(DataFile(name + ".bytes"), NetCrypt::EncryptRC4WithSha1(plain));
    }

    static std::string LabelText(const Object& root, std::string_view path)
    {
        return root.Find(path)->Get<Label>()->Text();
    }

    // Lets the window finish springing open first.
    void Tap(const Object& root, std::string_view path)
    {
        app.Run(0.3);
        // Measured after the wait, because the box is still changing while the window opens.
        const Vec2 middle = root.Find(path)->WorldBox().Center();
        Input::Instance().Post({.type = InputEvent::Type::PointerDown, .position = middle});
        Input::Instance().Post({.type = InputEvent::Type::PointerUp, .position = middle});
        app.Frames();
    }

    void PressBack()
    {
        Input::Instance().Post({.type = InputEvent::Type::Back});
        app.Frames();
    }

    TestApplication app;
};
