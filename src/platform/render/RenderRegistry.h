#pragma once
// What there is to draw: the enabled renderers, cameras and lights of the loaded scenes, and
// each scene's RenderSettings. Components join in OnEnable and leave in OnDisable; entries
// are handles, so one whose component vanished without OnDisable is skipped, never touched.

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <map>
#include <vector>

namespace platform {

class Engine;
class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;

class RenderRegistry : public EngineModule {
public:
    /// The registry of an engine, added the first time it is asked for.
    [[nodiscard]] static RenderRegistry& of(Engine& engine);
    /// The current engine's registry; nullptr without an engine or before anything registered.
    [[nodiscard]] static RenderRegistry* find();

    // --- what is live, in the order it was enabled ------------------------------------
    [[nodiscard]] std::vector<MeshRenderer*> meshRenderers() const { return meshRenderers_.live(); }
    [[nodiscard]] std::vector<SpriteRenderer*> spriteRenderers() const { return spriteRenderers_.live(); }
    [[nodiscard]] std::vector<Camera*> cameras() const { return cameras_.live(); }
    [[nodiscard]] std::vector<Light*> lights() const { return lights_.live(); }

    // --- registration (from the components' OnEnable / OnDisable) -----------------------
    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    void add(SpriteRenderer& renderer);
    void remove(SpriteRenderer& renderer);
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Light& light);
    void remove(Light& light);

    /// A scene's settings, made with the defaults the first time.
    [[nodiscard]] RenderSettings& settings(const Scene& scene) { return settings_[&scene]; }
    /// Forgets the settings of a scene that goes.
    void sceneUnloading(Scene& scene) override { settings_.erase(&scene); }

private:
    // Handles in enable order; dead ones are dropped whenever the list changes.
    template <class T> class List {
    public:
        void add(T& item) {
            prune();
            if (std::none_of(items_.begin(), items_.end(), [&](const Ref<T>& r) { return r.get() == &item; }))
                items_.emplace_back(&item);
        }
        void remove(T& item) {
            std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.get() == &item; });
        }
        [[nodiscard]] std::vector<T*> live() const {
            std::vector<T*> out;
            out.reserve(items_.size());
            for (const Ref<T>& r : items_)
                if (T* t = r.get()) out.push_back(t);
            return out;
        }

    private:
        void prune() {
            std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        }
        std::vector<Ref<T>> items_;
    };

    List<MeshRenderer> meshRenderers_;
    List<SpriteRenderer> spriteRenderers_;
    List<Camera> cameras_;
    List<Light> lights_;
    std::map<const Scene*, RenderSettings> settings_;
};

} // namespace platform
