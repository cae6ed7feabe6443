/*
 * Moves, turns, hides and destroys box colliders around a cart and compares the enter and exit
 * messages that reach it. The cart has the body and the log, while its two children have the
 * colliders, so contacts of either child arrive in the same log. Tests place objects with Put,
 * change something and call Step, which returns the messages since the previous step.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/Template.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes down the trigger messages that its object receives. A test can hang an action on the
// enter message to change the scene in the middle of the reporting.
class ContactLog : public Component {
    COMPONENT(ContactLog, Component)

public:
    void OnTriggerEnter(Collider& other) override
    {
        // The line is written before the hook runs, because the hook may destroy the other object
        // or the owner of this log.
        lines.push_back("enter " + other.Tag() + (other.IsTouchingLayers(LayerBit("Hit")) ? " hit" : ""));
        onEnter(other);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Tag()); }

    std::vector<std::string> lines;
    int stays = 0;
    Action<Collider&> onEnter;
};

DEFINE_COMPONENT(ContactLog)

class TriggerTest : public testing::Test {
protected:
    // Beast is the default layer because the wide collider of the cart touches that layer alone.
    static Object& Put(const std::string& tag, Vec2 place, std::string_view layer = "Beast")
    {
        Object& object = Object::Create(tag);
        object.SetTag(tag);
        object.SetLayer(layer);
        object.SetLocalPosition(place);
        object.Add<BoxCollider>();
        return object;
    }

    std::vector<std::string> Step()
    {
        app.Frames(2);
        // Taking the lines out leaves the log empty, so a test sees each message once.
        return std::exchange(log.lines, {});
    }

    TestApplication app;
    Object& cart = *Template(Json::Parse(R"({"components": {"TriggerBody": {}, "ContactLog": {}}, "children": [
        {"name": "hit", "layer": "Hit", "components": {"BoxCollider": {}}},
        {"name": "near", "layer": "Near", "components": {"BoxCollider": {"size": 3, "touches": ["Beast"]}}}]})"))
                        .Instantiate();
    ContactLog& log = *cart.Get<ContactLog>();
};

TEST_F(TriggerTest, ChildrenReportToTheirBodyAndLayersTellWhichWasTouched)
{
    Object& slime = Put("slime", {5, 0});
    Put("bat", {5, 0}, "Hit");
    // The hero stands within reach of the wide box but is on another layer, so it causes no
    // message.
    Put("hero", {-1.5F, 0}, "Default");
    EXPECT_THAT(Step(), IsEmpty());
    // Slime and bat overlap at (5, 0), yet neither belongs to a body, so no contact is kept for
    // them.
    EXPECT_FALSE(slime.Get<Collider>()->IsTouchingLayers(LayerBit("Hit"))) << "neither of them listens";

    slime.SetLocalPosition(Vec2(1.5F, 0));
    EXPECT_THAT(Step(), ElementsAre("enter slime"));
    EXPECT_GT(log.stays, 0);
    // The slime is now half a unit from the cart and reaches the inner box too, which is a contact
    // of its own. That is why leaving gives two exits.
    cart.SetLocalPosition(Vec2(1, 0));
    EXPECT_THAT(Step(), ElementsAre("enter slime hit"));
    cart.SetLocalPosition(Vec2(0, 50));
    EXPECT_THAT(Step(), ElementsAre("exit slime", "exit slime"));
}

TEST_F(TriggerTest, ATurnedBoxTouchesByItsShapeAndNotByItsBounds)
{
    Object& rock = Put("rock", {1, 1}, "Default");
    // For boxes one unit wide, the turned box has bounds reaching down to 1 - 0.71 = 0.29, inside
    // the inner box that ends at 0.5. The shapes still miss each other: along the diagonal the
    // centres are 1.41 apart, while the halves add up to 0.5 + 0.71 = 1.21.
    rock.SetLocalAngle(45);
    EXPECT_THAT(Step(), IsEmpty());
    rock.SetLocalPosition(Vec2(1.1F, 0));
    // A mirrored box must collide like an ordinary one.
    rock.SetLocalScale({-1, 1});
    EXPECT_THAT(Step(), ElementsAre("enter rock hit"));
}

TEST_F(TriggerTest, SwitchingOffEndsAContactAndSwitchingOnBeginsItAgain)
{
    const Collider& hero = *Put("hero", {0, 0}, "Default").Get<Collider>();
    Object& hit = *cart.Find("hit");
    Step();
    hit.SetActive(false);
    // The query answers at once, before a frame has run, while the exit message comes with the
    // next step.
    EXPECT_FALSE(hero.IsTouchingLayers(LayerBit("Hit")));
    EXPECT_THAT(Step(), ElementsAre("exit hero"));
    hit.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("enter hero hit"));

    hit.Get<Collider>()->SetEnabled(false);
    // Off and on between two frames must not cancel out: the old contact ends and a new one
    // begins.
    hit.Get<Collider>()->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("exit hero", "enter hero hit"));
}

TEST_F(TriggerTest, AHookMayDestroyHideAndAddColliders)
{
    Put("first", {0, 0}, "Default");
    Object& second = Put("second", {0, 0}, "Default");
    log.onEnter = [&](Collider& other) {
        // The hook changes the colliders while contacts are being reported. The destroyed one
        // sends no exit, the hidden one never enters, and the new one is found afterwards.
        other.GetObject().Destroy();
        second.SetActive(false);
        Put("third", {0, 0}, "Default");
        // Without this the enter of third would run the hook again, which would destroy it and put
        // another in its place.
        log.onEnter = nullptr;
    };
    EXPECT_THAT(Step(), ElementsAre("enter first hit", "enter third hit"));

    const Ref<Object> watched = cart;
    log.onEnter = [&](Collider&) { cart.Destroy(); };
    second.SetActive(true);
    // The log goes away with the cart, so frames are run directly here; Step would read the lines
    // of a destroyed component.
    app.Frames(3);
    EXPECT_FALSE(watched);
}

} // namespace
