/*
 * Runs the settings popup: its two tabs, the sound switch, the language choice and the ways to the
 * alarm and guide popups. Presses change the stored options in memory, and closing the popup saves
 * them. A change of language needs the player's consent and ends at the title scene. The account
 * handlers bound here belong to the same class and share LeaveForTitle.
 */
#include "screens/options/OptionPopupView.h"

#include "engine/platform/Platform.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Toggle.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "run/guide/TutorialView.h"
#include "screens/options/AlarmSetPopupView.h"
#include "screens/options/ToggleLang.h"
#include "serverlink/alerts/SessionExpireView.h"

using Option = PlayerOption::Option;

DEFINE_COMPONENT(OptionPopupView, accountObj, optionObj, toggleAccountButton, toggleOptionButton, koreanButton,
                 englishButton, resetButton, soundButton, guideButton, alarmButton, corvLoginButton, corvLogoutButton,
                 corvTermsButton, corvInquiryButton, corvButton, uiKorean, uiEnglish, uiSound, labelCorvID,
                 labelNickname, profileSprite, corvRewardObject, alarmObject, labelVersion)

void OptionPopupView::OnCreate()
{
    Base::OnCreate();
    toggleAccountButton->onClick.Set(Bind(&OptionPopupView::OnToggleAccount));
    toggleOptionButton->onClick.Set(Bind(&OptionPopupView::OnToggleOption));
    koreanButton->onClick.Set(Bind(&OptionPopupView::OnButtonKorean));
    englishButton->onClick.Set(Bind(&OptionPopupView::OnButtonEnglish));
    soundButton->onClick.Set(Bind(&OptionPopupView::OnSound));
    guideButton->onClick.Set(Bind(&OptionPopupView::OnGuide));
    alarmButton->onClick.Set(Bind(&OptionPopupView::OnAlarm));
    BindAccountButtons();

    resetButton->SetActive(false);
    uiSound->SetActive(!PlayerOption::IsOff(Option::Sound));
    alarmObject->SetActive(Platform::Instance().kind != PlatformKind::IPhone);
    // Version 1.2 with build 34 reads "1.2p34".
    labelVersion->SetText(Format("{0}p{1}", ConfigManager::GameVersion, ConfigManager::BuildNumber));
}

void OptionPopupView::OnStart()
{
    OnToggleOption();
    ShowLanguage();
    // Comes last because it may open the invitation for a guest.
    ShowAccount();
}

void OptionPopupView::OnDisable()
{
    // This also saves what AlarmSetPopupView has set, since that popup changes its options without
    // saving them.
    PlayerOption::TrySave();
}

void OptionPopupView::SetUI(std::shared_ptr<const Texture> texture, std::string_view corvID)
{
    profileSprite->SetTexture(std::move(texture));
    labelCorvID->SetText(corvID);
}

void OptionPopupView::OnToggleAccount()
{
    optionObj->SetActive(false);
    accountObj->SetActive(true);
}

void OptionPopupView::OnToggleOption()
{
    accountObj->SetActive(false);
    optionObj->SetActive(true);
}

void OptionPopupView::OnSound()
{
    // The stored option decides, not the mark, and both are then set from the one value so that
    // they agree.
    const bool turnsOn = PlayerOption::IsOff(Option::Sound);
    PlayerOption::SetOption(Option::Sound, turnsOn ? "on" : "off");
    uiSound->SetActive(turnsOn);

    SoundManager& sound = SoundManager::Instance();
    if (turnsOn) {
        sound.BGMSoundOn();
        sound.EffectSoundOn();
        // Switching off stops the music altogether, so switching on has to start the lobby's tune
        // again.
        sound.BGMSoundPlay("Sound/BGM/BGM_Lobby");
    } else {
        sound.BGMSoundOff();
        sound.EffectSoundOff();
        sound.BGMAllStop();
    }
}

void OptionPopupView::OnAlarm()
{
    Create(AlarmSetPopupView::Path);
}

void OptionPopupView::OnGuide()
{
    Create(TutorialView::Path);
}

void OptionPopupView::OnButtonKorean()
{
    AskForLanguage("ko");
}

void OptionPopupView::OnButtonEnglish()
{
    AskForLanguage("en");
}

// Choosing the language already in use only puts the toggles right. With "ko" stored, a tap on
// English moves the toggles back to Korean and asks; ChangeLanguage runs only from that question.
void OptionPopupView::AskForLanguage(const std::string& language)
{
    // The tap has moved the toggles, but the language is the old one until the player agrees.
    ShowLanguage();
    if (language != PlayerOption::GetOption(Option::Lang))
        ShowConfirm(AlertPath::BasicPopUp, "SYSTEM_NOTICE_RESET", "COM_NOTI",
                    Bind([this, language] { ChangeLanguage(language); }));
}

void OptionPopupView::ChangeLanguage(const std::string& language)
{
    MV::Language::TextLoader::SetLanguage(language);
    // Must come before Hide, or the save made on closing would still hold the old language.
    PlayerOption::SetOption(Option::Lang, language);
    // Closing writes the options.
    Hide();
    LeaveForTitle();
}

void OptionPopupView::ShowLanguage()
{
    // The two marks exclude each other: whatever is not Korean shows as English.
    uiKorean->SetActive(PlayerOption::IsKorean());
    uiEnglish->SetActive(!PlayerOption::IsKorean());
    // A toggle is on when its language is spelled like the stored one, so "en" turns the English
    // toggle on and the Korean one off.
    for (ToggleLang* choice : GetObject().GetAllInChildren<ToggleLang>(Search::All))
        choice->Get<Toggle>()->SetValue(choice->ToString() == PlayerOption::GetOption(Option::Lang));
}

// Shared by the change of language and the change of player. It forgets nothing itself, so
// OnChangeTitleScene resets the managers before calling it.
void OptionPopupView::LeaveForTitle()
{
    SoundManager::Instance().BGMAllStop();
    MVSceneManager::Instance().ChangeScene(MVSceneManager::TitleScene);
    SessionExpireView::Remove();
}
