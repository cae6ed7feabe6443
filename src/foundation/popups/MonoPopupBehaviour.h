#pragma once

// The base of every screen and popup. Popups are made from templates, stack up in the order in which they open, are
// drawn over those before them, and take the back key when topmost. A closed popup is parked and used again: OnCreate
// runs once for each object, OnEnable at every opening, and OnStart after the opener's calls, also at every opening.
// An override of OnCreate, OnEnable or OnUpdate calls the base's.

#include "engine/ui/Button.h"

#include <vector>

class Panel;

class MonoPopupBehaviour : public Component {
    COMPONENT(MonoPopupBehaviour, Component)

public:
    ~MonoPopupBehaviour() override;

    // Opens the template at that path, as a rule under the UI root. `onDestroy` runs when the popup closes. Null when
    // there is no such template.
    static MonoPopupBehaviour* Create(std::string_view res, Object& parent, Action<> onDestroy = {});
    static MonoPopupBehaviour* Create(std::string_view res, Action<> onDestroy = {});

    // The same two, answering null also when the popup is not a T.
    template <class T>
    static T* Create(std::string_view res, Object& parent, Action<> onDestroy = {})
    {
        return dynamic_cast<T*>(Create(res, parent, std::move(onDestroy)));
    }
    template <class T>
    static T* Create(std::string_view res, Action<> onDestroy = {})
    {
        return dynamic_cast<T*>(Create(res, std::move(onDestroy)));
    }

    // Gives the topmost popup a press of the back key.
    static void Pop();
    // Hides all but the bottom one, from the top down.
    static void PopAll();
    // Forgets the open popups without closing them, and lets time run.
    static void ClearAllPopup();
    // The open popups, bottom first.
    static std::vector<MonoPopupBehaviour*> PopupList();
    // The depth of the topmost popup's last panel; 1 when none is open.
    static int Depth();

    // Runs the close action and parks the popup. Time runs again once the last popup has closed.
    void Hide();
    // An empty action is ignored.
    void SetDestroyCallback(Action<> callback);

    virtual void PlaySoundCloseButton();
    // Closes the popup. One that refuses the key does nothing and answers false.
    virtual bool OnBackPressed();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

protected:
    // As high as the alerts, over any that are open already.
    static constexpr int OverAlerts = 1000;

    // How far its panels stand above the order of opening. It is applied as the popup opens, so that a tap that comes
    // in the same frame already meets the popup and not what it covers.
    virtual int Lift() const { return 0; }

    // Their listeners are set anew at every opening. Only the first makes a sound.
    OptionalRef<Button> closeButton;
    OptionalRef<Button> backGroundButton;

private:
    void WireButtons();
    void NumberPanels();
    void ReleaseDepths();

    Action<> onDestroyCallback;
    std::vector<Ref<Panel>> numberedPanels;
    bool isClosing = false;
};
