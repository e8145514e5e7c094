/*
 * Builds the first screen together with the managers the game runs on. The record's controller is
 * created first, then the sound and ad managers, and after them the camera and the loading canvas.
 * Two components on the canvas object share one bar image, and the second also holds a pointer to
 * the first.
 */
#include "scenes/LoadingScene.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "home/LoadingProgress.h"
#include "home/LoadingScript.h"
#include "home/SoundButtonKey.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

using namespace platform;

void LoadingScene::buildAdManager(Scene& scene) {
    GameObject& root = scene.createObject("AdMgr");
    AdMgr& mgr = root.addComponent<AdMgr>();
    // The panel lives under the manager so it survives scene loads with it.
    GameObject& canvasObject = scene.createObject("AdMgrCanvas", &root);
    // The high sorting order draws the ad panel over canvases with a lower one.
    canvasObject.addComponent<Canvas>().sortingOrder = 100;
    canvasObject.addComponent<RectTransform>().fillParent();

    Image& shade = UiFactory::image(scene, canvasObject, "rewardAdFailed", UiFactory::kStretch, Vec2(0.0f),
                                    Vec2(0.0f), "", Color(0.0f, 0.0f, 0.0f, 0.6f));
    // The full-screen shade is itself the panel's root, so switching this one object hides or
    // shows the dimming, the box, the texts and the button together.
    GameObject& panel = shade.gameObject();
    UiFactory::image(scene, panel, "Panel", UiFactory::kCentre, Vec2(0.0f), Vec2(860.0f, 620.0f),
                     "Images/UI/panel.png", Color(1.0f, 0.97f, 0.9f, 1.0f));
    UiFactory::text(scene, panel, "Title", UiFactory::kCentre, Vec2(0.0f, 170.0f), Vec2(760.0f, 120.0f),
                    "Oops!", 72)
        .bold = true;
    UiFactory::text(scene, panel, "Message", UiFactory::kCentre, Vec2(0.0f, 20.0f), Vec2(760.0f, 200.0f),
                    "No video is ready right now.\nPlease try again in a moment.", 44);
    // Centred at -190 and 130 high, the button spans -255 to -125, inside the box's lower edge at
    // -310.
    Button& close = UiFactory::button(scene, panel, "closeRewardAsFailed", UiFactory::kCentre,
                                      Vec2(0.0f, -190.0f), Vec2(360.0f, 130.0f), "Images/UI/button.png", "OK",
                                      Color(0.36f, 0.72f, 0.42f, 1.0f));
    // Built complete but switched off, so nothing of it shows until it is activated; the manager
    // keeps pointers to the panel and its button.
    panel.setActive(false);
    mgr.rewardAdFailed = &panel;
    mgr.closeRewardAsFailed = &close;
}

void LoadingScene::build(Scene& scene) {
    // The controller comes first: everything after it may read the record.
    scene.createObject("GameController").addComponent<GameControllerScript>();
    GameObject& sounds = scene.createObject("AudioManager");
    sounds.addComponent<AudioManager>();
    sounds.addComponent<SoundButtonKey>();
    buildAdManager(scene);

    GameObject& cameraObject = scene.createObject("Main Camera");
    // The tag marks this as the scene's main camera.
    cameraObject.tag = "MainCamera";
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.clearFlags = Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color(1.0f, 0.86f, 0.62f, 1.0f);

    Canvas& canvas = UiFactory::canvas(scene, "LoadingCanvas");
    GameObject& root = canvas.gameObject();
    UiFactory::image(scene, root, "Background", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f),
                     "Images/UI/background_loading.png");
    UiFactory::image(scene, root, "Logo", UiFactory::kCentre, Vec2(0.0f, 300.0f), Vec2(720.0f, 720.0f),
                     "Images/UI/logo.png");
    UiFactory::image(scene, root, "BarFrame", UiFactory::kCentre, Vec2(0.0f, -420.0f), Vec2(820.0f, 90.0f),
                     "Images/UI/loading_bar_frame.png");
    // Shares the frame's centre and is 20 units smaller each way, which leaves a rim of 10 on
    // every side.
    Image& bar = UiFactory::image(scene, root, "FullImage", UiFactory::kCentre, Vec2(0.0f, -420.0f),
                                  Vec2(800.0f, 70.0f), "Images/UI/loading_bar_fill.png",
                                  Color(0.98f, 0.55f, 0.25f, 1.0f));
    // A filled image draws only the given share of its width: at a fill of 0.25, 200 of the 800
    // units show. It starts at zero to agree with the label's 0%.
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.setFillAmount(0.0f);
    Text& label = UiFactory::text(scene, root, "LoadingText", UiFactory::kCentre, Vec2(0.0f, -540.0f),
                                  Vec2(800.0f, 100.0f), "Loading: 0%", 56, Color(0.35f, 0.2f, 0.1f, 1.0f));
    label.bold = true;

    LoadingScript& loading = root.addComponent<LoadingScript>();
    loading.FullImage = &bar;
    loading.LoadingText = &label;
    // Takes the same bar as LoadingScript as well as the script itself, so a change to how either
    // one fills the bar has to consider the other.
    LoadingProgress& progress = root.addComponent<LoadingProgress>();
    progress.bar = &bar;
    progress.loading = &loading;
}
