/*
 * Fills the question whether to open an artifact box, and passes the player's consent to Agree of
 * the base, which holds the caller's action as its deed. The box type chooses the texts and the
 * currency icon, while price, amount and picture come from the given data.
 */
#include "town/boxes/ArtifactOpenPopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "gamestate/shop/ShopGemUIData.h"

DEFINE_COMPONENT(ArtifactOpenPopUp, priceLabel, scriptLabel, titleLabel, amountLabel, itemSprite, artifactOpenButton,
                 goldSprite, gemSprite)

void ArtifactOpenPopUp::OnCreate()
{
    Base::OnCreate();
    artifactOpenButton->onClick.Add(Bind(&ArtifactOpenPopUp::OnArtifactOpen));
}

void ArtifactOpenPopUp::SetInfo(const ShopGemUIData& uiData, Action<> popUp)
{
    SetDeed(std::move(popUp));
    const bool isSingleBox = uiData.ArtifactType == ArtifactBoxType::ARTIFACTBOX;
    // Texts and currency are chosen apart: ARTIFACTPACK shares the gem icon with ARTIFACTBOX but
    // has the other texts, and the remaining types show gold.
    const bool costsGems = isSingleBox || uiData.ArtifactType == ArtifactBoxType::ARTIFACTPACK;
    titleLabel->SetText(TextOf(isSingleBox ? "SHOP_ARTIFACT_B_OPEN_HEADER" : "SHOP_ARTIFACT_C_OPEN_HEADER"));
    scriptLabel->SetText(TextOf(isSingleBox ? "SHOP_ARTIFACT_B_OPEN_DES" : "SHOP_ARTIFACT_C_OPEN_DES"));
    gemSprite->SetActive(costsGems);
    goldSprite->SetActive(!costsGems);
    priceLabel->SetText(ToText(uiData.CurrencyCount));
    amountLabel->SetText(Format("x{0}", uiData.ItemCount));
    itemSprite->SetSprite(uiData.ResName);
}

void ArtifactOpenPopUp::OnArtifactOpen()
{
    Agree();
}
