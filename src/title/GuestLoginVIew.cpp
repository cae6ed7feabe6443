#include "title/GuestLoginVIew.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"

DEFINE_COMPONENT(GuestLoginVIew, buttonGuest, buttonCorv)

void GuestLoginVIew::SetUI(Action<> onCorv, Action<> onGuest)
{
    OnCorv = std::move(onCorv);
    OnGuest = std::move(onGuest);
}

void GuestLoginVIew::OnCreate()
{
    buttonGuest->onClick.Add(Bind(&GuestLoginVIew::OnButtonGuest));
    buttonCorv->onClick.Add(Bind(&GuestLoginVIew::OnButtonCorv));
}

void GuestLoginVIew::OnButtonCorv()
{
    OnCorv();
    SetActive(false);
}

void GuestLoginVIew::OnButtonGuest()
{
    OnGuest();
    SetActive(false);
}
