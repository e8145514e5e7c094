#include "platform/desktop/WorldPass.h"

#include "platform/core/GameObject.h"
#include "platform/desktop/GlResources.h"
#include "platform/desktop/Shaders.h"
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

namespace platform {

struct WorldPass::Lighting {
    Vec3 ambient{0.4f};
    int count = 0;
    std::array<Vec4, shaders::kMaxLights> vectors{};
    std::array<Vec3, shaders::kMaxLights> colors{};
    std::array<float, shaders::kMaxLights> ranges{};
};

namespace {

// The frustum's six planes (normals pointing in) from a GL view-projection matrix.
std::array<Vec4, 6> frustumPlanes(const Mat4& m) {
    const Mat4 t = glm::transpose(m);
    std::array<Vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
    return planes;
}

bool sphereVisible(const std::array<Vec4, 6>& planes, const Vec3& centre, float radius) {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

const Material& fallbackMaterial() {
    static const Material material("Default", Color(0.9f, 0.9f, 0.9f, 1.0f));
    return material;
}

} // namespace

WorldPass::Lighting WorldPass::gatherLights() {
    Lighting lighting;
    if (const RenderSettings* settings = RenderSettings::active()) lighting.ambient = Vec3(settings->ambient);
    RenderRegistry* registry = RenderRegistry::find();
    if (!registry) return lighting;
    std::vector<Light*> lights = registry->lights();
    std::erase_if(lights, [](const Light* l) { return !l->isActiveAndEnabled(); });
    // Directional lights shape the look most; they get the slots first.
    std::stable_partition(lights.begin(), lights.end(),
                          [](const Light* l) { return l->type == Light::Type::Directional; });
    for (const Light* light : lights) {
        if (lighting.count == shaders::kMaxLights) break;
        const int i = lighting.count++;
        if (light->type == Light::Type::Directional)
            lighting.vectors[static_cast<std::size_t>(i)] = Vec4(light->direction(), 0.0f);
        else
            lighting.vectors[static_cast<std::size_t>(i)] = Vec4(light->transform().position(), 1.0f);
        lighting.colors[static_cast<std::size_t>(i)] = Vec3(light->color) * light->intensity;
        lighting.ranges[static_cast<std::size_t>(i)] = light->range;
    }
    return lighting;
}

void WorldPass::draw(int width, int height) {
    stats_ = Stats{};
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Lighting lighting = gatherLights();
    for (Camera* camera : Camera::allCameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        ++stats_.cameras;
        const Mat4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
        clear(*camera, width, height);
        gatherMeshes(*camera, viewProjection);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        drawMeshes(*camera, viewProjection, lighting, opaque_);

        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawMeshes(*camera, viewProjection, lighting, transparent_);
        glDisable(GL_CULL_FACE);
        drawSprites(*camera, viewProjection);
        drawParticles(*camera, viewProjection);
        glDepthMask(GL_TRUE);
    }
    glFrontFace(GL_CW);
    glDisable(GL_DEPTH_TEST);
}

void WorldPass::clear(const Camera& camera, int width, int height) {
    switch (camera.clearFlags) {
    case Camera::ClearFlags::Skybox: {
        const RenderSettings* settings = RenderSettings::active();
        const Material* sky = settings ? settings->sky.get() : nullptr;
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
        gl_.batch->begin(glm::ortho(0.0f, size.x, 0.0f, size.y));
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

void WorldPass::gatherMeshes(const Camera& camera, const Mat4& viewProjection) {
    opaque_.clear();
    transparent_.clear();
    RenderRegistry* registry = RenderRegistry::find();
    if (!registry) return;
    const std::array<Vec4, 6> planes = frustumPlanes(viewProjection);
    const Vec3 eye = camera.transform().position();
    for (MeshRenderer* renderer : registry->meshRenderers()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Mesh* mesh = renderer->mesh();
        if (!mesh || mesh->triangles().empty()) continue;
        const Mat4 model = renderer->transform().localToWorld();
        const Mesh::Bounds& b = mesh->bounds();
        const Vec3 centre = Vec3(model * Vec4(b.center(), 1.0f));
        const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                      glm::length(Vec3(model[2]))});
        if (!sphereVisible(planes, centre, glm::length(b.size()) * 0.5f * scale)) {
            ++stats_.culled;
            continue;
        }
        const Material* material = renderer->sharedMaterial().get();
        const bool seeThrough = material && material->color.a < 1.0f;
        (seeThrough ? transparent_ : opaque_).push_back({renderer, model, glm::length(centre - eye)});
    }
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void WorldPass::drawMeshes(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting,
                           const std::vector<Item>& items) {
    if (items.empty()) return;
    ShaderProgram& program = *gl_.meshProgram;
    program.use();
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.uniform("uAmbient"), 1, glm::value_ptr(lighting.ambient));
    const Vec3 eye = camera.transform().position();
    glUniform3fv(program.uniform("uCameraPosition"), 1, glm::value_ptr(eye));
    glUniform1i(program.uniform("uLightCount"), lighting.count);
    glUniform4fv(program.uniform("uLightVector"), shaders::kMaxLights, glm::value_ptr(lighting.vectors[0]));
    glUniform3fv(program.uniform("uLightColor"), shaders::kMaxLights, glm::value_ptr(lighting.colors[0]));
    glUniform1fv(program.uniform("uLightRange"), shaders::kMaxLights, lighting.ranges.data());
    glUniform1i(program.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    const GLint model = program.uniform("uModel");
    const GLint normalMatrix = program.uniform("uNormalMatrix");
    const GLint color = program.uniform("uColor");
    const GLint unlit = program.uniform("uUnlit");

    for (const Item& item : items) {
        const MeshCache::GpuMesh* gpu = gl_.meshes.get(*item.renderer->mesh());
        if (!gpu) continue;
        const Material* material = item.renderer->sharedMaterial().get();
        if (!material) material = &fallbackMaterial();
        const glm::mat3 linear(item.model);
        // A mirrored object turns its triangles over; keep its outside the front.
        glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
        const glm::mat3 normals = glm::transpose(glm::inverse(linear));
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
        glUniform4fv(color, 1, glm::value_ptr(material->color));
        glUniform1i(unlit, material->unlit ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, gl_.textures.get(material->texture));
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.meshes;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

void WorldPass::drawSprites(const Camera& camera, const Mat4& viewProjection) {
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
        if (!r->isActiveAndEnabled() || !r->sprite) continue;
        entries.push_back({r, glm::dot(r->transform().position() - eye, forward)});
    }
    if (entries.empty()) return;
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
        const Mat4 model = r.transform().localToWorld();
        const Vec2 lo = sprite.localMin();
        const Vec2 hi = sprite.localMax();
        Vec4 uv = sprite.uvRect();
        if (r.flipX) std::swap(uv.x, uv.z);
        if (r.flipY) std::swap(uv.y, uv.w);
        auto corner = [&](float x, float y, float u, float v) {
            return BatchVertex{Vec3(model * Vec4(x, y, 0.0f, 1.0f)), Vec2(u, v), r.color};
        };
        const BatchVertex quad[4] = {corner(lo.x, lo.y, uv.x, uv.y), corner(hi.x, lo.y, uv.z, uv.y),
                                     corner(hi.x, hi.y, uv.z, uv.w), corner(lo.x, hi.y, uv.x, uv.w)};
        batch.fan(gl_.textures.get(sprite.texture()), quad, 4);
        ++stats_.sprites;
    }
    batch.flush();
}

void WorldPass::drawParticles(const Camera& camera, const Mat4& viewProjection) {
    PhysicsWorld* world = PhysicsWorld::find();
    if (!world) return;
    const Vec3 right = camera.transform().right();
    const Vec3 up = camera.transform().up();
    SpriteBatch& batch = *gl_.batch;
    batch.begin(viewProjection);
    for (ParticleSystem* system : world->particleSystems()) {
        if (!system->isActiveAndEnabled()) continue;
        for (const Particle& p : system->particles()) {
            const Vec3 r = right * (p.size * 0.5f);
            const Vec3 u = up * (p.size * 0.5f);
            Color c = p.color;
            // The last fifth of a life fades out, so particles do not blink away.
            if (p.startLifetime > 0.0f) c.a *= std::clamp(p.remainingLifetime / (0.2f * p.startLifetime), 0.0f, 1.0f);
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
