/*
 * Builds the gallery template under the interface root, lets it run and draws it, once in each
 * language, and expects no content fault to be reported on the way.
 */
#include "engine/core/ContentFaults.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UIRoot.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/resources/MVResource.h"
#include "foundation/seal/NetCrypt.h"
#include "foundation/text/TextLoader.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

TEST(Kit, EveryPieceBindsDrawsAndFitsInBothLanguages)
{
    for (const std::string language : {"en", "ko"}) {
        // A new application for each language keeps objects and faults of the first from reaching
        // the second.
        TestApplication test;
        ClientSettings::Instance() = ClientSettings::Load();
        NetCrypt::MakeKey();
        MV::Language::TextLoader::SetLanguage(language);

        EXPECT_TRUE(MVResource::Instantiate(&UIRoot::Instance().GetObject(), "Tests/KitGallery"));
        test.Run(0.5);
        Graphics::Instance().Capture();
        EXPECT_THAT(ContentFaults::List(), testing::IsEmpty());
    }
}
