#include "platform/desktop/FatalMessageBox.h"

#include <SDL.h>

namespace platform {

namespace {

// The box breaks lines only where the text does: one long line would make it as wide as the screen.
std::string wrapped(const std::string& text, std::size_t width) {
    std::string out;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t wordLength = end - start;
        if (lineLength > 0 && lineLength + 1 + wordLength > width) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out.append(text, start, wordLength);
        lineLength += wordLength;
        start = end + 1;
    }
    return out;
}

} // namespace

void FatalMessageBox::show(const std::string& text) {
    constexpr std::size_t kLineWidth = 60;
    // Allowed before SDL_Init; the line on stderr has said it already when this fails.
    (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pawhouse", wrapped(text, kLineWidth).c_str(),
                                   nullptr);
}

} // namespace platform
