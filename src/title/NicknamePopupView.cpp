#include "title/NicknamePopupView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/TextInput.h"
#include "foundation/popups/Alerts.h"

#include <algorithm>

namespace {

// Whole Hangul syllables, digits and Latin letters.
bool IsAllowed(char32_t c)
{
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view RefusalKey(MVError error)
{
    switch (error) {
    case MVError::NicknameDuplicate: return "NICKNAME_POPUP01";
    case MVError::NicknameNull: return "NICKNAME_POPUP02";
    case MVError::NicknameBan: return "NICKNAME_POPUP03";
    case MVError::NicknameLengthFault: return "NICKNAME_POPUP04";
    default: return "NICKNAME_TITLE02";
    }
}

} // namespace

DEFINE_COMPONENT(NicknamePopupView, input, button)

void NicknamePopupView::OnStart()
{
    button->onClick.Set(Bind(&NicknamePopupView::OnButton));
    input->onSubmit.Set(Bind(&NicknamePopupView::OnButton));
}

void NicknamePopupView::OnButton()
{
    if (!std::ranges::all_of(DecodeUtf8(input->Text()), IsAllowed)) {
        ShowAlert(AlertPath::NickNameAlert, "NICKNAME_POPUP02", "COM_NOTI");
        return;
    }
    ShowConfirm(AlertPath::CommonPopUp, TextOf("NICKNAME_POPUP05", input->Text()), "COM_NOTI", Bind([this] {
                    charController.MakeNickname(input->Text(), Bind(&NicknamePopupView::OnCompleteMakeNickname));
                }));
}

void NicknamePopupView::OnCompleteMakeNickname(MVError error)
{
    if (error == MVError::Success)
        ShowAlert(AlertPath::NickNameAlert, TextOf("NICKNAME_SUCCESS_DES", charController.Nickname()),
                  "NICKNAME_SUCCESS_HEADER", Bind(&NicknamePopupView::Hide));
    else
        ShowAlert(AlertPath::NickNameAlert, RefusalKey(error), "COM_NOTI");
}
