/*
 * Drives the UI event system with a simulated pointer and checks which object receives each press
 * and click. Tests build a scene through the fixture's load, move, press and release at screen
 * positions, and read counters raised by listeners or handlers. The cases cover the press-release
 * pairing, interactability, stacking order, bubbling to parents, letterboxed coordinates, the
 * place of events within a frame, and copied buttons. Positions such as (540, 960) are canvas
 * coordinates, which screen() turns into pixels.
 */
#include "UiFixture.h"
#include "platform/input/Screen.h"

namespace uitest {
namespace {

// Two separate buttons on one canvas, each with its own counter, so that a click delivered to the
// wrong one is noticed as well as a missing one.
class ClickTest : public UiTest {
protected:
    Button* a = nullptr;
    Button* b = nullptr;
    int clicksA = 0;
    int clicksB = 0;

    void SetUp() override {
        load([&](Scene& s) {
            GameObject& root = canvas(s);
            a = &button(s, root, "A", {-300, 0});
            b = &button(s, root, "B", {300, 0});
            a->onClick.addListener([this] { ++clicksA; });
            b->onClick.addListener([this] { ++clicksB; });
        });
    }
    Vec2 at(const Button& x) const { return centreOf(x.gameObject()); }
};

TEST_F(ClickTest, PressAndReleaseOnTheSameButtonClicksOnce) {
    press(at(*a));
    EXPECT_EQ(clicksA, 0) << "a press alone is no click";
    release();
    EXPECT_EQ(clicksA, 1);
    // A further frame without input must not repeat the click.
    engine.step();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(ClickTest, TapWithinOneFrameClicks) {
    // Both halves are queued before a single step, so the system has to handle press and release
    // in one frame instead of comparing the pointer state between frames.
    Input::injectPress(at(*b));
    Input::injectRelease();
    engine.step();
    EXPECT_EQ(clicksB, 1);
}

TEST_F(ClickTest, ReleaseAwayFromThePressedButtonIsNoClick) {
    struct Path {
        const char* label;
        Vec2 releaseAt;
    };
    // The buttons are centred at a height of 960, so a point at 1700 lies well above both of them.
    const Vec2 empty = screen(Vec2(540, 1700));
    for (const Path& path : {Path{"empty space", empty}, Path{"other button", at(*b)}}) {
        SCOPED_TRACE(path.label);
        press(at(*a));
        moveTo(path.releaseAt);
        release();
        EXPECT_EQ(clicksA, 0);
        EXPECT_EQ(clicksB, 0);
    }
}

TEST_F(ClickTest, MovingOutAndBackBeforeTheReleaseStillClicks) {
    press(at(*a));
    moveTo(screen(Vec2(540, 1700)));
    // The pressed state follows the pointer: it drops when the pointer leaves, yet the button
    // stays the press target and takes the state back on return.
    EXPECT_FALSE(a->isPressed());
    moveTo(at(*a) + Vec2(20, 10));
    EXPECT_TRUE(a->isPressed());
    release();
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ClickTest, InteractableIsNeededAtPressAndAtRelease) {
    a->interactable = false;
    tap(at(*a));
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(a->currentTint(), a->disabledColor);
    // The tint is checked on the image as well, since the button's own state alone would not show
    // that the colour reached what is drawn.
    EXPECT_EQ(Button::tintOf(*a->image()), a->disabledColor);

    // Pressed while disabled, enabled before the release: still no click.
    press(at(*a));
    // Enabling comes too late, because the press has already been turned down and the release has
    // nothing to complete.
    a->interactable = true;
    release();
    EXPECT_EQ(clicksA, 0);

    // Pressed while enabled, disabled before the release.
    press(at(*a));
    EXPECT_EQ(a->currentTint(), a->pressedColor);
    // The press was accepted, as the pressed colour shows, so this covers the second check made at
    // the release.
    a->interactable = false;
    release();
    EXPECT_EQ(clicksA, 0);

    a->interactable = true;
    tap(at(*a));
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(a->currentTint(), a->normalColor);
}

TEST_F(ClickTest, ACanvasGroupThatIsNotInteractableDisablesItsButtons) {
    // The group sits on the canvas root, above the button, so the button must take its ancestors
    // into account and not only its own flag.
    CanvasGroup& group = a->gameObject().parent()->addComponent<CanvasGroup>();
    group.interactable = false;
    tap(at(*a));
    EXPECT_EQ(clicksA, 0);
    group.interactable = true;
    tap(at(*a));
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ClickTest, InactiveOrDisabledButtonsTakeNothing) {
    a->gameObject().setActive(false);
    tap(at(*a));
    // An inactive button does not count as being under the pointer either.
    EXPECT_FALSE(EventSystem::isPointerOverUI());
    a->gameObject().setActive(true);
    a->setEnabled(false);
    tap(at(*a));
    EXPECT_EQ(clicksA, 0);
    a->setEnabled(true);
    // Hidden between press and release: the release finds nothing.
    press(at(*a));
    // The button is hidden while it holds the press. Making it active again after the release must
    // not bring the lost click back.
    a->gameObject().setActive(false);
    release();
    a->gameObject().setActive(true);
    EXPECT_EQ(clicksA, 0);
}

TEST_F(ClickTest, PointerOverUiFollowsThePointer) {
    moveTo(at(*a));
    EXPECT_TRUE(EventSystem::isPointerOverUI());
    EXPECT_EQ(EventSystem::find()->hoveredObject(), &a->gameObject());
    moveTo(screen(Vec2(540, 1700)));
    EXPECT_FALSE(EventSystem::isPointerOverUI());
}

TEST_F(ClickTest, AClickThatLoadsAnotherSceneLeavesNothingBehind) {
    SceneManager::registerScene("Other", [](Scene& s) { s.createObject("Empty"); });
    // Added after the fixture's counting listener. Both run for the same click, which is where the
    // final count of 1 comes from.
    a->onClick.addListener([] { SceneManager::loadScene("Other"); });
    tap(at(*a));
    EXPECT_EQ(SceneManager::activeScene()->name(), "Other");
    // A press held across the load is let go without touching the old scene.
    SceneManager::registerScene("Back", [&](Scene& s) {
        GameObject& root = canvas(s);
        a = &button(s, root, "A", {-300, 0});
    });
    // Building this scene points a at the new button, so that the press below is aimed at an
    // object of the current scene.
    engine.loadSceneNow("Back");
    press(at(*a));
    engine.loadSceneNow("Other");
    release();
    EXPECT_EQ(clicksA, 1);
}

// A subsystem that a click handler brings up lazily.
class LateModule : public EngineModule {
public:
    // Counts through a pointer because the engine takes ownership of the module, while the test
    // keeps the number.
    explicit LateModule(int* frames) : frames_(frames) {}
    void beforeUpdate() override { ++*frames_; }

private:
    int* frames_;
};

TEST_F(ClickTest, AClickHandlerMayAddAnEngineModule) {
    int early = 0, late = 0;
    engine.addModule(std::make_unique<LateModule>(&early)); // a module after the event system
    // The handler runs while the engine is going through its modules, so the list grows during
    // that pass.
    a->onClick.addListener([&] { engine.addModule(std::make_unique<LateModule>(&late)); });
    tap(at(*a));
    engine.step();
    // One count for each frame of the tap and the extra step: the module after the event system
    // was neither skipped nor run twice when the list grew. The count for the new module is left
    // open, as it may start in the same frame or in the next.
    EXPECT_EQ(early, 3);
    EXPECT_GE(late, 1);
}

// Two overlapping widgets, with the press going to the one drawn last.
TEST_F(UiTest, TheTopmostWidgetTakesThePress) {
    int under = 0, over = 0, child = 0;
    Button *lower = nullptr, *upper = nullptr, *inner = nullptr;
    GameObject* veil = nullptr;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        lower = &button(s, root, "Lower", {0, 0}, {400, 400});
        upper = &button(s, root, "Upper", {0, 0}, {400, 400});
        inner = &button(s, upper->gameObject(), "Inner", {0, 100}, {100, 100});
        veil = &widget(s, root, "Veil", {0, 0}, {400, 400});
        // The veil is created last and covers everything, but without this flag off it would take
        // each press meant for the buttons.
        veil->getComponent<Image>()->raycastTarget = false;
        lower->onClick.addListener([&] { ++under; });
        upper->onClick.addListener([&] { ++over; });
        inner->onClick.addListener([&] { ++child; });
    });
    const Vec2 centre = screen(Vec2(540, 960));
    // Inner is placed 100 above the middle of its parent, hence 960 + 100 = 1060.
    const Vec2 onInner = screen(Vec2(540, 1060));
    tap(centre);
    EXPECT_EQ(over, 1) << "the later sibling lies on top; a graphic without raycastTarget lets it through";
    tap(onInner);
    EXPECT_EQ(child, 1) << "a child lies on top of its parent";
    // Takes Inner out along with its parent, so the same point now reaches Lower.
    upper->gameObject().setActive(false);
    tap(onInner);
    EXPECT_EQ(under, 1) << "an inactive subtree takes nothing";
    EXPECT_EQ(child, 1);
    veil->getComponent<Image>()->raycastTarget = true;
    tap(centre);
    EXPECT_EQ(under, 1) << "a plain image on top blocks the press";
}

TEST_F(UiTest, AHigherSortingOrderWinsOverHierarchyOrder) {
    int front = 0, back = 0;
    Canvas* frontCanvas = nullptr;
    load([&](Scene& s) {
        GameObject& top = canvas(s, "Front", 5);
        frontCanvas = top.getComponent<Canvas>();
        button(s, top, "F", {0, 0}).onClick.addListener([&] { ++front; });
        GameObject& later = canvas(s, "Back", 0);
        button(s, later, "B", {0, 0}).onClick.addListener([&] { ++back; });
    });
    tap(screen(Vec2(540, 960)));
    EXPECT_EQ(front, 1);
    // Both canvases now have order 0, so the tie decides. The order is changed while the scene
    // runs, which shows that it is not fixed when the canvas is enabled.
    frontCanvas->sortingOrder = 0;
    tap(screen(Vec2(540, 960)));
    EXPECT_EQ(back, 1) << "equal orders: the canvas enabled later is on top";
    ASSERT_EQ(EventSystem::find()->canvases().size(), 2u);
    // The list runs from bottom to top, so its last entry is the canvas that is asked first.
    EXPECT_EQ(EventSystem::find()->canvases().back()->gameObject().name, "Back");
}

TEST_F(UiTest, GroupsThatLetThePointerThroughExposeWhatLiesBelow) {
    int below = 0;
    GameObject* cover = nullptr;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        button(s, root, "Below", {0, 0}).onClick.addListener([&] { ++below; });
        cover = &widget(s, root, "Cover", {0, 0}, {600, 600});
    });
    tap(screen(Vec2(540, 960)));
    EXPECT_EQ(below, 0);
    // The cover stays visible and active; only its part in pointer hits ends, and the same tap now
    // reaches the button below.
    cover->addComponent<CanvasGroup>().blocksRaycasts = false;
    tap(screen(Vec2(540, 960)));
    EXPECT_EQ(below, 1);
}

TEST_F(UiTest, PressHandlersGetThePressAndItBubblesToTheNearestOne) {
    int onPanel = 0, onIcon = 0;
    GameObject *panel = nullptr, *label = nullptr, *icon = nullptr;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        panel = &widget(s, root, "Panel", {0, 0}, {600, 600});
        panel->addComponent<PressCounter>(&onPanel);
        // A child without a handler of its own (a bystander component does not count).
        label = &widget(s, *panel, "Label", {0, -200}, {200, 100});
        label->addComponent<Bystander>();
        icon = &widget(s, *panel, "Icon", {0, 200}, {100, 100});
        icon->addComponent<PressCounter>(&onIcon);
    });
    press(centreOf(*panel));
    EXPECT_EQ(onPanel, 1) << "the press arrives at once, before any release";
    release();
    tap(centreOf(*label));
    EXPECT_EQ(onPanel, 2);
    // The panel is reported, not the label under the pointer, because the object that handled the
    // press is what gets recorded.
    EXPECT_EQ(EventSystem::find()->lastPressHandler(), panel);
    tap(centreOf(*icon));
    EXPECT_EQ(onIcon, 1);
    EXPECT_EQ(onPanel, 2) << "the nearest handler stops the press";
    // A disabled handler is passed over as if it were absent, and the search goes on to the
    // parent, where the panel counts the press.
    icon->getComponent<PressCounter>()->setEnabled(false);
    tap(centreOf(*icon));
    EXPECT_EQ(onIcon, 1);
    EXPECT_EQ(onPanel, 3) << "a disabled handler passes the press on";
}

TEST_F(UiTest, AButtonStopsThePressFromReachingHandlersAbove) {
    int onPanel = 0, clicks = 0;
    GameObject* label = nullptr;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        GameObject& panel = widget(s, root, "Panel", {0, 0}, {600, 600});
        panel.addComponent<PressCounter>(&onPanel);
        Button& b = button(s, panel, "Button", {0, 0});
        b.onClick.addListener([&] { ++clicks; });
        // The text fills the button and lies on top of it, so it is what the pointer hits. The
        // press then climbs to the button and ends there, before the panel's handler.
        label = &s.createObject("Text", &b.gameObject());
        label->addComponent<RectTransform>().fillParent();
        label->addComponent<Text>().text = "Go";
    });
    tap(centreOf(*label));
    EXPECT_EQ(clicks, 1) << "a press on the label clicks its button";
    EXPECT_EQ(onPanel, 0);
}

TEST_F(UiTest, ClicksUseTheLetterboxedScreenMapping) {
    // The scale is 800/1920 for a canvas of 1080x1920. The width becomes 1080 * 0.41667 = 450,
    // which leaves (800 - 450) / 2 = 175 on each side.
    Screen::setSize(800, 800); // scale 0.41667, bars of 175 px left and right
    int clicks = 0;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        Button& b = button(s, root, "Corner", {0, 0}, {100, 100});
        RectTransform& r = *b.getComponent<RectTransform>();
        // Anchors and pivot at zero put the button's own corner on the corner of the canvas, so it
        // covers the first 100 * 0.41667 = 41.7 pixels past the bar.
        r.anchorMin = r.anchorMax = r.pivot = Vec2(0.0f);
        b.onClick.addListener([&] { ++clicks; });
    });
    tap(Vec2(175 + 2, 2)); // inside the corner button's 41.7 px
    EXPECT_EQ(clicks, 1);
    tap(Vec2(175 + 50, 2)); // beyond it
    tap(Vec2(100, 2));      // in the bar
    EXPECT_EQ(clicks, 1);
}

// Runs hooks in order and records what it sees.
class FrameProbe : public Component {
public:
    FrameProbe(Button* b, std::vector<std::string>* log) : button_(b), log_(log) {}
    void Start() override {
        // The listener copies the log pointer and does not capture this, so it does not depend on
        // the probe still existing. It is added in Start, so a click sent any earlier would go
        // unrecorded.
        button_->onClick.addListener([log = log_] { log->push_back("click"); });
        log_->push_back("start");
    }
    void Update() override {
        log_->push_back(EventSystem::isPointerOverUI() ? "update:over" : "update:away");
    }

private:
    Button* button_;
    std::vector<std::string>* log_;
};

TEST_F(UiTest, EventsAreSentAfterStartAndBeforeUpdate) {
    std::vector<std::string> log;
    Button* b = nullptr;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        b = &button(s, root, "B", {0, 0});
        root.addComponent<FrameProbe>(b, &log);
    });
    // Press and release are queued before the scene's first frame, so that one step has to show
    // the whole order: Start, then the click, then Update with the pointer state already current.
    Input::injectPress(centreOf(b->gameObject()));
    Input::injectRelease();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "click", "update:over"}));
}

TEST_F(UiTest, ACopiedButtonShowsItsOwnImageAndHasNoListeners) {
    GameObject* tmpl = nullptr;
    GameObject* root = nullptr;
    load([&](Scene& s) {
        root = &canvas(s);
        tmpl = &s.createTemplate("Row");
        tmpl->addComponent<RectTransform>();
        tmpl->addComponent<Image>();
        GameObject& face = tmpl->createChild("Face");
        face.addComponent<RectTransform>();
        Image& faceImage = face.addComponent<Image>();
        Button& b = tmpl->addComponent<Button>();
        // The target is the child's image and not the one on the button's own object, so the copy
        // can only get it right by following the reference into its own children.
        b.targetGraphic = &faceImage;
        b.onClick.addListener([] { FAIL() << "a template listener must not be copied"; });
    });
    GameObject& copy = instantiate(*tmpl, root);
    Button& b = *copy.getComponent<Button>();
    // The reference must lead to the copy's Face. If it still led to the template's, tinting this
    // button would colour the wrong object.
    EXPECT_EQ(b.image(), copy.child(0)->getComponent<Image>());
    EXPECT_EQ(b.onClick.listenerCount(), 0u);
    int clicks = 0;
    // A listener added to the copy works as usual, and the tap would fail the test if the
    // template's listener had come along.
    b.onClick.addListener([&] { ++clicks; });
    tap(centreOf(copy));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace uitest
