// The most memory that a new player's way through all the main quests takes, against a bare SDL window, and whether
// trips between the town and a dungeon leave any behind. The stand-in server is in the process, and so are the textures
// when the driver draws in software.

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/scene/DefineComponent.h"
#include "gamestate/quests/QuestController.h"
#include "tools/bench/BareFrame.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Programs.h"
#include "tools/bench/Session.h"
#include "tools/pilot/QuestPlayer.h"
#include "tools/pilot/WayHome.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace bench {

namespace {

constexpr double KiB = 1024;
constexpr int WarmUpTrips = 10;
constexpr int Trips = 50;
constexpr int TripsInAReading = 5;

// Drawing every frame would take many minutes. This makes the draw list of each, and has those drawn that show a
// texture which the one before did not, and one a second besides.
class SparingPainter : public Component {
    COMPONENT(SparingPainter, Component)

public:
    static void Start(RenderDevice& device)
    {
        Object& object = Object::Create("painter");
        object.KeepAcrossScenes();
        object.Add<SparingPainter>().bare.emplace(device);
    }

    void OnLateUpdate() override
    {
        // As a display would. Left to run behind, the driver holds on to the textures of all pictures in its queue.
        if (isDrawn && bare)
            bare->WaitForPicture();

        std::set<const Texture*> textures;
        for (const Batch& batch : Graphics::Instance().Compose().Batches())
            textures.insert(batch.texture);
        isDrawn = ++frame % FramesPerSecond == 0 || !std::ranges::includes(shown, textures);
        Graphics::Instance().SetDrawsFrames(isDrawn);
        shown = std::move(textures);
    }

private:
    std::set<const Texture*> shown;
    int frame = 0;
    bool isDrawn = false;
    std::optional<BareFrame> bare;
};

DEFINE_COMPONENT(SparingPainter)

// The highest that the resident memory has been, from a process's status as /proc tells it.
double PeakMiB(const Files::Path& status)
{
    std::ifstream file(status);
    for (std::string word; file >> word;)
        if (double peak = 0; word == "VmHWM:" && file >> peak)
            return peak / KiB;
    throw std::runtime_error("no peak memory in " + status.string());
}

double HeapKiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / KiB;
}

const Figures memoryFigures("memory", []() -> std::vector<Figure> {
    const TempFolder folder;
    const Files::Path bareStatus = folder.Path() / "status";
    if (!RunProgram("bare-window", {bareStatus}, {"SDL_VIDEODRIVER=offscreen"}))
        throw std::runtime_error("the bare window has failed");

    pilot::Options options;
    options.data = folder.Path() / "data";
    pilot::Pilot pilot(options);
    // Sounds are decoded only for a device that plays them.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Platform::Instance().audible = true;
    SparingPainter::Start(Graphics::Instance().OpenWindow({.mode = WindowMode::Offscreen}).Device());
    pilot::FindWayHome(pilot);
    for (pilot::Journal journal; QuestController().GetMainQuestInfo();) {
        pilot::QuestPlayer(pilot, journal).FinishQuest();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
        throw std::runtime_error("the game has played without sound");
    return {{"peak_mib_above_bare_sdl", PeakMiB("/proc/self/status") - PeakMiB(bareStatus), 100}};
});

const Figures tripFigures("trips", []() -> std::vector<Figure> {
    Session session;
    SparingPainter::Start(session.device);
    std::vector<double> heap;
    for (int trip = 0; trip < WarmUpTrips + Trips; ++trip) {
        session.EnterStage(FirstStage);
        session.Ride();
        session.EnterTown();
        heap.push_back(HeapKiB());
    }
    const auto readingAfter = [&heap](int trips) {
        return Median({heap.begin() + trips - TripsInAReading, heap.begin() + trips});
    };
    return {{"heap_kib_gained_over_50_trips", readingAfter(WarmUpTrips + Trips) - readingAfter(WarmUpTrips), 0}};
});

} // namespace

} // namespace bench
