/*
 * Ties a component's enabled state to its entry in RenderRegistry and copies a shared material
 * only when material() asks for one to edit. The mesh is looked up through the MeshFilter on each
 * call, so a swapped filter mesh shows at once.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material) : material_(std::move(material)) {}

// ownsMaterial_ is left at false, so material() on the copy clones before any edit.
MeshRenderer::MeshRenderer(const MeshRenderer& other) : Component(other), material_(other.material_) {}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
    if (material_ && !ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return material_;
}

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

void MeshRenderer::OnEnable() {
    if (Engine::exists()) RenderRegistry::of(Engine::current()).add(*this);
}

void MeshRenderer::OnDisable() {
    // Uses find(), not of(), so disabling never creates a registry.
    if (RenderRegistry* registry = RenderRegistry::find()) registry->remove(*this);
}

} // namespace platform
