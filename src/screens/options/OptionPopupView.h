#pragma once

// The town's settings, which the hub opens: sound, language, notifications and the guide on one tab, and the platform
// account on the other, which is in OptionPopupViewAccount.cpp. Closing it writes the stored options.

#include "corv/Auth.h"
#include "foundation/popups/MonoPopupBehaviour.h"

#include <memory>

class Label;
class Texture;
class TextureWidget;

namespace corv {
enum class CorvDialogType;
}

class OptionPopupView : public MonoPopupBehaviour {
    COMPONENT(OptionPopupView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Town/UIOptionPopUp";

    // The player's profile picture, null for none, and the account's id.
    void SetUI(std::shared_ptr<const Texture> texture, std::string_view corvID);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    int Lift() const override { return OverAlerts; }

private:
    void OnToggleAccount();
    void OnToggleOption();
    void OnSound();
    void OnAlarm();
    void OnGuide();

    void OnButtonKorean();
    void OnButtonEnglish();
    void AskForLanguage(const std::string& language);
    void ChangeLanguage(const std::string& language);
    void ShowLanguage();
    static void LeaveForTitle();

    void BindAccountButtons();
    // Also invites a guest to link an account.
    void ShowAccount();
    void ShowAccountButtons(bool isMember);
    // Forgets the player, and starts again at the title.
    static void OnChangeTitleScene();
    static void InitializeManagers();

    void OnCorvLogin();
    void onAuthLoginCB(const corv::ResultAPI& result, corv::LoginType loginType, const corv::Account& currentAccount,
                       const corv::Account& usedAccount);
    // Asks the server about the other account, and has the SDK offer the choice between the two.
    void selectLogin(const corv::Account& currentAccount, const corv::Account& usedAccount);

    void OnCorvLogout();
    Routine CorvLogout();
    void onAuthLogoutCB(const corv::ResultAPI& result);

    void OnCorvTerm();
    void onAuthShowTermsCB(const corv::ResultAPI& result);
    void OnCorv();
    void OnCorvInquiry();
    void ShowCorvDialog(corv::CorvDialogType type, Button& pressed);
    void onShowCorvDialogCB(const corv::ResultAPI& result);

    // The two tabs' bodies.
    Ref<Object> accountObj;
    Ref<Object> optionObj;
    Ref<Button> toggleAccountButton;
    Ref<Button> toggleOptionButton;
    Ref<Button> koreanButton;
    Ref<Button> englishButton;
    // Never shown.
    Ref<Button> resetButton;
    Ref<Button> soundButton;
    Ref<Button> guideButton;
    Ref<Button> alarmButton;
    // Each of these is disabled from its press until the SDK answers.
    Ref<Button> corvLoginButton;
    Ref<Button> corvLogoutButton;
    Ref<Button> corvTermsButton;
    Ref<Button> corvInquiryButton;
    Ref<Button> corvButton;
    Ref<Object> uiKorean;
    Ref<Object> uiEnglish;
    Ref<Object> uiSound;
    Ref<Label> labelCorvID;
    Ref<Label> labelNickname;
    Ref<TextureWidget> profileSprite;
    // Tells a guest of the reward for linking an account.
    Ref<Object> corvRewardObject;
    Ref<Object> alarmObject;
    Ref<Label> labelVersion;
};
