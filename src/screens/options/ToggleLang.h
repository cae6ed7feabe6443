#pragma once

// Says which language a toggle of the options stands for.

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

class ToggleLang : public Component {
    COMPONENT(ToggleLang, Component)

public:
    enum class Language { ko, en };

    // As the stored options spell it.
    std::string ToString() const { return lang == Language::ko ? "ko" : "en"; }

private:
    Language lang = Language::ko;
};

ENUM_NAMES(ToggleLang::Language, ko, en)
