#pragma once
// The materials of the pet's forms and the two skies. The coat and head materials are white
// and let the models' vertex colours show; the demon ones tint those colours red. The coat
// material also carries the open resting eyes: its texture is an atlas whose left half is an
// eye picture (the resting eyes map onto it) and whose right half is plain white (every body
// piece samples there). The closed-eye material has the same layout with closed lids.

#include "platform/render/Material.h"
#include "scenes/dog/DogLook.h"

#include <memory>

class FormLooks {
public:
    std::shared_ptr<platform::Material> normalMaterial;
    std::shared_ptr<platform::Material> demonMaterial;
    std::shared_ptr<platform::Material> normalHeadMaterial;
    std::shared_ptr<platform::Material> demonHeadMaterial;
    /// The closed look of the resting eyes.
    std::shared_ptr<platform::Material> sleepEye;
    std::shared_ptr<platform::Material> normalSkybox;
    std::shared_ptr<platform::Material> demonSkybox;
    /// Pieces that keep their colours in every form (eyes, belly patches, props).
    std::shared_ptr<platform::Material> detail;

    /// The looks of one skin; the skies are shared by both skins.
    [[nodiscard]] static FormLooks make(const DogLook& look, std::shared_ptr<platform::Material> normalSky,
                                        std::shared_ptr<platform::Material> demonSky);
    /// A day sky seen through the windows.
    [[nodiscard]] static std::shared_ptr<platform::Material> daySky();
    /// The smouldering sky of the demon forms.
    [[nodiscard]] static std::shared_ptr<platform::Material> hellSky();

    /// Texture coordinate of a point of a resting eye, from its offset in the eye's plane as a
    /// fraction of the eye's radius (-1..1 each way).
    [[nodiscard]] static platform::Vec2 eyeUv(platform::Vec2 offset);
};
