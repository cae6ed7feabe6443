#pragma once

// How the merchant screen and its popups present one of the four abilities.

#include "foundation/text/Texts.h"
#include "gamestate/merchant/CharLevelUpType.h"

class AbilityDisplay {
public:
    // Any type but DEFAULT.
    explicit AbilityDisplay(CharLevelUpType type) : type(type) {}

    std::string Header() const { return Text("CHAR_LVUP_HEADER_{0}"); }
    std::string Description() const { return Text("CHAR_LVUP_DES_{0}"); }
    // The caption of its value.
    std::string Unit() const { return Text("CHAR_LVUP_UNIT{0}"); }

    std::string Value(float value) const { return Format(type == CharLevelUpType::SALEBONUS ? "+{0}%" : "{0}", value); }
    std::string Emblem() const { return Format("ability_{0}", static_cast<int>(type)); }

private:
    std::string Text(std::string_view keyFormat) const { return TextOf(Format(keyFormat, static_cast<int>(type))); }

    CharLevelUpType type;
};
