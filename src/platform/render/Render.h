#pragma once
// Render data, the front door: everything a scene sets up to be seen. No drawing happens
// here; the desktop renderer walks RenderRegistry and draws what it finds.

#include "platform/render/Camera.h"         // views, screen ↔ world, view and projection matrices
#include "platform/render/Light.h"          // directional and point lights
#include "platform/render/Material.h"       // colour, texture, unlit, sky gradient
#include "platform/render/Mesh.h"           // mutable triangle meshes and the built-in shapes
#include "platform/render/MeshBuilder.h"    // fresh built-in shapes with chosen sizes
#include "platform/render/MeshFilter.h"     // the mesh of an object
#include "platform/render/MeshRenderer.h"   // draws the object's mesh with a material
#include "platform/render/RenderRegistry.h" // the enabled renderers, cameras and lights
#include "platform/render/RenderSettings.h" // each scene's sky and ambient light
#include "platform/render/Sprite.h"         // pictures or parts of them as flat quads
#include "platform/render/SpriteRenderer.h" // draws a sprite in the world
#include "platform/render/Texture.h"        // RGBA8 pictures in memory
