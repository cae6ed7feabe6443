/*
 * Builds small YAML trees with the shared fixture and checks what lands in the archive. Build
 * takes paths with their texts and returns the error text, which is empty on success; BuiltInJson
 * and Archive then read the result. The tests follow templates as they merge over what they use,
 * anchors as they turn into positions, and rigs on the way to their package. Files from one Build
 * stay in place for later ones in the same test, and the test of mistakes depends on that.
 */
#include "tests/content/ContentFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Templates = ContentFixture;

constexpr auto Window = R"(params: {title: NONE, width: 400}
size: [$width, 200]
Panel: {depth: 1, clip: false, alpha: 0}
Tween: {}
children:
  - title: {Label: {key: $title, text: "$width"}, anchor: top}
  - spare: {}
  - close: {anchor: top-right, at: [-10, -10]}
)";

TEST_F(Templates, AreMergedOverWhatTheyUse)
{
    // A null removes the inherited Tween, spare and alpha, while mask, which Window lacks, is
    // written out as null. $0.99 names no parameter and stays text.
    ASSERT_EQ(Build({{"templates/kit/Window.yaml", Window}, {"templates/Shop/Alert.yaml", R"(use: kit/Window
with: {title: COM_OK, width: 600}
Panel: {depth: 2, alpha: null, mask: null}
Tween: null
Alert: {price: 1.5, code: "7", dollars: $0.99}
children:
  - body: {inset: [10, 20, 30, 40], pivot: top-left}
  - title: {at: [0, 5]}
  - spare: null
  - slot: {repeat: 2, at: [-5, 0], step: [10, 0], Slot: {number: $index}}
  - slot: {active: false}
)"}}),
              "");

    // The box is 600 by 200 around its centre, and inset counts left, top, right, bottom: body
    // starts at -300 + 10 = -290 and 100 - 20 = 80 and is 600 - 10 - 30 = 560 wide. Inherited
    // children come first, and a changed one takes the source line of its change. An ordered_json
    // also compares the order of members.
    EXPECT_EQ(BuiltInJson("Shop/Alert.template"), Json::parse(R"({
        "name": "Alert", "source": "templates/Shop/Alert.yaml:1", "size": [600, 200],
        "components": {"Panel": {"depth": 2, "clip": false, "mask": null}, "Alert": {"price": 1.5, "code": "7", "dollars": "$0.99"}},
        "children": [
            {"name": "title", "source": "templates/Shop/Alert.yaml:8", "at": [0, 105, 0],
             "components": {"Label": {"key": "COM_OK", "text": "600"}}},
            {"name": "close", "source": "templates/kit/Window.yaml:8", "at": [290, 90, 0]},
            {"name": "body", "source": "templates/Shop/Alert.yaml:7", "at": [-290, 80, 0], "size": [560, 140],
             "pivot": [0, 1]},
            {"name": "slot", "source": "templates/Shop/Alert.yaml:10", "at": [-5, 0, 0],
             "components": {"Slot": {"number": 0}}},
            {"name": "slot", "source": "templates/Shop/Alert.yaml:10", "at": [5, 0, 0],
             "components": {"Slot": {"number": 1}}},
            {"name": "slot", "source": "templates/Shop/Alert.yaml:11", "active": false}]})"));
    EXPECT_FALSE(Archive().contains("kit/Window.template"));
}

TEST_F(Templates, AnchorToTheNearestBoxAndElseToTheScreen)
{
    ASSERT_EQ(Build({{"scenes/Town.yaml", R"(children:
  - root:
      children:
        - bar:
            anchor: bottom-left
            pivot: bottom-left
            size: [100, 20]
            children: [cap: {anchor: right}]
)"}}),
              "");

    // root has no size, so bar goes to the corner of a 1280 by 720 screen. For cap the box is bar
    // itself: from its bottom-left pivot, the middle of the right edge is 100, 10.
    const Json bar = BuiltInJson("Town.scene")["children"][0]["children"][0];
    EXPECT_EQ(bar["at"], Json({-640, -360, 0}));
    EXPECT_EQ(bar["children"][0]["at"], Json({100, 10, 0}));
}

TEST_F(Templates, ReachIntoWhatTheyInheritByPath)
{
    ASSERT_EQ(Build({{"templates/kit/Box.yaml", "children: [view: {children: [cell: {children: [grid: {}]}]}]"},
                     {"templates/List.yaml", "use: kit/Box\nchildren: [view/grid: {tag: Deep}, grid: {tag: New}]"}}),
              "");

    // The path view/grid may skip the cell between them. A plain grid matches no direct child and
    // is added as a new one.
    const Json children = BuiltInJson("List.template")["children"];
    EXPECT_EQ(children[0]["children"][0]["children"][0]["tag"], "Deep");
    EXPECT_EQ(children[1]["tag"], "New");
}

TEST_F(Templates, RigsAreMergedAndGoToTheirPackage)
{
    ASSERT_EQ(Build({{"animation/kit/Hero.yaml", "bones: {root: {}, arm: {at: [1, 2], angle: 3}}"},
                     {"animation/Knight.rig.yaml", "use: kit/Hero\npackage: hero\nbones: {arm: {at: [4, 5]}}"}}),
              "");
    EXPECT_EQ(Archive("content/android/hero"),
              (Files{{"Knight.rig", R"({"bones":{"root":{},"arm":{"at":[4,5],"angle":3}}})"}}));
}

TEST_F(Templates, MistakesAreNamedByFileAndLine)
{
    // Loop uses A, which does not exist yet, and the build still passes: the mistake shows once A
    // uses Loop.
    ASSERT_EQ(Build({{"templates/kit/Window.yaml", Window},
                     {"templates/kit/Loop.yaml", "children: [again: {use: A}]"},
                     {"art/cave/atlas.yaml", "package: cave"},
                     {"art/cave/a.svg", Sheet("<symbol id='rock' viewBox='0 0 4 4'/>")},
                     {"templates/Map/Cave/Rock.yaml", "Sprite: {sprite: rock}"}}),
              "");

    // YAML takes #ff0000 for a comment, which leaves color null. An anchor under an unsized parent
    // fails here because that parent has a position of its own, unlike root in the Town scene.
    const std::pair<const char*, const char*> cases[] = {
        {"at: [1, 2]\nat: [3, 4]", "A.yaml:2: 'at' is already given on line 1"},
        {"\nsise: [1, 2]", "A.yaml:2: unknown key 'sise'"},
        {"size: [1, wide]", "A.yaml:1: 'size' must be [width, height]"},
        {"size: [1, 2\n", "A.yaml:2: end of sequence"},
        {"use: kit/Door", "A.yaml:1: cannot use 'kit/Door'"},
        {"use: kit/Loop", "Loop.yaml:1: 'A' ends up using itself"},
        {"use: kit/Window\nwith: {titel: X}", "A.yaml:2: 'kit/Window' has no parameter 'titel'"},
        {"Label: {text: $name}", "A.yaml:1: '$name' is not among"},
        {"Label:\n  color: #ff0000", "A.yaml:2: 'color' has no value"},
        {"use: kit/Window\nchildren: [title/icon: {}]", "A.yaml:2: there is no 'icon' for 'title/icon'"},
        {"Label:", "A.yaml:1: there is no 'Label' to remove"},
        {"children:\n  - a:\n    at: [1, 2]", "A.yaml:2: a child is written"},
        {"at: [1, 0]\nchildren: [a: {anchor: top}]", "A.yaml:2: 'a' is placed by its parent's box"},
        {"children:\n  - a: {MVLabel: {key: HELO}}", "A.yaml:2: there is no text 'HELO'"},
        {"Button: {pressedSprite: rok}", "A.yaml:1: there is no sprite 'rok'"},
        {"children: [rok: {Sprite: {sprite: rok}}]", "A.yaml:1: there is no sprite 'rok'"},
        {"Sprite: {sprite: rock}", "A.yaml:1: the sprite 'rock' is in the package 'cave'"}};
    for (const auto& [text, error] : cases)
        EXPECT_PRED_FORMAT2(testing::IsSubstring, error, Build({{"templates/A.yaml", text}}));

    // Here icon names a child, so no sprite is needed. This A.yaml must build and stay, since
    // B/A.yaml then collides with its archive name.
    EXPECT_EQ(Build({{"templates/A.yaml", "View: {iconSprite: icon}\nchildren: [icon: {}]"}}), "");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "'A.template' is also made from", Build({{"templates/B/A.yaml", ""}}));
}

} // namespace
