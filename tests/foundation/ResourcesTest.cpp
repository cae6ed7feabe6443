/*
 * Follows objects and pictures through being made, set aside and used again. Three tests work on
 * templates: the shared reuse of instances by MVResource, the faults it reports, and a pool with
 * its own batches and limit. The last one fetches pictures from a local HTTPS server and counts
 * the requests, which shows whether a picture came from the data folder or the network.
 */
#include "engine/scene/DefineComponent.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "tests/foundation/FoundationTest.h"
#include "tests/foundation/PooledRow.h"
#include "tests/support/HttpsServer.h"

DEFINE_COMPONENT(PooledRow)

namespace {

using Resources = FoundationTest;

TEST_F(Resources, ReusesTheOldestObjectThatIsOutOfUse)
{
    Object& list = Object::Create("list");
    const auto make = [](Object& parent) { return MVResource::Instantiate(&parent, PooledRow::Path); };
    const Ref<Object> first = make(list);
    const Ref<Object> second = make(list);
    // Moved so that the reuse below can be seen to put it back to the origin.
    first->SetLocalPosition(Vec2(5));
    MVResource::Destroy(*second);
    MVResource::DestroyChildren(list);
    // The second was set aside earlier, but the first is the older object and goes first.
    EXPECT_EQ(make(list), first.Get());
    EXPECT_EQ(first->LocalPosition(), Vec3(0));

    MVResource::GabageClean();
    list.SetActive(false);
    const Ref<Object> third = make(list);
    // Hiding the list makes its rows look unused. Had the first been taken for the same list,
    // there would be one child.
    EXPECT_EQ(list.ChildCount(), 2) << "a hidden list is not filled with its own rows";
    // Another parent may take it, and it moves there.
    EXPECT_EQ(make(Object::Create("other list")), first.Get());

    MVResource::Destroy(*third);
    MVResource::UnLoadAll();
    app.Frames();
    // Unloading destroys what is set aside, while the first is in use in a visible list and stays.
    EXPECT_TRUE(first && !second && !third);
}

TEST_F(Resources, WhatIsMissingIsAContentFault)
{
    EXPECT_FALSE(MVResource::Instantiate(nullptr, "No/Template"));
    // The package name is looked up in lower case under the platform's folder.
    EXPECT_FALSE(MVResource::Instantiate(nullptr, "Map/Nowhere/Thing", true));
    EXPECT_FALSE(MVResource::Instantiate<Label>(nullptr, PooledRow::Path));
    EXPECT_THAT(ContentFaults::List(),
                testing::ElementsAre("missing resource: No/Template", "missing package: android/nowhere",
                                     "template without its component: Foundation/PooledRow"));
}

TEST_F(Resources, APoolGrowsInWholeBatchesAndHandsNoCopyOutTwice)
{
    ObjectPool<PooledRow> pool(MVResource::Load(PooledRow::Path), nullptr, 4, 10);
    std::vector<PooledRow*> taken;
    while (PooledRow* row = pool.GetObject())
        taken.push_back(row);
    // Growth stops once the limit of 10 is reached, but a batch of 4 is never cut: 4, 8, 12.
    ASSERT_EQ(taken.size(), 12U);

    pool.ReleaseObject(*taken[3]);
    // Released twice, yet it is free only once, or two users would share it.
    pool.ReleaseObject(*taken[3]);
    EXPECT_EQ(pool.GetObject(), taken[3]);
    EXPECT_FALSE(pool.GetObject());
    pool.CollectionAll();
    EXPECT_FALSE(taken[0]->GetObject().IsActive());
    EXPECT_EQ(pool.GetObject(), taken[3]);
    // With a limit of 0 not even the first batch is made.
    EXPECT_FALSE(ObjectPool<PooledRow>(MVResource::Load(PooledRow::Path), nullptr, 4, 0).GetObject());
}

TEST(PictureCache, KeepsPicturesButNeverOverTheGamesOwnFiles)
{
    HttpsServer server;
    server.Handle([](const HttpsServer::Request& request) {
        return HttpsServer::Answer{request.path == "/broken" ? "no picture" : Image(3, 2).EncodePng()};
    });
    // The server's certificate must be known before the application starts its requests.
    TestApplication app([&](Platform& platform) { platform.caFile = server.CaFile(); });
    const Files::Path folder = Platform::Instance().dataFolder;
    TextureWidget& widget = Object::Create("picture").Add<TextureWidget>();
    const auto shows = [&](const std::string& path) {
        // Cleared first, so that a picture from the previous call cannot pass for this one.
        widget.SetTexture(nullptr);
        widget.StartRoutine(MVResource::LoadCorvProfileImage(server.Url(path), widget));
        app.Frames(3);
        return widget.GetTexture() && widget.GetTexture()->Width() == 3;
    };

    // These paths end in no usable name or in one the game uses itself. The picture is shown each
    // time, but the folder stays empty.
    for (const char* path : {"/a/", "/a/.", "/a/..", "/log", "/version", "/PlayerOption", "/android", "/tb_ban.bytes"})
        EXPECT_TRUE(shows(path)) << path;
    EXPECT_FALSE(shows("/broken"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    Files::Write(folder / "face.png", "damaged");
    const std::size_t before = server.Requests().size();
    // The damaged copy is fetched anew and replaced.
    EXPECT_TRUE(shows("/face.png"));
    EXPECT_TRUE(shows("/elsewhere/face.png"));
    // Only the last part of the path names the copy, so the second address is served from it
    // without a request.
    EXPECT_EQ(server.Requests().size(), before + 1);
}

} // namespace
