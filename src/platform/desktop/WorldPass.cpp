/*
 * Draws the world for the active cameras: meshes, then sprites and particles, then overlay
 * sprites. A frame takes two steps that share member state: prepare gathers the lights and the
 * first camera's meshes, plans whether resting meshes can come from the still layer, and reports
 * which area changes; draw then issues the GL calls inside the area it is given. The layer is
 * copied as the start of the first camera's view, and what moves is drawn over it. Later cameras
 * gather their meshes inside draw and clear in their own way. The order of items_ ties these steps
 * together, since it is also the order of the instance buffer.
 */
#include "platform/desktop/WorldPass.h"

#include "platform/core/GameObject.h"
#include "platform/desktop/GlResources.h"
#include "platform/desktop/Shaders.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_set>

namespace platform {

// Light values laid out as the shader's uniform arrays. Slots from `count` on keep their zeros, so
// equal lighting compares equal when settingOf copies the whole arrays.
struct WorldPass::Lighting {
    Vec3 ambient{0.4f};
    int count = 0;
    std::array<Vec4, shaders::kMaxLights> vectors{};
    std::array<Vec3, shaders::kMaxLights> colors{};
    std::array<float, shaders::kMaxLights> ranges{};
};

// Needs a current GL context, as does the destructor that deletes the buffer.
WorldPass::WorldPass(GlResources& gl) : gl_(gl), lighting_(std::make_unique<Lighting>()) {
    glGenBuffers(1, &instanceBuffer_);
}

WorldPass::~WorldPass() { glDeleteBuffers(1, &instanceBuffer_); }

namespace {

// The frustum's six planes (normals pointing in) from a GL view-projection matrix.
std::array<Vec4, 6> frustumPlanes(const Mat4& m) {
    // glm stores columns, so after the transpose t[i] is row i of the matrix. A point is inside
    // when -w <= x <= w in clip space, which makes row 3 plus row 0 the left plane and row 3 minus
    // row 0 the right one; y and z follow alike.
    const Mat4 t = glm::transpose(m);
    std::array<Vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Unit normals make the plane equation a distance in world units, which sphereVisible compares
    // with a radius.
    for (Vec4& p : planes)
        p /= glm::length(Vec3(p));
    return planes;
}

bool sphereVisible(const std::array<Vec4, 6>& planes, const Vec3& centre, float radius) {
    // A sphere is dropped when it lies wholly behind one plane: at distance -3 a radius of 2 is
    // out, a radius of 4 stays. Near the frustum's corners an unseen sphere may still pass, which
    // costs a draw but loses nothing.
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// A camera that clears just depth, or nothing, keeps the pixels below it, and a copied layer would
// cover them.
bool clearsWhole(const Camera& camera) {
    return camera.clearFlags == Camera::ClearFlags::Skybox ||
           camera.clearFlags == Camera::ClearFlags::SolidColor;
}

// Frames after which meshes that came to rest are drawn into the still layer.
constexpr int kJoinAfterFrames = 30;

// A world sprite's corners in the world, counter-clockwise from its lower left.
std::array<Vec3, 4> cornersOf(const SpriteRenderer& r) {
    // drawSprites pairs these corners with texture coordinates by index, and reachAfter measures
    // the same corners, so the order and the transform must serve both.
    const Mat4 model = r.transform().localToWorld();
    const Vec2 lo = r.sprite->localMin();
    const Vec2 hi = r.sprite->localMax();
    auto at = [&](float x, float y) { return Vec3(model * Vec4(x, y, 0.0f, 1.0f)); };
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

bool shown(const SpriteRenderer& r) { return r.isActiveAndEnabled() && r.sprite; }

// A particle's quad faces the camera: a ball of half its diagonal holds it.
constexpr float kParticleReach = 0.7072f;

const Material& fallbackMaterial() {
    // One static instance, so the pointer an Item keeps to it stays valid after the gathering. Its
    // alpha of 1 puts the mesh among the opaque ones.
    static const Material material("Default", Color(0.9f, 0.9f, 0.9f, 1.0f));
    return material;
}

} // namespace

WorldPass::Lighting WorldPass::gatherLights() {
    Lighting lighting;
    if (const RenderSettings* settings = RenderSettings::active()) lighting.ambient = Vec3(settings->ambient);
    RenderRegistry* registry = RenderRegistry::find();
    if (!registry) return lighting;
    // A copy, so that filtering and reordering leave the registry's own list alone.
    std::vector<Light*> lights = registry->lights();
    std::erase_if(lights, [](const Light* l) { return !l->isActiveAndEnabled(); });
    // Directional lights shape the look most; they get the slots first.
    std::stable_partition(lights.begin(), lights.end(),
                          [](const Light* l) { return l->type == Light::Type::Directional; });
    for (const Light* light : lights) {
        // Lights beyond the last slot are left out. When directional lights fill all slots, no
        // other light gets in.
        if (lighting.count == shaders::kMaxLights) break;
        const int i = lighting.count++;
        // The fourth component tells the kinds apart: 0 marks a direction, 1 a position.
        if (light->type == Light::Type::Directional)
            lighting.vectors[static_cast<std::size_t>(i)] = Vec4(light->direction(), 0.0f);
        else
            lighting.vectors[static_cast<std::size_t>(i)] = Vec4(light->transform().position(), 1.0f);
        lighting.colors[static_cast<std::size_t>(i)] = Vec3(light->color) * light->intensity;
        lighting.ranges[static_cast<std::size_t>(i)] = light->range;
    }
    return lighting;
}

KeptFrame::World WorldPass::prepare(int width, int height) {
    // Reset here and not in draw, because the gathering below already counts culled meshes.
    stats_ = Stats{};
    plan_ = Plan{};
    GLint target = 0;
    // The framebuffer bound at this moment is the one draw will render into, so the caller must
    // bind its target before this call.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    target_ = static_cast<GLuint>(target);
    cameras_ = Camera::allCameras();
    std::erase_if(cameras_, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    // The first camera's view can start from the still layer, which covers the whole frame.
    layered_ = !cameras_.empty() && clearsWhole(*cameras_.front()) && layer_.aimAt(target_);
    *lighting_ = gatherLights();
    const ScreenReach::Area whole{0, 0, width, height};
    if (cameras_.empty()) return {false, {}}; // the same clear each frame
    const Camera& first = *cameras_.front();
    const Mat4 viewProjection = first.projectionMatrix() * first.viewMatrix();
    // Opens the tracking that draw closes with endFrame; gatherMeshes notes the opaque meshes in
    // between.
    if (layered_) stillness_.beginFrame(viewProjection);
    gatherMeshes(first, viewProjection, layered_);
    if (layered_) planStart(first, viewProjection, width, height);
    // Without a start from the layer, the whole frame is drawn anew.
    if (!plan_.fromLayer) return {true, whole};
    // planStart has put the baked meshes first, so what follows index plan_.baked, with the
    // sprites and particles, is what gets drawn over the layer.
    plan_.moving = reachAfter(plan_.baked, viewProjection, width, height);
    // Meshes that joined or left the layer change the frame where they lie.
    const ScreenReach::Area changed = plan_.moving.joined(plan_.redrawArea.value_or(ScreenReach::Area{}));
    const bool layerRedrawnWhole = plan_.redraw && !plan_.redrawArea;
    // The reach was measured through the first camera alone, so with further cameras the whole
    // frame is reported. The flag is also true when the layer itself is redrawn whole, even though
    // the area then holds just what moves.
    if (layerRedrawnWhole || cameras_.size() > 1) return {true, cameras_.size() > 1 ? whole : plan_.moving};
    return {false, changed};
}

void WorldPass::draw(int width, int height, const ScreenReach::Area& area) {
    // Kept for clip, which startFrame calls again after it has drawn into the layer.
    area_ = area;
    width_ = width;
    height_ = height;
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width, height);
    clip();
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    // The first camera may keep what is below it, or there may be no camera, so the frame gets a
    // known colour and depth first. With layered_ set, the first camera covers the frame itself.
    if (!layered_) {
        glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const Lighting& lighting = *lighting_;
    for (std::size_t c = 0; c < cameras_.size(); ++c) {
        const Camera& camera = *cameras_[c];
        ++stats_.cameras;
        const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
        // The first camera's meshes come from prepare. Later views are gathered untracked, so they
        // do not disturb the stillness record of the first.
        if (c > 0) gatherMeshes(camera, viewProjection, false);
        // Index of the first opaque item still to draw; those before it came with the layer.
        std::size_t drawnFrom = 0;
        if (c == 0 && plan_.fromLayer) {
            // A later camera that clears nothing tests against the depth the first one left, so
            // the layer's depth is then needed everywhere and not just under moving things.
            const bool depthReused =
                std::any_of(cameras_.begin() + 1, cameras_.end(), [](const Camera* later) {
                    return later->clearFlags == Camera::ClearFlags::Nothing;
                });
            drawnFrom = startFrame(camera, viewProjection, lighting, width, height, depthReused);
        } else {
            clear(camera, width, height);
            // gatherMeshes leaves items_ empty, so it must be filled before the upload and the
            // draw calls that index it.
            order({});
            uploadInstances();
            useMeshProgram(camera, viewProjection, lighting);
        }
        // Set after the clear, because drawing a sky turns the depth test and culling off.
        setOpaqueState();
        drawMeshes(drawnFrom, opaque_.size());

        glEnable(GL_BLEND);
        // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5
        // + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended things are hidden by opaque ones but write no depth, so they do not cut holes
        // into each other.
        glDepthMask(GL_FALSE);
        drawMeshes(opaque_.size(), items_.size());
        // Sprites may be flipped by a negative scale or seen from behind, so both faces must show.
        glDisable(GL_CULL_FACE);
        drawSprites(camera, viewProjection, false);
        drawParticles(camera, viewProjection);
        glDisable(GL_DEPTH_TEST);
        drawSprites(camera, viewProjection, true);
        // Depth writes must be on again before the next camera clears its depth.
        glDepthMask(GL_TRUE);
    }
    if (layered_) {
        stillness_.endFrame();
        layer_.endFrame();
    }
    glFrontFace(GL_CW);
    glDisable(GL_DEPTH_TEST);
}

void WorldPass::clip() const { KeptFrame::limitTo(area_, width_, height_); }

void WorldPass::setOpaqueState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void WorldPass::planStart(const Camera& camera, const Mat4& viewProjection, int width, int height) {
    std::vector<StillLayer::Entry> still;
    // Collects the resting opaque meshes with their look and the screen area they cover; the layer
    // compares these entries with its own.
    for (const Item& item : opaque_) {
        if (!item.still) continue;
        ScreenReach reach(viewProjection, width, height);
        reach.addBox(item.model, item.bounds.min, item.bounds.max);
        still.push_back({item.source, lookOf(item), reach.area()});
    }
    const RenderSettings* settings = RenderSettings::active();
    const Material* sky =
        camera.clearFlags == Camera::ClearFlags::Skybox && settings ? settings->sky.get() : nullptr;
    // A plain colour is cleared faster than it is copied.
    if (!gl::kStillLayer || (still.empty() && !sky)) return;
    plan_.fromLayer = true;
    plan_.setting = settingOf(camera, sky, viewProjection, *lighting_, width, height, !still.empty());
    // Meshes that have just come to rest join the layer when it is drawn next, at the latest a
    // half second on, so meshes settling one by one do not redraw it each time.
    const bool keep = layer_.holds(plan_.setting, still) ||
                      (layer_.holdsPartOf(plan_.setting, still) && layer_.age() < kJoinAfterFrames);
    std::vector<const void*> baked;
    // When the layer is kept, the list must be what it holds and not what is still now, or a newly
    // resting mesh would be skipped without being in the picture.
    for (const StillLayer::Entry& e : keep ? layer_.entries() : still)
        baked.push_back(e.source);
    // Order first, then upload: instance i must belong to items_[i]. plan_.baked serves as an
    // index, which holds because order moves the baked sources to the front.
    order(baked);
    uploadInstances();
    plan_.redraw = !keep;
    plan_.baked = baked.size();
    if (!keep) {
        // The comparison needs the new entries, so it comes before they are moved into the plan.
        // No area means the whole layer is redrawn.
        plan_.redrawArea = layer_.changedArea(plan_.setting, still);
        plan_.still = std::move(still);
    }
}

// Puts the layer on the frame, redrawing it first if planned, and returns the index from which
// draw goes on. When the layer cannot be drawn or copied, it falls back to a plain start and
// returns 0, so all meshes are drawn directly.
std::size_t WorldPass::startFrame(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting,
                                  int width, int height, bool depthReused) {
    auto drawWhole = [&] {
        clip();
        clear(camera, width, height);
        order({});
        uploadInstances();
        useMeshProgram(camera, viewProjection, lighting);
        return std::size_t{0};
    };
    const std::size_t baked = plan_.baked;
    if (plan_.redraw) {
        // The layer outlives this frame, so the frame's clip area must not limit what goes into
        // it.
        glDisable(GL_SCISSOR_TEST);
        if (!layer_.beginDrawing(plan_.setting, std::move(plan_.still))) return drawWhole();
        upsideDown_ = layer_.upsideDown();
        // Only around what came or went, when nothing else changed.
        if (const std::optional<ScreenReach::Area>& part = plan_.redrawArea) {
            glEnable(GL_SCISSOR_TEST);
            // In an upside-down layer the rows count from the other end: at a height of 960, rows
            // 100 to 300 start at 960 - 300 = 660 and span 200.
            glScissor(part->x0, upsideDown_ ? height - part->y1 : part->y0, part->x1 - part->x0,
                      part->y1 - part->y0);
            stats_.stillRedrawnPixels = part->pixels();
        } else {
            stats_.stillRedrawnPixels = static_cast<long>(width) * height;
        }
        clear(camera, width, height, upsideDown_);
        // Negating y in clip space turns the picture over and also reverses the winding of the
        // triangles, which drawMeshes makes up for through upsideDown_.
        const Mat4 turn = glm::scale(Mat4(1.0f), Vec3(1.0f, upsideDown_ ? -1.0f : 1.0f, 1.0f));
        useMeshProgram(camera, turn * viewProjection, lighting);
        setOpaqueState();
        drawMeshes(0, baked);
        glDisable(GL_SCISSOR_TEST);
        // Must be off before anything is drawn on the frame itself, or front and back faces would
        // swap there.
        upsideDown_ = false;
        stats_.stillRedrawn = true;
    }
    // Depth matters just where something will be tested against it, so normally it is copied only
    // under the moving things within the drawn area.
    const ScreenReach::Area depthArea =
        depthReused ? ScreenReach::Area{0, 0, width, height} : plan_.moving.overlap(area_);
    if (!layer_.copy(area_, depthArea)) return drawWhole();
    clip();
    stats_.stillDepthPixels = layer_.entries().empty() ? 0 : depthArea.pixels();
    // Set again after a redraw, which may have left the turned matrix in both programs.
    useMeshProgram(camera, viewProjection, lighting);
    // On a redraw, drawMeshes has already counted these; otherwise they are on screen without a
    // call and are counted here.
    if (!plan_.redraw) {
        for (std::size_t i = 0; i < baked; ++i) {
            ++stats_.meshes;
            stats_.triangles += items_[i].mesh->indexCount / 3;
        }
    }
    stats_.stillMeshes = static_cast<int>(baked);
    return baked;
}

void WorldPass::clear(const Camera& camera, int width, int height, bool upsideDown) {
    // glClear obeys the scissor rectangle, so while a part of the layer is redrawn these clears
    // stay inside that part.
    switch (camera.clearFlags) {
    case Camera::ClearFlags::Skybox: {
        const RenderSettings* settings = RenderSettings::active();
        const Material* sky = settings ? settings->sky.get() : nullptr;
        // A skybox camera without a sky material falls back to its plain background colour.
        if (!sky) {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return;
        }
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        const Vec2 size(static_cast<float>(width), static_cast<float>(height));
        // Swapping the projection's bottom and top turns the gradient over to match an upside-down
        // layer.
        gl_.batch->begin(upsideDown ? glm::ortho(0.0f, size.x, size.y, 0.0f)
                                    : glm::ortho(0.0f, size.x, 0.0f, size.y));
        const Color top(Vec3(sky->color), 1.0f);
        const Color bottom(Vec3(sky->bottomColor.value_or(sky->color)), 1.0f);
        gl_.batch->gradient(gl_.textures.get(sky->texture), Vec2(0.0f), size, top, bottom);
        gl_.batch->flush();
        return;
    }
    case Camera::ClearFlags::SolidColor: {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    case Camera::ClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        return;
    case Camera::ClearFlags::Nothing:
        return;
    }
}

// Everything about a mesh that decides its pixels for a given view and lighting. A new material
// property that shows must be added here, or the layer would keep an outdated picture of the mesh.
StillnessTracker::Look WorldPass::lookOf(const Item& item) {
    return {item.mesh->version,     item.model,           item.material->color,
            item.material->texture, item.material->unlit, item.mirrored};
}

StillLayer::Setting WorldPass::settingOf(const Camera& camera, const Material* sky,
                                         const Mat4& viewProjection, const Lighting& lighting, int width,
                                         int height, bool withMeshes) {
    StillLayer::Setting s;
    s.width = width;
    s.height = height;
    if (sky) {
        const Color bottom = sky->bottomColor.value_or(sky->color);
        // The leading 1 or 0 keeps a sky apart from a plain background of the same colour.
        s.sky = {1.0f, sky->color.r, sky->color.g, sky->color.b, bottom.r, bottom.g, bottom.b};
        s.skyPicture = sky->texture;
    } else {
        s.sky = {0.0f, camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b};
    }
    // Sky and background are fixed to the screen, so without meshes a moving camera or a changed
    // light does not outdate the layer.
    if (!withMeshes) return s;
    auto add = [&](const float* values, std::size_t count) {
        s.view.insert(s.view.end(), values, values + count);
    };
    add(glm::value_ptr(viewProjection), 16);
    const Vec3 eye = camera.transform().position();
    add(glm::value_ptr(eye), 3);
    add(glm::value_ptr(lighting.ambient), 3);
    s.view.push_back(static_cast<float>(lighting.count));
    // The whole arrays go in, unused slots too, as tightly packed floats: four for a vector, three
    // for a colour.
    add(glm::value_ptr(lighting.vectors[0]), 4 * lighting.vectors.size());
    add(glm::value_ptr(lighting.colors[0]), 3 * lighting.colors.size());
    add(lighting.ranges.data(), lighting.ranges.size());
    return s;
}

void WorldPass::gatherMeshes(const Camera& camera, const Mat4& viewProjection, bool tracked) {
    // Fills opaque_ and transparent_ for one view. items_ is left empty, so order must run before
    // anything is uploaded or drawn.
    opaque_.clear();
    transparent_.clear();
    items_.clear();
    RenderRegistry* registry = RenderRegistry::find();
    if (!registry) return;
    const std::array<Vec4, 6> planes = frustumPlanes(viewProjection);
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    // Screen pixels per world unit at a view depth of 1 (perspective) or at any depth (orthographic).
    const float pixelsPerUnit =
        static_cast<float>(Screen::height()) /
        (camera.orthographic
             ? 2.0f * std::max(camera.orthographicSize, 1e-4f)
             : 2.0f * std::tan(glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.0f)) * 0.5f));
    for (MeshRenderer* renderer : registry->meshRenderers()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Mesh* mesh = renderer->mesh();
        if (!mesh || mesh->triangles().empty()) continue;
        const Mat4 model = renderer->transform().localToWorld();
        const Mesh::Bounds& b = mesh->bounds();
        const Vec3 centre = Vec3(model * Vec4(b.center(), 1.0f));
        // The longest axis scales the bounding sphere, so it still holds an unevenly stretched
        // mesh: a box of 2 by 2 by 2 stretched threefold along one axis gets a radius of about
        // 1.73 * 3 = 5.2.
        const float scale =
            std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
        const float radius = glm::length(b.size()) * 0.5f * scale;
        if (!sphereVisible(planes, centre, radius)) {
            ++stats_.culled;
            continue;
        }
        // The lower limit keeps the division below positive when the centre lies beside or behind
        // the eye.
        const float depth = camera.orthographic ? 1.0f : std::max(glm::dot(centre - eye, forward), 1e-3f);
        const Vec3 extent = b.size() * scale;
        // Rough size on screen: with a height of 960 and a 60 degree view a unit at depth 1 spans
        // about 831 pixels, so an extent of 2 at depth 10 gives about 166.
        const float span = std::max({extent.x, extent.y, extent.z}) * pixelsPerUnit / depth;
        const Mesh& drawn = lod_.pick(*mesh, span);
        const MeshCache::GpuMesh* gpu = gl_.meshes.get(drawn);
        if (!gpu) continue;
        const Material* material = renderer->sharedMaterial().get();
        if (!material) material = &fallbackMaterial();
        // A negative determinant means the transform mirrors the mesh, which reverses its winding.
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
        Item item{gpu, material, model, glm::length(centre - eye), mirrored, renderer, false, drawn.bounds()};
        // Transparent meshes leave here before the stillness check, so they cannot enter the
        // layer.
        if (material->color.a < 1.0f) {
            transparent_.push_back(item);
            continue;
        }
        item.still = tracked && stillness_.note(renderer, lookOf(item));
        opaque_.push_back(item);
    }
    // Alike opaque meshes side by side (one call each run), the runs and the meshes within a
    // run near to far: the depth test then spares the shading of what lies behind.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Numbers the runs by their nearest mesh. Near to far A, B, A, C get 0, 1, 0, 2, and the
    // stable sort below makes that A, A, B, C.
    std::map<std::tuple<const MeshCache::GpuMesh*, const Texture*, bool, bool>, std::size_t> runOf;
    std::vector<std::pair<std::size_t, Item>> ordered;
    ordered.reserve(opaque_.size());
    for (const Item& item : opaque_) {
        const auto key =
            std::make_tuple(item.mesh, item.material->texture.get(), item.material->unlit, item.mirrored);
        const std::size_t run = runOf.try_emplace(key, runOf.size()).first->second;
        ordered.emplace_back(run, item);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ordered.size(); ++i)
        opaque_[i] = ordered[i].second;
    // Blending depends on order, so these go far to near.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void WorldPass::order(const std::vector<const void*>& baked) {
    if (!baked.empty()) {
        // The partition is stable, so the baked meshes and the rest each keep their runs and their
        // near to far order.
        const std::unordered_set<const void*> in(baked.begin(), baked.end());
        std::stable_partition(opaque_.begin(), opaque_.end(),
                              [&](const Item& i) { return in.contains(i.source); });
    }
    items_.clear();
    items_.reserve(opaque_.size() + transparent_.size());
    items_.insert(items_.end(), opaque_.begin(), opaque_.end());
    items_.insert(items_.end(), transparent_.begin(), transparent_.end());
}

void WorldPass::uploadInstances() {
    // Nothing to draw; WebGL2 would also read a length of 0 as "up to the end of the heap".
    if (items_.empty()) return;
    std::vector<MeshCache::Instance> instances(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        MeshCache::Instance& d = instances[i];
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item.model)));
        std::memcpy(d.model, glm::value_ptr(item.model), sizeof d.model);
        std::memcpy(d.normal, glm::value_ptr(normals), sizeof d.normal);
        std::memcpy(d.color, glm::value_ptr(item.material->color), sizeof d.color);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instances.size() * sizeof(MeshCache::Instance);
    // Doubling leaves room to grow: 10000 bytes that do not fit reserve 20000, so small increases
    // later need no larger buffer.
    if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
    // Orphans last frame's storage so the driver need not wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void WorldPass::useMeshProgram(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting) {
    const Vec3 eye = camera.transform().position();
    // Uniforms belong to a program, and drawMeshes switches between these two, so both get the
    // same values up front.
    for (ShaderProgram* program : {gl_.texturedMeshProgram.get(), gl_.meshProgram.get()}) {
        program->use();
        glUniformMatrix4fv(program->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(program->uniform("uAmbient"), 1, glm::value_ptr(lighting.ambient));
        glUniform3fv(program->uniform("uCameraPosition"), 1, glm::value_ptr(eye));
        glUniform1i(program->uniform("uLightCount"), lighting.count);
        glUniform4fv(program->uniform("uLightVector"), shaders::kMaxLights,
                     glm::value_ptr(lighting.vectors[0]));
        glUniform3fv(program->uniform("uLightColor"), shaders::kMaxLights,
                     glm::value_ptr(lighting.colors[0]));
        glUniform1fv(program->uniform("uLightRange"), shaders::kMaxLights, lighting.ranges.data());
        if (program == gl_.texturedMeshProgram.get()) glUniform1i(program->uniform("uTexture"), 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

void WorldPass::drawMeshes(std::size_t first, std::size_t last) {
    // Null at the start, so the first run binds its program whatever was in use before.
    const ShaderProgram* current = nullptr;
    for (std::size_t i = first; i < last;) {
        const Item& head = items_[i];
        std::size_t end = i + 1;
        // Matrix and colour are stored for each instance, so they may differ within a run; mesh,
        // texture, unlit and mirroring may not. Transparent meshes take one call each.
        while (end < last && items_[end].mesh == head.mesh &&
               items_[end].material->texture == head.material->texture &&
               items_[end].material->unlit == head.material->unlit && items_[end].mirrored == head.mirrored &&
               head.material->color.a >= 1.0f)
            ++end;
        const MeshCache::GpuMesh& gpu = *head.mesh;
        // A mirrored object turns its triangles over; keep its outside the front.
        glFrontFace(head.mirrored != upsideDown_ ? GL_CCW : GL_CW);
        // Unlit surfaces look the same from both sides, so they show from both (a view cone
        // or a glow whose triangles face either way).
        if (head.material->unlit)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        ShaderProgram& program = head.material->texture ? *gl_.texturedMeshProgram : *gl_.meshProgram;
        if (&program != current) program.use();
        current = &program;
        glUniform1i(program.uniform("uUnlit"), head.material->unlit ? 1 : 0);
        if (head.material->texture) glBindTexture(GL_TEXTURE_2D, gl_.textures.get(head.material->texture));
        // The run's instances start at i in the buffer, which holds only while items_ keeps the
        // order it was uploaded in.
        MeshCache::bindInstances(gpu, instanceBuffer_, i);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - i));
        stats_.meshes += static_cast<int>(end - i);
        stats_.triangles += static_cast<long>(end - i) * gpu.indexCount / 3;
        ++stats_.meshCalls;
        i = end;
    }
    // Unbound so that later vertex setup cannot alter the last mesh's vertex array.
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

void WorldPass::drawSprites(const Camera& camera, const Mat4& viewProjection, bool overlay) {
    RenderRegistry* registry = RenderRegistry::find();
    if (!registry) return;
    struct Entry {
        SpriteRenderer* renderer;
        float depth;
    };
    std::vector<Entry> entries;
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    for (SpriteRenderer* r : registry->spriteRenderers()) {
        // Called twice for a camera: world sprites go under the depth test, overlay ones after it
        // is turned off.
        if (!r->isActiveAndEnabled() || !r->sprite || r->overlay != overlay) continue;
        entries.push_back({r, glm::dot(r->transform().position() - eye, forward)});
    }
    if (entries.empty()) return;
    // The sorting order wins over depth; equal orders go far to near, and full ties keep the
    // registry's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    SpriteBatch& batch = *gl_.batch;
    batch.begin(viewProjection);
    for (const Entry& e : entries) {
        const SpriteRenderer& r = *e.renderer;
        const Sprite& sprite = *r.sprite;
        Vec4 uv = sprite.uvRect();
        // Flipping swaps texture edges and leaves the corners alone: u from 0 to 0.5 becomes 0.5
        // to 0.
        if (r.flipX) std::swap(uv.x, uv.z);
        if (r.flipY) std::swap(uv.y, uv.w);
        const std::array<Vec3, 4> at = cornersOf(r);
        const BatchVertex quad[4] = {{at[0], Vec2(uv.x, uv.y), r.color},
                                     {at[1], Vec2(uv.z, uv.y), r.color},
                                     {at[2], Vec2(uv.z, uv.w), r.color},
                                     {at[3], Vec2(uv.x, uv.w), r.color}};
        batch.fan(gl_.textures.get(sprite.texture()), quad, 4);
        ++stats_.sprites;
    }
    batch.flush();
}

ScreenReach::Area WorldPass::reachAfter(std::size_t first, const Mat4& viewProjection, int width,
                                        int height) const {
    // Must cover whatever draw puts over the layer, transparent meshes and both kinds of sprites
    // included; anything left out could be clipped away or lack the layer's depth beneath it.
    ScreenReach reach(viewProjection, width, height);
    for (std::size_t i = first; i < items_.size(); ++i)
        reach.addBox(items_[i].model, items_[i].bounds.min, items_[i].bounds.max);
    if (RenderRegistry* registry = RenderRegistry::find()) {
        for (SpriteRenderer* r : registry->spriteRenderers())
            if (shown(*r))
                for (const Vec3& corner : cornersOf(*r))
                    reach.addPoint(corner);
    }
    if (PhysicsWorld* world = PhysicsWorld::find()) {
        for (ParticleSystem* system : world->particleSystems()) {
            if (!system->isActiveAndEnabled()) continue;
            // Half the diagonal of a unit square is about 0.7071, rounded up in the factor: a
            // particle of size 2 gets a radius of 1.4144.
            for (const Particle& p : system->particles())
                reach.addSphere(p.position, p.size * kParticleReach);
        }
    }
    return reach.area();
}

void WorldPass::drawParticles(const Camera& camera, const Mat4& viewProjection) {
    PhysicsWorld* world = PhysicsWorld::find();
    if (!world) return;
    // The camera's own axes span the quads, so they face it from wherever it looks.
    const Vec3 right = camera.transform().right();
    const Vec3 up = camera.transform().up();
    SpriteBatch& batch = *gl_.batch;
    batch.begin(viewProjection);
    for (ParticleSystem* system : world->particleSystems()) {
        if (!system->isActiveAndEnabled()) continue;
        for (const Particle& p : system->particles()) {
            const Vec3 r = right * (p.size * 0.5f);
            const Vec3 u = up * (p.size * 0.5f);
            // A copy, so the fade does not touch the particle. With a life of 5 the fade starts at
            // 1 remaining, and at 0.5 the alpha is halved; a start lifetime of 0 skips the
            // division.
            Color c = p.color;
            // The last fifth of a life fades out, so particles do not blink away.
            if (p.startLifetime > 0.0f)
                c.a *= std::clamp(p.remainingLifetime / (0.2f * p.startLifetime), 0.0f, 1.0f);
            const BatchVertex quad[4] = {{p.position - r - u, {0.0f, 0.0f}, c},
                                         {p.position + r - u, {1.0f, 0.0f}, c},
                                         {p.position + r + u, {1.0f, 1.0f}, c},
                                         {p.position - r + u, {0.0f, 1.0f}, c}};
            batch.fan(gl_.disc, quad, 4);
            ++stats_.particles;
        }
    }
    batch.flush();
}

} // namespace platform
