// The options: what they store, the notification switches, and the ways from one account to another.

#include "engine/core/Time.h"
#include "engine/platform/LocalDate.h"
#include "engine/scene/World.h"
#include "foundation/sound/SoundManager.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "serverlink/alerts/SessionExpireView.h"
#include "tests/game/support/PlayerState.h"
#include "tests/game/support/WatchedGameTest.h"

using testing::ElementsAre;

namespace {

class OptionsTest : public WatchedGameTest {
protected:
    // The language and platform are launch settings, so a test that needs others passes them here,
    // before the game is running.
    void Start(const char* language = "en", const char* platform = "android")
    {
        Launch({.player = "midgame", .settings = Json::Object({{"systemLanguage", language}, {"platform", platform}})});
        EnterTown();
    }

    // A guest is first asked to link an account. The other button declines and leaves the options
    // open.
    void OpenAsGuest()
    {
        Tap("TownMainView.btnOption");
        Tap("CommonAlertPopUp.anotherButton");
    }

    // Accepts the offer that a guest gets on opening the options, which starts the login. On
    // success the caller has to enter the town again.
    void AskToLink()
    {
        Tap("TownMainView.btnOption");
        CloseAlert("CORVLOGIN_ALERT_POPUP02_TEXT01");
    }

    // A linked player gets no offer, so the account section opens directly.
    void OpenAccountAsMember()
    {
        Tap("TownMainView.btnOption");
        Tap("OptionPopupView.toggleAccountButton");
    }

    // Links the prepared player, logs out, and enters the town as a new guest. Answers the member's state.
    PlayerState BecomeASecondPlayer()
    {
        Start();
        AskToLink();
        EnterTown();
        // Captured after the link and before the logout, so the state belongs to the linked player
        // and can be compared once the account is taken up again.
        PlayerState member = PlayerState::Capture();
        OpenAccountAsMember();
        Tap("OptionPopupView.corvLogoutButton");
        PlayAsNewGuest();
        return member;
    }

    void PlayAsNewGuest()
    {
        Tap("TitleView.guestLoginBtn");
        Tap("GuestLoginVIew.buttonGuest");
        Tap("NicknamePopupView.input");
        pilot->Type("Second");
        Tap("NicknamePopupView.button");
        // Two alerts follow the nickname, and each has to be closed before the town can be
        // entered.
        Tap("CommonAlertPopUp.closeButton");
        Tap("CommonAlertPopUp.closeButton");
        EnterTown();
    }

    void OpenAlarms()
    {
        Tap("OptionPopupView.alarmButton");
        // The loading popup needs a moment to appear. Without the two frames, the wait for it to
        // go could succeed before it had come.
        Do("frames 2 \n until gone UILoadingPopup");
    }

    // The switches that are on.
    std::string Marks() const
    {
        std::string marks;
        // The order is fixed, so the marks can be compared as one string: with the first two on,
        // the answer is "AllGame".
        for (const std::string name : {"All", "Game", "Notice", "Night"})
            marks += IsShown("AlarmSetPopupView.sprite" + name) ? name : "";
        return marks;
    }

    static bool IsMusicPlaying()
    {
        const auto* music = SoundManager::Instance().GetObject().GetInChildren<BGMSoundControl>();
        return music->Source(BGMSoundControl::MAIN).IsPlaying();
    }
};

TEST_F(OptionsTest, SoundAndLanguageSurviveARestart)
{
    Start();
    OpenAsGuest();
    EXPECT_EQ(pilot->Text("OptionPopupView.labelVersion"), "1.0.5p1");
    // The music plays at the start, so three taps give off, on, off and leave a setting that
    // differs from the default for the restart to keep.
    for (const bool isOn : {false, true, false}) {
        Tap("OptionPopupView.soundButton");
        EXPECT_EQ(IsMusicPlaying(), isOn);
    }
    // English is already chosen. Korean then asks for confirmation, and the other button declines:
    // the options stay open and English stays marked.
    Tap("OptionPopupView.englishButton");
    Tap("OptionPopupView.koreanButton");
    Tap("CommonAlertPopUp.anotherButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "OptionPopupView"));
    EXPECT_TRUE(pilot->Get("OptionPopupView.englishButton")["value"].AsBool());
    Tap("OptionPopupView.closeButton");

    Relaunch();
    EnterTown();
    EXPECT_FALSE(IsMusicPlaying());
    OpenAsGuest();
    EXPECT_FALSE(IsShown("OptionPopupView.uiSound"));
    Tap("OptionPopupView.koreanButton");
    // Accepting the change restarts the session. That must not look like an expired session, so
    // the view for it may not appear.
    CloseAlert("SYSTEM_NOTICE_RESET");
    pilot->Frames();
    EXPECT_EQ(World::FindComponent<SessionExpireView>(), nullptr);
    EnterTown();
    EXPECT_THAT(pilot->Labels(), testing::Contains("상점"));

    // The second restart shows that the language was stored, and not just applied to the session
    // in which it was changed.
    Relaunch();
    EnterTown();
    OpenAsGuest();
    EXPECT_THAT(pilot->Labels(), testing::Contains("언어"));
    EXPECT_TRUE(IsShown("OptionPopupView.uiKorean"));
    EXPECT_FALSE(IsShown("OptionPopupView.uiEnglish"));
}

TEST_F(OptionsTest, TheAlarmSwitchesDependOnEachOtherAndAreKept)
{
    Start("ko");
    OpenAsGuest();
    OpenAlarms();
    const LocalDate today = LocalDate::At(Time::Unix());
    // The year and month are written out, so the game's clock has to stand in January 2026; the
    // day alone is taken from it.
    const std::string date = Format("2026.1.{0}", today.day);
    // Each row is a tap, the switches on after it and the toast it brings. Turning All off clears
    // the rest, and Night does nothing while All is off. Turning Notice off takes Night with it,
    // while Game can go off and leave All on. The day toasts go with Notice, and Game has none.
    const struct {
        std::string button, marks, toast;
    } steps[] = {
        {"All", "", "TOAST_DAY_OFF"},
        {"Night", "", ""},
        {"All", "AllGameNotice", "TOAST_DAY_ON"},
        {"Night", "AllGameNoticeNight", "TOAST_NIGHT_ON"},
        {"Notice", "AllGame", "TOAST_DAY_OFF"},
        {"Game", "All", ""},
        {"Notice", "AllNotice", "TOAST_DAY_ON"},
        {"Night", "AllNoticeNight", "TOAST_NIGHT_ON"},
    };
    for (const auto& [button, marks, toast] : steps) {
        // Lets the last toast go first, or the second row, which expects none, would still see the
        // one from the first.
        pilot->Seconds(2.1);
        Tap("AlarmSetPopupView.button" + button);
        EXPECT_EQ(Marks(), marks);
        const bool hasToast = IsShown("AlarmSetPopupView.objectAlarmAgree");
        EXPECT_EQ(hasToast ? pilot->Text("AlarmSetPopupView.objectAlarmAgree") : "",
                  toast.empty() ? "" : ShownText(toast, date));
    }
    pilot->Back();
    OpenAlarms();
    // Opening the popup again must not repeat the toast of the last tap.
    EXPECT_FALSE(IsShown("AlarmSetPopupView.objectAlarmAgree"));
    Do("back \n back");

    Relaunch();
    EnterTown();
    OpenAsGuest();
    OpenAlarms();
    EXPECT_EQ(Marks(), "AllNoticeNight");
}

TEST_F(OptionsTest, TheAlarmsWorkWithoutTheSdksAnswerAndHaveNoToastInEnglish)
{
    Start();
    OpenAsGuest();
    Sdk().Fail("Push.getRemotePush", CorvResult::NETWORK);
    OpenAlarms();
    // The failed answer is shown by its code, but closing the alert leaves the switches usable,
    // with all but Night on.
    EXPECT_EQ(pilot->Text("CommonAlertPopUp.labelTitle"), "-5");
    Tap("CommonAlertPopUp.closeButton");
    EXPECT_EQ(Marks(), "AllGameNotice");
    Tap("AlarmSetPopupView.buttonAll");
    EXPECT_FALSE(IsShown("AlarmSetPopupView.objectAlarmAgree") || IsShown("AlarmSetPopupView.objectNight"));
}

TEST_F(OptionsTest, AFailedLinkOrLogoutLeavesThePlayerInTown)
{
    Start();
    // A cancelled login brings no alert, and the options stay open for another try. The network
    // failure set up next does bring one. Each failure is set before the tap that sends its
    // request.
    Sdk().Fail("Auth.login", CorvResult::CANCELED);
    AskToLink();
    Tap("OptionPopupView.toggleAccountButton");
    Sdk().Fail("Auth.login", CorvResult::NETWORK);
    Tap("OptionPopupView.corvLoginButton");
    CloseAlert("ERROR_CORV_DES");
    Tap("OptionPopupView.closeButton");
    AskToLink();
    EnterTown();

    OpenAccountAsMember();
    // Once linked, the player is offered neither the login nor its reward.
    EXPECT_FALSE(IsShown("OptionPopupView.corvLoginButton") || IsShown("OptionPopupView.corvRewardObject"));
    // Logging out depends on two requests. Each is refused in turn with its own alert, and the
    // button has to be there again for the next try.
    for (const auto& [request, alert] :
         {std::pair{"check.php", "ERROR_NETWORK_CONNECT_HEADER"}, {"/hub/logout", "ERROR_CORV_DES"}}) {
        Refuse(request);
        Tap("OptionPopupView.corvLogoutButton");
        CloseAlert(alert);
    }
    pilot->Until("OptionPopupView.corvLogoutButton");
    ExpectServerAgrees();
}

TEST_F(OptionsTest, NothingOfOnePlayerIsLeftInTheOthersTown)
{
    const PlayerState member = BecomeASecondPlayer();
    EXPECT_EQ(pilot->Text("TownMainView.userNameLabel"), "Second");
    EXPECT_EQ(CharController::ProfileImage(), "");
    // The member's ticket and package would show here if the guest had inherited anything.
    EXPECT_FALSE(IsShown("TownMainView.artifactTicketSprite") || IsShown("TownMainView.btnPackage1"));

    // A new process knows nothing but what the server says of the guest.
    const PlayerState guest = PlayerState::Capture();
    Relaunch();
    pilot->Until("TitleView.startBtn");
    // Compared on the title screen, before entering the town could change the state.
    guest.ExpectSameIn(PlayerState::Capture());
    EnterTown();

    // The account already has a player, so linking asks which of the two to keep, and the text has
    // to describe both. The pattern accepts the number with or without its comma.
    AskToLink();
    pilot->Until("SdkDialog.okButton");
    const std::string choice = pilot->Text("SdkDialog.labelBody");
    EXPECT_THAT(choice, testing::ContainsRegex("Midway, HP level 4, 3,?000 crystals.*Second, HP level 1"));
    // Cancelling changes nothing and leaves the options open, so the login can be tried again;
    // confirming it then brings back the member, whose state must match the one captured before
    // the logout.
    Tap("SdkDialog.cancelButton");
    Tap("OptionPopupView.toggleAccountButton");
    Tap("OptionPopupView.corvLoginButton");
    Tap("SdkDialog.okButton");
    EnterTown();
    EXPECT_EQ(pilot->Text("TownMainView.userNameLabel"), "Midway");
    member.ExpectSameIn(PlayerState::Capture());
    EXPECT_NE(CharController::ProfileImage(), "");
}

TEST_F(OptionsTest, NoChoiceIsOfferedWhenTheServerWillNotDescribeTheOtherAccount)
{
    BecomeASecondPlayer();
    // Without the description of the other account there is nothing to choose from, so an alert
    // comes in place of the dialog. After the reset the player is still the guest.
    Refuse("GetExistingUserInfo");
    AskToLink();
    pilot->Until("NetworkAlertPopUp.resetButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "OptionPopupView", "NetworkAlertPopUp"));
    Tap("NetworkAlertPopUp.resetButton");
    EnterTown();
    EXPECT_EQ(pilot->Text("TownMainView.userNameLabel"), "Second");
}

} // namespace
