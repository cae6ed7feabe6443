/*
 * Dresses a card from a hero's data and, when its button is tapped, hands the stage id noted in
 * SetInfo to the detailHero callback.
 */
#include "town/heroes/DungeonHeroSlot.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/dungeon/StageTexts.h"

DEFINE_COMPONENT(DungeonHeroSlot, HeroTexture, DungeonNum, DungeonLevel, SlotButton, SlotBackGround, SlotFrame,
                 SelectFrame, slotNum)

void DungeonHeroSlot::SetInfo(const DungeonHeroUIData& data)
{
    // A refilled list starts with no card marked; DungeonHeroView marks its choice after the
    // filling.
    SetSelected(false);
    SlotBackGround->SetSprite(PortraitGround(data.DungeonNum));
    SlotFrame->SetSprite(Format("mpt_dg{0}", data.DungeonNum));
    HeroTexture->SetTexture(MVResource::LoadHeroTexture(data.TextureName()));
    DungeonNum->SetText(data.DungeonFloorNum);
    DungeonLevel->SetText(LevelText(data.Level));
    slotNum = data.IdNum;
}

void DungeonHeroSlot::OnCreate()
{
    SlotButton->onClick.Add(Bind(&DungeonHeroSlot::ClickSlot));
}
