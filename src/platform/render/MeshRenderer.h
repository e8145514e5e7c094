#pragma once
// Draws the mesh of the object's MeshFilter with a material, lit by the scene's lights.

#include "platform/core/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace platform {

class Mesh;

class MeshRenderer : public Component {
public:
    explicit MeshRenderer(std::shared_ptr<Material> material = nullptr);
    /// Shares the original's material (even one the original owns), owning none of its own.
    MeshRenderer(const MeshRenderer& other);

    /// The material as set, possibly shared with other renderers; nullptr when none.
    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    /// Draws with `material` from now on, shared with whoever else holds it.
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// The same as setSharedMaterial: the usual way to swap a renderer's look.
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
    /// This renderer's own material: the first call after a set copies the shared one, so
    /// that changes made through it touch this renderer only. nullptr when there is none.
    [[nodiscard]] const std::shared_ptr<Material>& material();

    /// The mesh of the object's MeshFilter; nullptr when there is none.
    [[nodiscard]] const Mesh* mesh() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

} // namespace platform
