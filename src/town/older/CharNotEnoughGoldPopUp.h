#pragma once

// An earlier notice of too little gold, in Korean alone, which no screen opens.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;

class CharNotEnoughGoldPopUp : public MonoPopupBehaviour {
    COMPONENT(CharNotEnoughGoldPopUp, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/CharInfo/UINotEnoughGoldPopUp";

    void SetInfo();
    void Close() { Hide(); }

private:
    Ref<Label> notEnoughLabel;
};
