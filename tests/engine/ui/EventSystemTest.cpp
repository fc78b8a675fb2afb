// EventSystem: event order through the relay, event data, ray cast order and filters, hover, and
// the is-pointer-over-UI test.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"

namespace wm::test {
namespace {

using Strings = std::vector<std::string>;

// The tests send pointer input or ray casts through the engine's EventSystem and compare what
// comes out with an expected list of strings. Listen attaches a Log to a node through its
// EventTrigger, so the order of relayed events can be checked as a whole and single events looked
// up by index. Names turns a ray cast into node names, topmost first, for the tests of draw order,
// masks and groups. Positions in the event data are screen pixels, so expected values go through
// Screen as well.
struct EventSystemTest : UIFixture {
    EventSystem& events = EventSystem::current();

    // Records every relayed event of `node` as "Name" or "Name@x,y" for drags.
    struct Log {
        // Runs parallel to `data`: lines[i] is the bare event name and data[i] the event data that
        // came with it, positions included.
        Strings lines;
        std::vector<PointerEventData> data;
    };
    // The listeners hold `log` by reference, so it has to outlive the events sent to the node.
    void Listen(Node* node, Log& log) {
        const std::pair<EventTriggerType, const char*> names[] = {
            {EventTriggerType::PointerEnter, "Enter"}, {EventTriggerType::PointerExit, "Exit"},
            {EventTriggerType::PointerDown, "Down"},   {EventTriggerType::PointerUp, "Up"},
            {EventTriggerType::PointerClick, "Click"}, {EventTriggerType::BeginDrag, "BeginDrag"},
            {EventTriggerType::Drag, "Drag"},          {EventTriggerType::EndDrag, "EndDrag"},
        };
        EventTrigger* trigger = EventTrigger::Get(node);
        // The name is copied into the lambda by an init-capture, since a structured binding cannot
        // be captured directly before C++20.
        for (auto [type, name] : names)
            trigger->AddListener(type, [&log, name = std::string(name)](const PointerEventData& d) {
                log.lines.push_back(name);
                // Stored as a copy, so a later event cannot change what was recorded for this one.
                log.data.push_back(d);
            });
    }
    std::vector<std::string> Names(glm::vec2 screenPoint) {
        std::vector<std::string> out;
        for (const auto& hit : events.RaycastAll(screenPoint)) out.push_back(hit.node->name());
        return out;
    }
};

// Enter comes before Down because the finger arrives with the press, and Exit last because a
// lifted finger hovers nothing.
TEST_F(EventSystemTest, ATapRelaysDownUpClick) {
    Log log;
    Listen(ImageBox(root, "pad", {0, 0}, {200, 200})->node(), log);
    Tap(Screen({10, 10}));
    EXPECT_EQ(log.lines, (Strings{"Enter", "Down", "Up", "Click", "Exit"}));
    // Index 1 is the Down event and index 3 the Click.
    EXPECT_EQ(log.data[1].pressPosition, Screen({10, 10}));
    EXPECT_EQ(log.data[3].position, Screen({10, 10}));
}

// The 40 pixels are covered in four steps of 10. The first step already passes the default
// threshold, so BeginDrag and the first Drag come together, followed by one Drag per remaining
// step.
TEST_F(EventSystemTest, ADragRelaysDownDragsThenEndDragAndUpWithoutAClick) {
    Log log;
    Listen(ImageBox(root, "pad", {0, 0}, {200, 200})->node(), log);
    Drag(Screen({0, 0}), Screen({40, 0}), 4);
    EXPECT_EQ(log.lines, (Strings{"Enter", "Down", "BeginDrag", "Drag", "Drag", "Drag", "Drag", "EndDrag", "Up", "Exit"}));
    // Index 4 is the second Drag: the pointer is at 20, having moved 10 since the previous step,
    // while pressPosition still holds the start.
    const PointerEventData& drag = log.data[4];
    EXPECT_EQ(drag.position, Screen({20, 0}));
    EXPECT_EQ(drag.delta, glm::vec2(10, 0));
    EXPECT_EQ(drag.pressPosition, Screen({0, 0}));
    EXPECT_TRUE(drag.dragging);
}

// The same gesture as the drag test above, but 40 pixels stay under a threshold of 50, so it ends
// in a Click with no drag events.
TEST_F(EventSystemTest, TheDragThresholdIsAField) {
    Log log;
    Listen(ImageBox(root, "pad", {0, 0}, {200, 200})->node(), log);
    events.pixelDragThreshold = 50;
    Drag(Screen({0, 0}), Screen({40, 0}), 4);
    EXPECT_EQ(log.lines, (Strings{"Enter", "Down", "Up", "Click", "Exit"})) << "40 pixels is a tap at threshold 50";
}

// The icon is hit first but has no handler, so its parent card receives the events. The event data
// still names the icon as the node that was pressed.
TEST_F(EventSystemTest, EventsGoToTheFirstHandlerUpTheParentChain) {
    Log parentLog;
    Node* card = ImageBox(root, "card", {0, 0}, {300, 300})->node();
    Listen(card, parentLog);
    Image* icon = ImageBox(card, "icon", {0, 0}, {50, 50});  // no handler of its own
    Tap(Screen({0, 0}));
    EXPECT_EQ(parentLog.lines, (Strings{"Enter", "Down", "Up", "Click", "Exit"}));
    EXPECT_EQ(parentLog.data[1].rawPointerPress.Get(), icon->node());
    EXPECT_EQ(parentLog.data[1].pointerCurrentRaycast.node.Get(), icon->node());
}

// The boxes span x -150..-50 and 50..150, and the last point lies above both. A frame runs after
// each move so that each position is seen on its own.
TEST_F(EventSystemTest, HoverEntersAndExitsAsTheMouseMoves) {
    Log a, b;
    Listen(ImageBox(root, "a", {-100, 0}, {100, 100})->node(), a);
    Listen(ImageBox(root, "b", {100, 0}, {100, 100})->node(), b);
    Input& in = Input::Get();
    in.PointerMove(Screen({-100, 0}));
    Frames(1);
    in.PointerMove(Screen({100, 0}));
    Frames(1);
    in.PointerMove(Screen({0, 300}));
    Frames(1);
    EXPECT_EQ(a.lines, (Strings{"Enter", "Exit"}));
    EXPECT_EQ(b.lines, (Strings{"Enter", "Exit"}));
}

// Four overlapping boxes, three of them out of play for different reasons: not a ray cast target,
// node inactive, component disabled. Only "back" is left until "front" is activated.
TEST_F(EventSystemTest, RaycastPicksTheTopmostTargetAndSkipsTheRest) {
    ImageBox(root, "back", {0, 0}, {400, 400});
    ImageBox(root, "label", {0, 0}, {300, 300})->raycastTarget = false;
    Image* front = ImageBox(root, "front", {0, 0}, {200, 200});
    front->node()->SetActive(false);
    Image* off = ImageBox(root, "off", {0, 0}, {200, 200});
    off->SetEnabled(false);
    EXPECT_EQ(Names(Screen({0, 0})), (Strings{"back"}));
    front->node()->SetActive(true);
    EXPECT_EQ(Names(Screen({0, 0})), (Strings{"front", "back"}));
    // The first sibling is drawn first and so ends up behind the others.
    front->node()->SetAsFirstSibling();
    EXPECT_EQ(Names(Screen({0, 0})), (Strings{"back", "front"})) << "draw order is tree order";
    // The point (150, 150) is inside "back", which reaches 200 from the centre, but outside
    // "front", which reaches 100.
    EXPECT_EQ(Names(Screen({150, 150})), (Strings{"back"}));
    EXPECT_TRUE(Names(Screen({250, 0})).empty());
}

// Checks what overrides tree order or hides a hit: the sorting order between canvases, a group
// that lets rays pass, and a mask on a parent.
TEST_F(EventSystemTest, CanvasOrderGroupsAndMasksShapeTheRaycast) {
    Canvas* popup = scene.CreateNode("Popup")->AddComponent<Canvas>();
    popup->sortingOrder = 5;
    ImageBox(popup->node(), "dialog", {0, 0}, {100, 100});
    ImageBox(root, "hud", {0, 0}, {200, 200});
    EXPECT_EQ(Names(Screen({0, 0})), (Strings{"dialog", "hud"})) << "the higher sorting order is on top";
    popup->sortingOrder = -1;
    EXPECT_EQ(Names(Screen({0, 0})), (Strings{"hud", "dialog"}));

    popup->node()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(Names(Screen({0, 0})), (Strings{"hud"})) << "a group that does not block lets touches through";

    // The viewport spans y -450..-350 and its row y -370..-270. They overlap at -360, so both are
    // hit there; at -300 only the row is present, and the mask cuts it off.
    Node* viewport = ImageBox(root, "viewport", {0, -400}, {100, 100})->node();
    viewport->AddComponent<RectMask2D>();
    ImageBox(viewport, "row", {0, 80}, {100, 100});
    EXPECT_EQ(Names(Screen({0, -360})), (Strings{"row", "viewport"}));
    EXPECT_TRUE(Names(Screen({0, -300})).empty()) << "the part of the row outside its mask is not hit";
}

// The three points are a ray cast target, a graphic that is not one, and empty canvas; only the
// first counts as UI.
TEST_F(EventSystemTest, IsPointerOverGameObjectFollowsThePointer) {
    ImageBox(root, "button", {0, 0}, {100, 100});
    ImageBox(root, "deco", {0, 300}, {100, 100})->raycastTarget = false;
    EXPECT_FALSE(events.IsPointerOverGameObject()) << "no pointer yet";
    Input& in = Input::Get();
    struct Case {
        glm::vec2 at;
        bool over;
    };
    for (const Case& c : {Case{{0, 0}, true}, Case{{0, 300}, false}, Case{{300, 0}, false}}) {
        in.PointerDown(Screen(c.at));
        Frames(1);
        EXPECT_EQ(events.IsPointerOverGameObject(), c.over) << c.at.x << "," << c.at.y;
        // Pointer id 0 must give the same answer as the call without an id.
        EXPECT_EQ(events.IsPointerOverGameObject(0), c.over);
        in.PointerUp(Screen(c.at));
        Frames(1);
        EXPECT_EQ(events.IsPointerOverGameObject(), c.over) << "still answered in the release frame";
    }
    in.PointerMove(Screen({0, 0}));
    Frames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject()) << "a hovering mouse counts";
}

// A second EventSystem joins the scene after the pad has its listeners. They belong to the pad, so
// they still fire, and each event must arrive once although two systems exist.
TEST_F(EventSystemTest, OneEventSystemPerEngine) {
    EXPECT_EQ(&EventSystem::current(), &events);
    EXPECT_EQ(events.node(), engine.persistentScene().Find("EventSystem"));
    EXPECT_NE(events.node()->GetComponent<Input>(), nullptr);
    Log log;
    Listen(ImageBox(root, "pad", {0, 0}, {200, 200})->node(), log);
    scene.CreateNode("second")->AddComponent<EventSystem>();  // the newest one takes over
    Tap(Screen({0, 0}));
    EXPECT_EQ(log.lines, (Strings{"Enter", "Down", "Up", "Click", "Exit"})) << "events are not doubled";
}

}  // namespace
}  // namespace wm::test
