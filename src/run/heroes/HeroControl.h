#pragma once

// A hero's model: plays the clips of his rig, and dresses him by swapping its parts. His object owns it.

#include "engine/scene/Component.h"
#include "foundation/tables/TableEnums.h"

class BoneAnimation;

class HeroControl : public Component {
    COMPONENT(HeroControl, Component)

public:
    enum class PARTS_TYPE { BASE, TYPE1, TYPE2, TYPE3 };

    void ModifyParts(HeroClassType iClassType, const std::vector<std::string>& listPartsName, bool isIconCapture) const;
    // Puts the part in the place that its name tells, such as head02. A name that the atlas lacks changes nothing.
    void SetParts(std::string_view strAtlasName, std::string_view strChangeParts) const;

    // A model in test mode plays only what is marked as a test.
    void PlayAnimation(std::string_view name, bool loop = false, bool test = false) const;
    bool IsPlayAnimation(std::string_view name) const;

    void OnStart() override;
    void OnDestroy() override;

    Ref<BoneAnimation> m_boneHeroController;

private:
    bool m_TestMode = false;
    std::string m_TestAnim;
    Ref<Object> testLegend;
};
