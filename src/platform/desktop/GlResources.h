#pragma once
// Everything the render passes share on one GL context: the programs, the batch, and the
// caches of textures, meshes and text labels. Made and freed with the context current.

#include "platform/desktop/MeshCache.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/SpriteBatch.h"
#include "platform/desktop/TextRenderer.h"
#include "platform/desktop/TextureCache.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct GlResources {
    /// Compiles the shaders and sets up the caches; nullptr with the reason when a shader fails.
    [[nodiscard]] static std::unique_ptr<GlResources> create(std::string& error);

    GlResources() = default;
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    /// Meshes without a picture, and with one.
    std::unique_ptr<ShaderProgram> meshProgram;
    std::unique_ptr<ShaderProgram> texturedMeshProgram;
    /// Batched triangles with a picture, and plain ones (the white texture).
    std::unique_ptr<ShaderProgram> batchProgram;
    std::unique_ptr<ShaderProgram> plainBatchProgram;
    std::unique_ptr<SpriteBatch> batch;
    /// What lies over the world (widgets, ads): gathered before the frame is drawn (KeptFrame).
    std::unique_ptr<SpriteBatch> overlay;
    TextureCache textures;
    /// A white disc with a soft rim (particles, round buttons).
    GLuint disc = 0;
    MeshCache meshes;
    TextRenderer text;

    /// The textures made this frame, pictures and labels.
    [[nodiscard]] std::vector<GLuint> freshTextures() const {
        std::vector<GLuint> fresh = textures.made();
        fresh.insert(fresh.end(), text.made().begin(), text.made().end());
        return fresh;
    }
    /// Once a frame, after drawing: the caches let go of what is gone or idle.
    void endFrame() {
        textures.prune();
        meshes.endFrame();
        text.endFrame();
    }
};

} // namespace platform
