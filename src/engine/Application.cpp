/*
 * Sets up and tears down the state that belongs to one run, and fixes the order in which a frame
 * passes through the engine. Posted messages and input come first, then the game's phases, then
 * drawing, and last the destruction and scene requests that have gathered meanwhile. PostMessage
 * only queues; RunFrame delivers.
 */
#include "engine/Application.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

#include <malloc.h>

#include <utility>

namespace {
const PerApplication<Application*> running;
}

Platform& Platform::Instance()
{
    return ApplicationState::Get<Platform>();
}

Application::Application(Platform platform)
{
    // Left to itself, the allocator comes to keep pictures on the heap, which does not shrink again when they go.
    constexpr int OwnMappingFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);

    *running = this;
    // Has to come before the next line, which moves the platform's contents away.
    Files::MakeFolder(platform.dataFolder);
    Platform::Instance() = std::move(platform);
    Time::Start();
    Assets::Instance();
}

Application::~Application()
{
    // Components hear of the quit while the whole tree still stands; only then is it cleared.
    for (Component* component : World::FindAllComponents<Component>())
        component->OnApplicationQuit();
    World::Instance().Clear();
    // The plug-in may hold requests, which must end while the rest of the engine still stands.
    Platform::Instance().plugin.reset();
}

Application& Application::Instance()
{
    return **running;
}

void Application::RunFrame()
{
    World& world = World::Instance();
    Scheduler& scheduler = Scheduler::Instance();

    Time::BeginFrame();
    HttpClient::Instance().Poll();
    DeliverMessages();
    Input::Instance().BeginFrame();
    Interface::Instance().HandleInput();
    world.RunPendingStarts();

    // Runs several times in a long frame and perhaps not at all in a short one, so per-frame work
    // belongs in Update.
    while (Time::TakeFixedStep()) {
        world.RunPhase(Phase::FixedUpdate);
        Physics::Instance().Step();
    }
    world.RunPhase(Phase::Update);
    scheduler.ResumeDue();
    world.RunPhase(Phase::Animate);
    world.RunPhase(Phase::LateUpdate);
    // A second pass, for components that the phases above have added: they start before this frame
    // is drawn.
    world.RunPendingStarts();

    Graphics::Instance().DrawFrame();
    Interface::Instance().FrameShown();
    scheduler.ResumeEndOfFrame();
    world.CarryOutDestruction();
    Scenes::Instance().CarryOutRequests();
}

void Application::PostMessage(std::string objectName, std::string message, std::string argument)
{
    messages.push_back({std::move(objectName), std::move(message), std::move(argument)});
}

void Application::SetPaused(bool flag)
{
    // Being told the same state twice reaches no component.
    if (std::exchange(paused, flag) == flag)
        return;
    for (Component* component : World::FindAllComponents<Component>())
        component->OnApplicationPause(flag);
}

void Application::DeliverMessages()
{
    // The queue is emptied before delivery, so a message that a receiver posts waits for the next
    // frame and does not disturb this loop. One without a receiver is dropped.
    for (const Message& message : std::exchange(messages, {}))
        if (Object* receiver = World::Find(message.objectName))
            receiver->SendMessage(message.name, message.argument);
}
