/*
 * Builds the alert for a failed command and ties its button to an action. A result's code is
 * turned into text keys and these into display texts; the other ways of creation end in the
 * `Create` that takes texts, which fills the popup and sets its depth. `SetUI` gives the button
 * its usual action, `Reset`, and `SetOnButton` replaces that, so it must come after creation.
 */
#include "serverlink/alerts/NetworkAlertPopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/Texts.h"
#include "serverlink/alerts/SessionExpireView.h"

namespace {

// Above every screen and common alert.
constexpr int PanelDepth = 2000;

struct TextKeys {
    std::string_view body;
    std::string_view title;
};

TextKeys KeysOf(NetErrorCode code)
{
    using enum NetErrorCode;
    if (code == SESSION_EXPIRED)
        return {"ERROR_SESSION_EXPIRED_DES", "ERROR_SESSION_EXPIRED_HEADER"};
    if (code == SESSION_MISMATCH)
        return {"ERROR_SESSION_MISMATCH", "ERROR_SESSION_MISMATCH_HEADER"};
    if (code == ALREADY_BUY)
        return {"ERROR_ALREADY_BUY_DES", "ERROR_ALREADY_BUY_HEADER"};
    // Takes in each code numbered between the two, so the order of the enum matters here.
    if (code >= CORV_UNEXPECTED && code <= CORV_UNKNOWN_ERROR)
        return {"ERROR_CORV_DES", "ERROR_CORV_HEADER"};
    // The other codes share this text, among them the `INVALID_DATA` that `NetTaskBase` reports
    // for an incomplete answer.
    return {"ERROR_DATA_DES", "ERROR_DATA_HEADER"};
}

} // namespace

DEFINE_COMPONENT(NetworkAlertPopUp, labelTitle, labelBody, resetButton)

NetworkAlertPopUp* NetworkAlertPopUp::Create(std::string_view res, std::string_view /*message*/, NetErrorCode code,
                                             Action<> onClose)
{
    const TextKeys keys = KeysOf(code);
    return Create(res, TextOf(keys.body), TextOf(keys.title), std::move(onClose));
}

NetworkAlertPopUp* NetworkAlertPopUp::Create(std::string_view res, std::string_view body, std::string_view title,
                                             Action<> onClose)
{
    auto* const alert = MonoPopupBehaviour::Create<NetworkAlertPopUp>(res, std::move(onClose));
    if (!alert)
        return nullptr;
    alert->SetUI(body, title);
    alert->GetObject().GetOrAdd<Panel>().SetDepth(PanelDepth);
    return alert;
}

NetworkAlertPopUp* NetworkAlertPopUp::CreateByKeys(std::string_view bodyKey, std::string_view titleKey)
{
    return Create(Path, TextOf(bodyKey), TextOf(titleKey));
}

void NetworkAlertPopUp::SetUI(std::string_view body, std::string_view title)
{
    resetButton->onClick.Set(Bind(&NetworkAlertPopUp::Reset));
    labelBody->SetText(body);
    // A template may have no title; the body label is required.
    if (labelTitle)
        labelTitle->SetText(title);
}

void NetworkAlertPopUp::SetOnButton(Action<> action)
{
    resetButton->onClick.Set(std::move(action));
    // `Set` has dropped `Reset`, so the alert must be told to close; `Add` keeps the action beside
    // it.
    resetButton->onClick.Add(Bind(&NetworkAlertPopUp::Hide));
}

void NetworkAlertPopUp::Reset()
{
    PlayerOption::TrySave(); // a full disk must not bar the player's only way on
    SoundManager::Instance().BGMAllStop();
    MVSceneManager::Instance().RestartGameGoMainTitle();
    // The watcher survives scene changes; left alive, it could raise the session alert over the
    // title.
    SessionExpireView::Remove();
}
