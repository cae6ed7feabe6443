/*
 * Shows a box with the item's name while the slot's button is held, and removes it on release.
 * ShowBox creates the box under the UI root, remembers it in toolTipObj for HideBox, and has Place
 * set it above the slot.
 */
#include "itemviews/ItemToolTip.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/widgets/UIButtonEx.h"

#include <algorithm>

namespace {
constexpr std::string_view BoxPath = "Prefab/ScenePrefab/UIToolTipBox";
constexpr int Gap = 10;
} // namespace

DEFINE_COMPONENT(DescriptionTooltip, descLabel)

void DescriptionTooltip::SetUI(std::string_view text)
{
    descLabel->SetText(text);
}

DEFINE_COMPONENT(ItemToolTip, button)

void ItemToolTip::OnCreate()
{
    button->onPressed.Add(Bind(&ItemToolTip::ShowBox));
    button->onReleased.Add(Bind(&ItemToolTip::HideBox));
}

void ItemToolTip::ShowBox()
{
    // A second press without a release would otherwise overwrite toolTipObj and leave the first
    // box on the screen.
    HideBox();
    if (!IsEnabled() || !currentData)
        return;
    if (auto* box = MVResource::Instantiate<DescriptionTooltip>(&UIRoot::Instance().GetObject(), BoxPath)) {
        toolTipObj = box->GetObject();
        box->SetUI(currentData->ItemName);
        // Comes after the text, because Place reads the label's height.
        Place(*toolTipObj);
    }
}

void ItemToolTip::HideBox()
{
    // Forgotten at once, because the next slot to be held gets the same box.
    if (const Ref<Object> box = std::exchange(toolTipObj, nullptr))
        MVResource::Destroy(*box);
}

void ItemToolTip::Place(Object& box) const
{
    const Object& slot = GetObject();
    const Sprite* face = slot.GetInChildren<Sprite>();
    const float slotHeight = face ? static_cast<float>(face->Height()) * slot.LocalScale().y : 0;
    const int aboveSlot = box.GetInChildren<Label>()->Height() / 2 + Gap;
    // The farthest the box's centre may lie from the middle. On a width of 720, a box 300 wide
    // gets 360 - 150 = 210. A box wider than the screen gets 0, as std::clamp needs bounds in
    // order.
    const int reach = std::max(0, UIRoot::Width / 2 - box.GetInChildren<Sprite>()->Width() / 2);

    // Taking the slot's world position first makes LocalPosition give that spot in the coordinates
    // of the box's parent, in which the limits and offsets below are applied.
    box.SetPosition(slot.Position());
    Vec3 place = box.LocalPosition();
    place.x = std::clamp(place.x, static_cast<float>(-reach), static_cast<float>(reach));
    // A slot 100 high and a label 40 high raise the box by 50 + 20 + 10 = 80.
    place.y += slotHeight / 2 + static_cast<float>(aboveSlot);
    box.SetLocalPosition(place);
}
