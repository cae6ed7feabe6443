#include "foundation/widgets/MVLabel.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/text/Texts.h"

DEFINE_COMPONENT(MVLabel, key)

void MVLabel::SetKey(std::string_view value)
{
    key = value;
    ShowText();
}

void MVLabel::ShowText()
{
    // Without a key the label is left to its screen, which may have written it already.
    if (auto* label = Get<Label>(); label && !key.empty())
        label->SetText(TextOf(key));
}
