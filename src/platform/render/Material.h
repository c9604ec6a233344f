#pragma once
// How a surface looks: its main colour, an emission colour, whether it is the shiny golden
// finish, a procedural main texture with its offset and tiling, and named colour properties
// (the sky's "_Top" and "_Bottom"). Renderers share a material through a shared pointer; asking
// a renderer for its own material gives it a private copy first, so that scrolling one piece's
// texture leaves the others alone. Materials are plain data: the window's renderer reads them.

#include "platform/core/Math.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Textures are drawn from a pattern rather than an image file: enough to show a scroll.
enum class TexturePattern { None, Stripes, Checker, Dots };
// What the surface is made of, for the light: plain dough, brushed steel (the die plate), brass
// (the caps), or dough marbled with a second, paler colour (the blended pasta).
enum class SurfaceFinish { Plain, Metal, Brass, Marbled };

class Material {
public:
    Material() = default;
    explicit Material(std::string name, Color c = Color::White()) : color(c), name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // "_Color" is the main colour; any other name is a free colour property.
    void SetColor(std::string_view property, Color c);
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    Color color = Color::White();
    Color emission = {0, 0, 0, 1};
    bool golden = false;
    TexturePattern pattern = TexturePattern::None;
    SurfaceFinish finish = SurfaceFinish::Plain;
    Vector2 mainTextureOffset = {};
    Vector2 mainTextureScale = {1, 1};

private:
    std::string name_;
    std::vector<std::pair<std::string, Color>> colors_;
};

} // namespace engine
