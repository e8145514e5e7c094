#pragma once
// Text through SDL2_ttf with DejaVu Sans: each distinct label (string, pixel size, weight,
// wrap width, alignment) is rendered once into a white GL texture that draws tinted, and is
// let go after a few seconds unused. Without the font files, text is skipped (one stderr line).

#include "platform/desktop/GlApi.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace platform {

class TextRenderer {
public:
    /// Horizontal placement of the lines of a label.
    enum class Align { Left, Center, Right };

    /// A label ready to draw: its texture (rows top first) and size in pixels.
    struct Label {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    /// The regular and bold font files of fonts-dejavu-core.
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// Starts SDL2_ttf and checks that the fonts exist.
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// False when the font is missing: every label is then skipped.
    [[nodiscard]] bool available() const { return available_; }
    /// The label for `text` at a glyph height of `pixelSize`, broken at spaces to fit `wrapWidth`
    /// pixels (0: only at '\n'); nullptr for empty text, a missing font or a failed render.
    [[nodiscard]] const Label* label(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                     Align align);
    /// Once a frame: deletes labels not drawn for a while.
    void endFrame();
    /// The label textures made since the last endFrame().
    [[nodiscard]] const std::vector<GLuint>& made() const { return made_; }
    /// Labels held.
    [[nodiscard]] std::size_t size() const { return labels_.size(); }

private:
    using Key = std::tuple<std::string, int, bool, int, Align>;
    TTF_Font* font(int pixelSize, bool bold);

    bool available_ = false;
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Label> labels_;
    std::uint64_t frame_ = 0;
    std::vector<GLuint> made_;
    bool warnedRender_ = false;
};

} // namespace platform
