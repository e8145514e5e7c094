// The widget under a pointer that does not move must still follow every change of the widgets:
// the event system keeps its last answer only while nothing it rests on changed.

#include "UiFixture.h"

namespace uitest {
namespace {

// SetUp moves the pointer once and no test injects another move, so a new hover answer can come
// only from engine.step() noticing that the widgets or the screen changed.
class StillPointerTest : public UiTest {
protected:
    GameObject* back = nullptr;  // a large widget behind
    GameObject* front = nullptr; // a small one on top of it, under the pointer
    CanvasGroup* group = nullptr;

    void SetUp() override {
        load([&](Scene& s) {
            GameObject& root = canvas(s);
            back = &widget(s, root, "Back", {0, 0}, {800, 800});
            front = &widget(s, *back, "Front", {0, 0}, {200, 200});
            group = &front->addComponent<CanvasGroup>();
        });
        Input::injectMove(pointer());
        engine.step();
        // A fatal check, since each test starts from Front being hovered and would prove nothing
        // otherwise.
        ASSERT_EQ(hovered(), front);
    }

    // The point lies (60, 60) from Front's centre at (540, 960). Halved to 100x100, Front spans x
    // 490..590 and loses the pointer at x 600; a pointer on the centre would stay inside it and
    // the "shrunk" and "scaled down" rows could not work.
    static Vec2 pointer() { return screen(Vec2(600, 1020)); } // inside Front, off its centre
    RectTransform* frontRect() const { return front->getComponent<RectTransform>(); }
    RectTransform* backRect() const { return back->getComponent<RectTransform>(); }
    Image* frontImage() const { return front->getComponent<Image>(); }
    static GameObject* hovered() { return EventSystem::find()->hoveredObject(); }
};

TEST_F(StillPointerTest, HoverFollowsChangesUnderAStillPointer) {
    struct Change {
        const char* label;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    // Each row takes Front away from the pointer but leaves Back under it, so the expected answer
    // is Back and not null.
    const std::vector<Change> changes = {
        {"moved away",
         [this] {
             frontRect()->anchoredPosition = {300, 0};
         },
         [this] {
             frontRect()->anchoredPosition = {0, 0};
         }},
        {"shrunk",
         [this] {
             frontRect()->sizeDelta = {100, 100};
         },
         [this] {
             frontRect()->sizeDelta = {200, 200};
         }},
        {"parent pivot moved",
         [this] {
             // With its pivot in the lower left corner, Back spans (540, 960) to (1340, 1760) and
             // still holds the pointer. Front stays centred in it, so it moves to (840, 1260) and
             // no longer does.
             backRect()->pivot = {0.0f, 0.0f};
         },
         [this] {
             backRect()->pivot = {0.5f, 0.5f};
         }},
        {"scaled down", [this] { front->transform().setLocalScale(Vec3(0.5f)); },
         [this] { front->transform().setLocalScale(Vec3(1.0f)); }},
        {"deactivated", [this] { front->setActive(false); }, [this] { front->setActive(true); }},
        {"image disabled", [this] { frontImage()->setEnabled(false); },
         [this] { frontImage()->setEnabled(true); }},
        {"not a raycast target", [this] { frontImage()->raycastTarget = false; },
         [this] { frontImage()->raycastTarget = true; }},
        {"group lets the pointer through", [this] { group->blocksRaycasts = false; },
         [this] { group->blocksRaycasts = true; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.label);
        c.apply();
        engine.step();
        EXPECT_EQ(hovered(), back);
        // Undoing is checked as well: it gives the next row a fresh start and shows that the hover
        // also returns to Front.
        c.undo();
        engine.step();
        EXPECT_EQ(hovered(), front);
    }
}

TEST_F(StillPointerTest, AWidgetAddedOnTopTakesTheHover) {
    // The offset (60, 60) from Front's centre puts the cover's centre exactly under the pointer.
    GameObject& cover = widget(*SceneManager::activeScene(), *front, "Cover", {60, 60}, {50, 50});
    engine.step();
    EXPECT_EQ(hovered(), &cover);
    destroy(cover);
    engine.step(); // destroyed at the end of this frame
    engine.step();
    EXPECT_EQ(hovered(), front);
}

TEST_F(StillPointerTest, ACanvasThatComesUpAboveTakesTheHover) {
    Scene& s = *SceneManager::activeScene();
    GameObject& top = canvas(s, "Top", 5);
    GameObject& cover = widget(s, top, "Cover", {60, 60}, {50, 50});
    engine.step();
    EXPECT_EQ(hovered(), &cover);
    // Only the order changes here, no rect, so the hover must also depend on how the canvases are
    // sorted.
    top.getComponent<Canvas>()->sortingOrder = -1;
    engine.step();
    EXPECT_EQ(hovered(), front) << "the other canvas now lies below";
}

// A canvas inside another one is left out of its parent's walk and takes the pointer in its own
// sorting order, even where it lies on top of the parent's widgets.
TEST_F(StillPointerTest, ANestedCanvasTakesThePointerInItsOwnOrder) {
    struct Case {
        const char* label;
        int sortingOrder;
        bool coverWins;
    };
    const Case cases[] = {{"nested canvas below", -1, false}, {"nested canvas above", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Scene& s = *SceneManager::activeScene();
        GameObject& nested = rect(s, *back, "Nested", {0, 0}, {800, 800});
        nested.addComponent<Canvas>().sortingOrder = c.sortingOrder;
        GameObject& cover = widget(s, nested, "Cover", {0, 0}, {800, 800});
        engine.step();
        EXPECT_EQ(hovered(), c.coverWins ? &cover : front);
        destroy(nested);
        engine.step(); // destroyed at the end of this frame
        engine.step();
        EXPECT_EQ(hovered(), front);
    }
}

TEST_F(StillPointerTest, AScreenResizeMovesTheWidgetsUnderThePointer) {
    // The same pixel lands elsewhere on the canvas once the letterbox changes.
    Screen::setSize(1080, 3840);
    // At 1080x3840 the scale stays 1 with bars of 960 px above and below, so pixel (600, 1020)
    // becomes canvas point (600, 60), under Back's lower edge at y 560.
    engine.step();
    EXPECT_EQ(hovered(), nullptr);
    Screen::setSize(1080, 1920);
    engine.step();
    EXPECT_EQ(hovered(), front);
}

TEST_F(StillPointerTest, TheHoveredSelectableFollowsAButtonAddedToTheWidget) {
    EXPECT_EQ(EventSystem::find()->hoveredSelectable(), nullptr);
    Button& b = front->addComponent<Button>();
    // The hovered object stays Front throughout; only the selectable found on it changes.
    engine.step();
    EXPECT_EQ(EventSystem::find()->hoveredSelectable(), &b);
}

} // namespace
} // namespace uitest
