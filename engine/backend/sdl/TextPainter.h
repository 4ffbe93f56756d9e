// Text drawing with SDL_ttf: fonts by pixel size, line breaking, alignment and colour runs.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace Orlek::Engine {

/// Draws TextCommands; the default font comes from the content folder or the system's DejaVu.
class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer);
    /// Draws one text command mapped through `box` (design -> output pixels).
    void Draw(const TextCommand& text, const Letterbox& box);
    /// Lays out and renders what Draw would draw, drawing nothing, so that its first Draw only
    /// copies it.
    void Prepare(const TextCommand& text, const Letterbox& box);
    /// Counts the texts `text` shows as on screen this frame, though not drawn again (kept by a
    /// partial repaint), so that they stay; opens and renders nothing.
    void Keep(const TextCommand& text, const Letterbox& box);
    /// Whether Keep has anything to do this frame: a text was rendered in the last frame or
    /// this one, or the texts on screen are due to count as drawn (every half second).
    bool keepDue() const { return renderedIn_ + 1 >= frame_ || frame_ % 30 == 29; }
    /// Where Draw would put ink for `text`, in design pixels with a little room for glyphs
    /// that overhang their advance; false when that cannot be known (no font).
    bool Extent(const TextCommand& text, const Letterbox& box, DrawRect& extent);
    /// The default font file in use, or empty when none was found.
    const std::string& defaultFont();

    /// One piece of a laid-out line: text in one colour at an x offset (output pixels).
    struct Segment {
        std::string text;
        Color color;
        int x = 0;
        int width = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        int width = 0;
    };
    /// Lays the text out in lines for a font and a wrap width (<= 0: no wrapping).
    std::vector<Line> Layout(const TextCommand& text, TTF_Font* font, int wrapWidth);
    /// The font at a pixel size, or null (reported once) when the file cannot be used.
    TTF_Font* Font(const std::string& file, int pixelSize);
    /// Counts a frame: texts and font sizes not drawn for two seconds are dropped, and at once
    /// texts that were on screen in one frame only (the steps of a scaling animation) beyond
    /// a MiB of them.
    void BeginFrame();
    /// Number of font sizes held open.
    size_t openFonts() const { return fonts_.size(); }
    /// Pixel bytes of the rendered texts held.
    size_t renderedBytes() const;
    /// Texts rendered so far (for tests of the caching).
    int renders() const { return renders_; }

private:
    struct FontDeleter {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Glyphs {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int w = 0;
        int h = 0;
        uint64_t lastUse = 0;
        uint64_t firstFrame = 0;
        uint64_t lastFrame = 0;
    };

    /// Lines laid out and placed in the output as Draw draws them.
    struct Placement {
        std::vector<Line> lines;
        std::vector<float> lineX;  ///< left end of each line
        float top = 0.0f;          ///< top of the first line
        float lineSkip = 0.0f;
        float fontH = 0.0f;
    };
    Placement Place(const TextCommand& text, TTF_Font* font, const Letterbox& box);
    /// Draw, or with `copy` false Prepare.
    void Paint(const TextCommand& text, const Letterbox& box, bool copy);
    /// Calls `visit` with each non-empty segment and its line's left end and top.
    static void EachSegment(const Placement& placed,
                            const std::function<void(const Segment&, float, float)>& visit);
    Glyphs* Render(TTF_Font* font, const std::string& fontKey, int size, const std::string& text);
    void Evict();

    SDL_Renderer* renderer_;
    std::string defaultFont_;
    bool defaultSearched_ = false;
    struct OpenFont {
        std::unique_ptr<TTF_Font, FontDeleter> font;
        uint64_t lastUse = 0;
        uint64_t lastFrame = 0;
    };
    /// Laid-out lines by text, colours, font, size and wrap width (see Place).
    std::unordered_map<std::string, std::vector<Line>> layouts_;
    static constexpr size_t kMaxLayouts = 512;
    // Each open size keeps the font file open, so scaling animations must not pile them up.
    static constexpr size_t kMaxOpenFonts = 24;
    // Font file contents by path, shared by every open size of that file; declared before the
    // fonts so that it outlives them.
    std::map<std::string, std::shared_ptr<const std::string>> fontBytes_;
    std::map<std::pair<std::string, int>, OpenFont> fonts_;
    std::set<std::string> failedFonts_;
    std::map<std::tuple<std::string, int, std::string>, Glyphs> glyphs_;
    uint64_t clock_ = 0;
    uint64_t frame_ = 0;
    uint64_t renderedIn_ = 0;  ///< the last frame that rendered a text
    int renders_ = 0;
};

}  // namespace Orlek::Engine
