/*
 * Keeps a list of open popups in opening order and a counter that gives their panels rising
 * depths. Create instantiates a template, whose OnEnable enters it in the list, then sets the
 * close action and numbers the panels. Hide undoes this: it gives the depths back, runs the close
 * action, leaves the list and destroys the object. The back key and Pop reach the topmost popup
 * through OnBackPressed.
 */
#include "foundation/popups/MonoPopupBehaviour.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/sound/SoundManager.h"

#include <algorithm>

namespace {

// The last entry is the newest. Entries can outlive their popups, so readers test each one first.
const PerApplication<std::vector<Ref<MonoPopupBehaviour>>> popupList;
// Holds the last depth given out. The first panel to be numbered gets 2, before any Lift.
const PerApplication<int> depth{1};

// A popup that went with its scene, or was put away without being hidden, does not hold up those below it.
bool IsOpen(const Ref<MonoPopupBehaviour>& popup)
{
    return popup && popup->GetObject().IsActive();
}

MonoPopupBehaviour* Topmost()
{
    const auto top = std::find_if(popupList->rbegin(), popupList->rend(), IsOpen);
    return top == popupList->rend() ? nullptr : top->Get();
}

} // namespace

DEFINE_COMPONENT(MonoPopupBehaviour, closeButton, backGroundButton)

MonoPopupBehaviour::~MonoPopupBehaviour()
{
    // One that opened during a scene change goes without ever being hidden.
    if (!numberedPanels.empty())
        *depth = std::max(1, *depth - static_cast<int>(numberedPanels.size()));
}

MonoPopupBehaviour* MonoPopupBehaviour::Create(std::string_view res, Object& parent, Action<> onDestroy)
{
    Object* object = MVResource::Instantiate(&parent, res);
    if (!object)
        return nullptr;
    MonoPopupBehaviour& popup = object->GetOrAdd<MonoPopupBehaviour>();
    // Set only now, since OnEnable empties the callback.
    popup.SetDestroyCallback(std::move(onDestroy));
    popup.NumberPanels();
    return &popup;
}

MonoPopupBehaviour* MonoPopupBehaviour::Create(std::string_view res, Action<> onDestroy)
{
    return Create(res, UIRoot::Instance().GetObject(), std::move(onDestroy));
}

void MonoPopupBehaviour::Pop()
{
    // Goes through OnBackPressed rather than Hide, so a popup can refuse, as CloseDurationPopup
    // does.
    if (MonoPopupBehaviour* top = Topmost())
        top->OnBackPressed();
}

void MonoPopupBehaviour::PopAll()
{
    // A close action may close others, or open more.
    const std::vector<MonoPopupBehaviour*> open = PopupList();
    // Closes from the top down and spares the lowest: of three open popups, the third and the
    // second go.
    for (std::size_t i = open.size(); i > 1; --i)
        if (IsOpen(open[i - 1]))
            open[i - 1]->Hide();
}

// Forgets all popups without destroying them or running their close actions. Their panel lists are
// emptied too, or their later end would subtract from a counter that has already been reset.
void MonoPopupBehaviour::ClearAllPopup()
{
    for (const Ref<MonoPopupBehaviour>& popup : std::exchange(*popupList, {}))
        if (popup)
            popup->numberedPanels.clear();
    *depth = 1;
    Time::SetScale(1);
}

std::vector<MonoPopupBehaviour*> MonoPopupBehaviour::PopupList()
{
    std::vector<MonoPopupBehaviour*> open;
    for (const Ref<MonoPopupBehaviour>& popup : *popupList)
        if (IsOpen(popup))
            open.push_back(popup.Get());
    return open;
}

int MonoPopupBehaviour::Depth()
{
    return *depth;
}

void MonoPopupBehaviour::Hide()
{
    // The close action may come back here, through PopAll for one.
    if (std::exchange(isClosing, true))
        return;
    // Must come while this popup is still in the list, since ReleaseDepths finds those above it by
    // its place there.
    ReleaseDepths();
    onDestroyCallback();
    // Time resumes only when the last open popup goes. A popup that has already left the list, as
    // after ClearAllPopup, does not touch the time scale.
    if (std::erase(*popupList, this) > 0 && !Topmost())
        Time::SetScale(1);
    isClosing = false;
    MVResource::Destroy(GetObject());
}

// An empty callback leaves the earlier one in place, so this cannot be used to clear it.
void MonoPopupBehaviour::SetDestroyCallback(Action<> callback)
{
    if (callback)
        onDestroyCallback = std::move(callback);
}

void MonoPopupBehaviour::PlaySoundCloseButton()
{
    PlayButtonSound();
}

bool MonoPopupBehaviour::OnBackPressed()
{
    Hide();
    return true;
}

void MonoPopupBehaviour::OnCreate()
{
    WireButtons();
}

void MonoPopupBehaviour::OnEnable()
{
    WireButtons();
    onDestroyCallback = {};
    // The popup's own older entry goes too, so one that is enabled again moves to the top and is
    // never listed twice.
    std::erase_if(*popupList, [this](const Ref<MonoPopupBehaviour>& popup) { return !popup || popup == this; });
    popupList->emplace_back(this);
    if (auto* tweenScale = Get<TweenScale>())
        tweenScale->Restart();
}

void MonoPopupBehaviour::OnUpdate()
{
    Input& input = Input::Instance();
    // TakeBackPress comes last, because it uses up the press: a popup that is not on top, or whose
    // scene is not running, leaves it to others.
    if (input.BackPressed() && Topmost() == this &&
        MVSceneManager::Instance().GetSceneState() == MVSceneManager::Scene_State::Run && input.TakeBackPress())
        OnBackPressed();
}

// Runs from both OnCreate and OnEnable. Set replaces what was there, so the handlers do not pile
// up, but those added by others are dropped as well.
void MonoPopupBehaviour::WireButtons()
{
    if (closeButton) {
        closeButton->onClick.Set(Bind(&MonoPopupBehaviour::PlaySoundCloseButton));
        closeButton->onClick.Add(Bind(&MonoPopupBehaviour::Hide));
    }
    if (backGroundButton)
        backGroundButton->onClick.Set(Bind(&MonoPopupBehaviour::Hide));
}

void MonoPopupBehaviour::NumberPanels()
{
    // Numbering again first returns the old depths, or the counter would count these panels twice.
    ReleaseDepths();
    // The hidden ones too, which a tab may show later.
    for (Panel* panel : GetObject().GetAllInChildren<Panel>(Search::All)) {
        panel->SetDepth(++*depth + Lift());
        numberedPanels.emplace_back(panel);
    }
}

void MonoPopupBehaviour::ReleaseDepths()
{
    // Emptying the list makes a second call subtract 0, and keeps the loop below from moving this
    // popup's own panels. If this popup has depths 2 and 3 and the one above has 4, the counter
    // falls from 4 to 2 and the upper panel moves to 2.
    const int count = static_cast<int>(std::exchange(numberedPanels, {}).size());
    *depth -= count;
    // Those above move down with the counter, or the next popup to open would be drawn under them.
    for (auto above = std::ranges::find(*popupList, Ref(this)); above != popupList->end(); ++above)
        if (*above)
            for (const Ref<Panel>& panel : (*above)->numberedPanels)
                if (panel)
                    panel->SetDepth(panel->Depth() - count);
}
