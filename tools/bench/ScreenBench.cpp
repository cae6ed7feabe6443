// The screens above the town, with drawing: a frame with the forge open, and what it takes to open each screen again.

#include "engine/render/Graphics.h"
#include "tools/bench/BareFrame.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Session.h"

namespace bench {

namespace {

constexpr int MeasuredFrames = 3 * FramesPerSecond;
// Odd, so that the median is a measured value: the third of five.
constexpr int Reopenings = 5;
// A screen fills itself in its first frames.
constexpr int FillingFrames = 2;

// Needs at least one tap, since Open takes the last one apart from the others.
struct Screen {
    // From the hub. The last tap opens it.
    std::vector<std::string_view> taps;
    // Its appearance ends the wait after the last tap.
    std::string_view popup;
};

// The order matters for the tomb: TombDifficultySelect has to come before the other entries that
// begin with btnTomb, as its choice is made once and changes what that button opens.
const Screen Screens[] = {
    {{"TownMainView.btnForge"}, "ForgeNewView"},
    {{"TownMainView.btnForge", "InventoryItem[0]", "ForgeNewView.materialList[0]"}, "ItemDetailPopup"},
    {{"TownMainView.btnInventory"}, "InventoryView"},
    {{"TownMainView.btnInventory", "InventoryView.sellBtn"}, "SellItemPopUp"},
    {{"TownMainView.btnPlyerInfo"}, "CharInfoView"},
    {{"TownMainView.btnPlyerInfo", "CharInfoView.artifactPopUpButton"}, "ArtifactInfoView"},
    {{"TownMainView.btnPlyerInfo", "CharInfoView.artifactPopUpButton", "ArtifactSlotView[0].inventoryButton"},
     "ArtifactInventoryView"},
    {{"TownMainView.btnDungeonHero"}, "DungeonHeroView"},
    {{"TownMainView.btnDungeon"}, "WorldMapView"},
    {{"TownMainView.btnDungeon", "StageHeroSlot[0].gameEnterBtn"}, "WorldMapStep2"},
    {{"SubQuestSummaryBoxView[0].buttonBox"}, "QuestNewPopup"},
    {{"TownMainView.btnShop"}, "ShopView"},
    {{"TownMainView.btnPackage1"}, "PackagePopupView"},
    {{"TownMainView.btnPost"}, "PostView"},
    {{"TownMainView.btnOption"}, "OptionPopupView"},
    {{"TownMainView.btnTomb"}, "TombDifficultySelect"},
    {{"TownMainView.btnTomb"}, "TombMapview"},
    {{"TownMainView.btnTomb", "TombMapview.helpBtn"}, "TombHelpPopup"},
    {{"TownMainView.btnTomb", "TombSlot[0].startButton"}, "TombEnterPopup"},
};

void Tap(pilot::Pilot& pilot, std::string_view target)
{
    // The target may belong to a screen that the tap before has only begun to open.
    pilot.Until(target);
    pilot.Tap(target);
    pilot.Frames(FillingFrames);
}

// Answers the work, in frames, from the last tap until the screen is filled. It is left open.
double Open(Session& session, const Screen& screen)
{
    // Each opening starts from the town, whatever screen the one before has left open.
    session.EnterTown();
    pilot::Pilot& pilot = session.pilot;
    // The way to the last button isn't measured. For a screen with one tap this span is empty.
    for (const std::string_view tap : std::span(screen.taps).first(screen.taps.size() - 1))
        Tap(pilot, tap);
    pilot.Until(screen.taps.back());

    Graphics::Instance().SetDrawsFrames(true);
    // A first frame is drawn before the measurement, so that switching the drawing on isn't
    // charged to the screen.
    pilot.Frames();
    const double work = WorkOf([&] {
        pilot.Tap(screen.taps.back());
        pilot.Until([&] { return pilot::Target::Find(screen.popup).has_value(); }, screen.popup, 1);
        pilot.Frames(FillingFrames);
    });
    Graphics::Instance().SetDrawsFrames(false);
    // From seconds to frames: at 45 a second, 0.02 s of work is 0.9 of a frame, and the limit of 1
    // stands for about 22 ms.
    return work * FramesPerSecond;
}

const Figures forgeFigures("forge", []() -> std::vector<Figure> {
    Session session;
    Tap(session.pilot, "TownMainView.btnForge");
    Tap(session.pilot, "InventoryItem[0]");
    Graphics::Instance().SetDrawsFrames(true);
    // Lets the opened screen be drawn for a while before anything is counted.
    session.pilot.Seconds(1);

    int drawCalls = 0;
    const auto frame = [&] {
        session.pilot.Frames();
        drawCalls = std::max(drawCalls, Graphics::Instance().Statistics().drawCalls);
    };
    // Runs `frame`, which fills drawCalls, and so must come before the list that reads it.
    const double ratio = BareFrame(session.device).RatioOf(frame, MeasuredFrames);
    return {{"forge_frame_over_bare_sdl", ratio, 1.1}, {"forge_draw_calls", static_cast<double>(drawCalls), 30}};
});

const Figures screenFigures("screens", []() -> std::vector<Figure> {
    Session session;
    double slowest = 0;
    for (const Screen& screen : Screens) {
        // Not measured: the first opening may load what later ones find ready, and the figure is
        // about opening again.
        Open(session, screen);
        // The median drops a stray slow opening, as 0.5 remains of 0.4, 0.5, 0.5, 0.6 and 3. The
        // maximum then lets the worst screen decide, so one slow screen can't hide among quick
        // ones.
        slowest = std::max(slowest, MedianOf(Reopenings, [&] { return Open(session, screen); }));
        // From now on the tomb opens with its map.
        if (screen.popup == "TombDifficultySelect") {
            // Only after the measured openings, which still needed the choice of difficulty to
            // appear. The entries that follow expect TombMapview.
            Tap(session.pilot, "TombDifficultySelect.BtnArray[0]");
            Tap(session.pilot, "TombHelpPopup.enterBtn");
        }
    }
    return {{"slowest_screen_reopening_in_frames", slowest, 1}};
});

} // namespace

} // namespace bench
