/*
 * Builds UI widgets in layers, so that placement is handled in one spot. rect() creates the child
 * object and sets its anchors; image() and text() add a visible component to it, and decoration(),
 * label() and button() adjust or extend those results. The functions keep no state and return the
 * component they made, so a caller can go on changing it.
 */
#include "scenes/UiFactory.h"

#include "platform/storage/SpriteLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

Canvas& UiFactory::canvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& o = scene.createObject(std::move(name));
    Canvas& c = o.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    // The root rect covers its whole parent, which gives the anchors of child widgets a full area
    // to refer to.
    o.addComponent<RectTransform>().fillParent();
    return c;
}

RectTransform& UiFactory::rect(Scene& scene, GameObject& parent, std::string name, Anchor anchor,
                               Vec2 position, Vec2 size) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    RectTransform& r = o.addComponent<RectTransform>();
    r.anchorMin = anchor.min;
    r.anchorMax = anchor.max;
    r.anchoredPosition = position;
    // With a point preset both anchors coincide and this is the widget's size. With kStretch it is
    // added to the parent's size, so a zero size fills the parent, as the caption in button()
    // does.
    r.sizeDelta = size;
    return r;
}

std::shared_ptr<Sprite> UiFactory::picture(const std::string& path) {
    // An empty path skips the loader and gives null, which leaves image() with its plain colour.
    return path.empty() ? nullptr : SpriteLoader::load(path);
}

Image& UiFactory::image(Scene& scene, GameObject& parent, std::string name, Anchor anchor, Vec2 position,
                        Vec2 size, const std::string& pictureName, Color color) {
    RectTransform& r = rect(scene, parent, std::move(name), anchor, position, size);
    Image& img = r.gameObject().addComponent<Image>();
    img.sprite = picture(pictureName);
    img.color = color;
    return img;
}

Image& UiFactory::decoration(Scene& scene, GameObject& parent, std::string name, Anchor anchor, Vec2 position,
                             Vec2 size, const std::string& picture, Color color) {
    Image& img = image(scene, parent, std::move(name), anchor, position, size, picture, color);
    img.raycastTarget = false;
    return img;
}

Image& UiFactory::centredDecoration(Scene& scene, GameObject& parent, std::string name, Vec2 position,
                                    Vec2 size, const std::string& picture, Color color) {
    return decoration(scene, parent, std::move(name), kCentre, position, size, picture, color);
}

Text& UiFactory::label(Scene& scene, GameObject& parent, std::string name, Anchor anchor, Vec2 position,
                       Vec2 size, std::string content, int fontSize, Color color) {
    Text& t =
        text(scene, parent, std::move(name), anchor, position, size, std::move(content), fontSize, color);
    t.bold = true;
    return t;
}

Text& UiFactory::text(Scene& scene, GameObject& parent, std::string name, Anchor anchor, Vec2 position,
                      Vec2 size, std::string content, int fontSize, Color color) {
    RectTransform& r = rect(scene, parent, std::move(name), anchor, position, size);
    Text& t = r.gameObject().addComponent<Text>();
    t.text = std::move(content);
    t.fontSize = fontSize;
    t.color = color;
    // Lettering lets the pointer through, so a press on a button's caption still lands on the
    // button's image.
    t.raycastTarget = false;
    return t;
}

Button& UiFactory::button(Scene& scene, GameObject& parent, std::string name, Anchor anchor, Vec2 position,
                          Vec2 size, const std::string& pictureName, const std::string& label, Color color) {
    Image& img = image(scene, parent, std::move(name), anchor, position, size, pictureName, color);
    Button& b = img.gameObject().addComponent<Button>();
    b.targetGraphic = &img;
    if (!label.empty()) {
        // The caption's font follows the button's height: 40% of size.y, cut to a whole number, so
        // a button 96 high gets size 38.
        Text& t = text(scene, img.gameObject(), "Text", kStretch, Vec2(0.0f), Vec2(0.0f), label,
                       static_cast<int>(size.y * 0.4f), Color(1.0f));
        t.bold = true;
    }
    return b;
}
