#pragma once
// Holds the mesh that the MeshRenderer on the same object draws.

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace platform {

class MeshFilter : public Component {
public:
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh = nullptr) : mesh(std::move(mesh)) {}

    /// The drawn mesh; copies of this component share it. A mutable mesh stays editable
    /// through the std::shared_ptr<Mesh> its owner keeps.
    std::shared_ptr<const Mesh> mesh;
};

} // namespace platform
