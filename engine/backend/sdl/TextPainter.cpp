// Text layout and drawing. Runs are drawn white and tinted, so one texture serves every colour.
#include "engine/backend/sdl/TextPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/platform/Application.h"
#include "engine/ui/RichText.h"
#include "files/BoundedFile.h"

namespace Orlek::Engine {

namespace {

// Render calls Evict after each new texture, which brings the count back to this limit.
constexpr size_t kMaxGlyphTextures = 512;

// Words keep their trailing spaces so that widths add up to the line's width.
struct Word {
    std::string text;
    Color color;
    bool lineBreak = false;
};

// Cuts the text after every space and at line breaks: "a  b\nc" gives "a ", " ", "b", a break and
// "c". Joining the words of a line gives back its exact text, which Layout relies on.
std::vector<Word> SplitWords(const TextCommand& cmd) {
    std::vector<TextRun> runs =
        cmd.richText ? ParseRichText(cmd.text) : std::vector<TextRun>{{cmd.text, std::nullopt}};
    std::vector<Word> words;
    for (const TextRun& run : runs) {
        // A run with its own colour is multiplied by the tint but takes only the alpha of
        // cmd.color, so it fades along with the rest of the text. A run without one uses cmd.color
        // as it stands.
        const Color color = run.color ? Color{run.color->r * cmd.tint.r, run.color->g * cmd.tint.g,
                                              run.color->b * cmd.tint.b, run.color->a * cmd.color.a}
                                      : cmd.color;
        std::string current;
        for (const char c : run.text) {
            if (c == '\n') {
                if (!current.empty()) {
                    words.push_back({current, color, false});
                    current.clear();
                }
                words.push_back({"", color, true});
            } else if (c == ' ') {
                current += c;
                words.push_back({current, color, false});
                // Carriage returns are dropped, so "\r\n" makes one line break.
                current.clear();
            } else if (c != '\r') {
                current += c;
            }
        }
        if (!current.empty()) {
            words.push_back({current, color, false});
        }
    }
    return words;
}

int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

// Searches once and remembers the result, even a failed one, so the message appears a single time.
// The result is empty when no candidate exists, and Font then returns null.
const std::string& TextPainter::defaultFont() {
    if (!defaultSearched_) {
        defaultSearched_ = true;
        const std::string candidates[] = {
            Application::ContentPath("fonts/DejaVuSans.ttf"),
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/TTF/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        };
        for (const std::string& c : candidates) {
            // The error_code overload keeps an unreadable folder from throwing; such a candidate
            // just counts as absent.
            std::error_code ec;
            if (std::filesystem::is_regular_file(c, ec)) {
                defaultFont_ = c;
                break;
            }
        }
        if (defaultFont_.empty()) {
            std::fprintf(stderr,
                         "font file 'fonts/DejaVuSans.ttf': not found in the content folder nor "
                         "in /usr/share/fonts (install fonts-dejavu-core); text will not show\n");
        }
    }
    return defaultFont_;
}

// Returns the font open at this pixel size, opening it if needed, or null on failure. fonts_ owns
// the result, so the pointer lasts only until that entry is evicted here or swept in BeginFrame.
TTF_Font* TextPainter::Font(const std::string& file, int pixelSize) {
    const std::string path = file.empty() ? defaultFont() : Application::ContentPath(file);
    // A failure is remembered by path, not by size, so a bad file is neither retried nor reported
    // again each frame.
    if (path.empty() || failedFonts_.count(path) != 0) {
        return nullptr;
    }
    const auto key = std::make_pair(path, pixelSize);
    // The clock ticks on every font or glyph request and orders entries for eviction. The frame
    // number, kept beside it, measures idle time.
    ++clock_;
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.lastUse = clock_;
        it->second.lastFrame = frame_;
        return it->second.font.get();
    }
    // SDL_ttf reads the font lazily from its source, so the bytes stay as long as the file is
    // in use; they are read once, through the bounded reader.
    auto& bytes = fontBytes_[path];
    if (!bytes) {
        try {
            bytes = std::make_shared<const std::string>(
                Files::ReadBoundedFile(path, Files::kMaxFontBytes));
        } catch (const Files::FileReadError& error) {
            std::fprintf(stderr, "font file %s\n", error.what());
            // The lookup above has already inserted an empty entry, which must not remain.
            fontBytes_.erase(path);
            failedFonts_.insert(path);
            return nullptr;
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 hands the RWops to SDL_ttf, which closes it with the font or when opening fails. The
    // memory behind it still belongs to fontBytes_.
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        std::fprintf(stderr, "font file '%s': cannot be opened: %s\n",
                     Files::PrintableText(path).c_str(), TTF_GetError());
        failedFonts_.insert(path);
        return nullptr;
    }
    // Making room before the new entry goes in means the font about to be returned can't be the
    // one evicted.
    if (fonts_.size() >= kMaxOpenFonts) {
        auto oldest = fonts_.begin();
        for (auto f = fonts_.begin(); f != fonts_.end(); ++f) {
            if (f->second.lastUse < oldest->second.lastUse) {
                oldest = f;
            }
        }
        fonts_.erase(oldest);
    }
    OpenFont& entry = fonts_[key];
    entry.font.reset(font);
    entry.lastUse = clock_;
    entry.lastFrame = frame_;
    return font;
}

// Breaks lines greedily: a word goes on the current line if its visible part fits, otherwise on a
// new one. Words of the same colour that meet on a line are merged into one segment, so a
// single-colour line needs just one texture.
std::vector<TextPainter::Line> TextPainter::Layout(const TextCommand& cmd, TTF_Font* font,
                                                   int wrapWidth) {
    // There is at least one line from the start, so lines.back() is valid and Place can subtract
    // one from the count.
    std::vector<Line> lines(1);
    auto place = [&](const Word& word, int width) {
        Line& line = lines.back();
        if (!line.segments.empty() && line.segments.back().color == word.color) {
            Segment& seg = line.segments.back();
            seg.text += word.text;
            // Measuring the joined text keeps kerning across the join.
            seg.width = TextWidth(font, seg.text);
        } else {
            line.segments.push_back({word.text, word.color, line.width, width});
        }
        // The width is taken from the last segment's end, not summed from words, because kerning
        // can make joined text narrower or wider than its parts.
        const Segment& last = line.segments.back();
        line.width = last.x + last.width;
    };
    for (const Word& word : SplitWords(cmd)) {
        if (word.lineBreak) {
            lines.emplace_back();
            continue;
        }
        const int width = TextWidth(font, word.text);
        std::string trimmed = word.text;
        while (!trimmed.empty() && trimmed.back() == ' ') {
            trimmed.pop_back();
        }
        // Only the visible part has to fit. With a wrap width of 100 and 60 already used, "cat "
        // measuring 45 with its space and 40 without still stays on the line.
        const int visible = TextWidth(font, trimmed);
        // A word wider than the whole box is still placed on an empty line and runs over the edge;
        // breaking before it would only add a blank line.
        if (wrapWidth > 0 && !lines.back().segments.empty() &&
            lines.back().width + visible > wrapWidth) {
            lines.emplace_back();
        }
        place(word, width);
    }
    // Trailing spaces do not count for alignment.
    for (Line& line : lines) {
        if (!line.segments.empty()) {
            Segment& seg = line.segments.back();
            std::string trimmed = seg.text;
            while (!trimmed.empty() && trimmed.back() == ' ') {
                trimmed.pop_back();
            }
            if (trimmed.size() != seg.text.size()) {
                // A segment of nothing but spaces becomes empty here, and EachSegment skips it.
                seg.text = trimmed;
                seg.width = TextWidth(font, trimmed);
                line.width = seg.x + seg.width;
            }
        }
    }
    return lines;
}

// Returns the cached white texture of this text, or renders it and stores it. Null means that
// rendering or the upload failed; nothing is cached then, so the next call tries again. The
// pointer lasts until the entry is evicted.
TextPainter::Glyphs* TextPainter::Render(TTF_Font* font, const std::string& fontKey, int size,
                                         const std::string& text) {
    const auto key = std::make_tuple(fontKey, size, text);
    ++clock_;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) {
        it->second.lastUse = clock_;
        it->second.lastFrame = frame_;
        return &it->second;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Glyphs& glyphs = glyphs_[key];
    glyphs.texture.reset(texture);
    glyphs.w = w;
    glyphs.h = h;
    glyphs.lastUse = clock_;
    // Cache hits move lastFrame but not firstFrame, so the two stay equal only for a text seen in
    // a single frame. BeginFrame uses this to find the passing sizes of a growing popup.
    glyphs.firstFrame = frame_;
    renderedIn_ = frame_;
    ++renders_;
    glyphs.lastFrame = frame_;
    // The new entry has the highest lastUse, so Evict removes an older one and the lookup below
    // finds it still there.
    Evict();
    return &glyphs_[key];
}

// Estimates texture memory at four bytes a pixel, the same measure BeginFrame uses for its room.
size_t TextPainter::renderedBytes() const {
    size_t bytes = 0;
    for (const auto& [key, glyphs] : glyphs_) {
        bytes += static_cast<size_t>(glyphs.w) * static_cast<size_t>(glyphs.h) * 4u;
    }
    return bytes;
}

// Advances the frame number and trims the caches. It must run before the frame's texts are drawn,
// since their entries are stamped with the new number.
void TextPainter::BeginFrame() {
    ++frame_;
    // A popup growing in draws each text at a new size every frame, a whole screen's worth
    // of pixels over its opening: beyond a little room, the texts shown in one frame only and
    // not since go, the longest unused first. A pulsing caption's few sizes fit in the room.
    // A text becomes one of them two frames after it was rendered; until something is rendered
    // again their bytes only shrink, so there is nothing to look for.
    constexpr size_t kStepBytes = 1u << 20;
    std::vector<std::pair<uint64_t, decltype(glyphs_)::iterator>> steps;
    size_t stepBytes = 0;
    // A text rendered and last shown in frame 10 is still spared in frame 11, as 10 + 1 < 11 is
    // false, and qualifies in frame 12. That is also the last frame in which this test lets the
    // search run.
    const bool lookForSteps = frame_ <= renderedIn_ + 2;
    for (auto it = glyphs_.begin(); lookForSteps && it != glyphs_.end(); ++it) {
        const Glyphs& g = it->second;
        if (g.firstFrame == g.lastFrame && g.lastFrame + 1 < frame_) {
            steps.emplace_back(g.lastUse, it);
            stepBytes += static_cast<size_t>(g.w) * static_cast<size_t>(g.h) * 4u;
        }
    }
    // Within the room nothing is dropped. Beyond it, only enough goes to get back under, so the
    // most recent sizes survive in case they return.
    if (stepBytes > kStepBytes) {
        std::sort(steps.begin(), steps.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [lastUse, it] : steps) {
            if (stepBytes <= kStepBytes) {
                break;
            }
            stepBytes -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h) * 4u;
            // Erasing one map entry leaves the iterators to the others valid, so the rest of
            // `steps` can still be used.
            glyphs_.erase(it);
        }
    }
    // The sweep runs every 30th frame, so an unused entry goes between 121 and 150 frames after
    // its last use: one last used in frame 29 goes at 150, one from frame 30 at 180.
    if (frame_ % 30 != 0) {
        return;
    }
    // Texts and sizes the scene stopped drawing (a popup closed, a scaling caption) go; two
    // seconds, since a text kept on screen by partial repaints is not drawn again meanwhile.
    constexpr uint64_t kIdleFrames = 120;
    std::erase_if(glyphs_,
                  [&](const auto& e) { return e.second.lastFrame + kIdleFrames < frame_; });
    // The file's bytes stay in fontBytes_, so opening the font again later needs no disk read.
    std::erase_if(fonts_, [&](const auto& e) { return e.second.lastFrame + kIdleFrames < frame_; });
}

// Drops the longest unused textures until the limit holds. The full scan for each is acceptable
// because Render adds one texture at a time.
void TextPainter::Evict() {
    while (glyphs_.size() > kMaxGlyphTextures) {
        auto oldest = glyphs_.begin();
        for (auto it = glyphs_.begin(); it != glyphs_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) {
                oldest = it;
            }
        }
        glyphs_.erase(oldest);
    }
}

void TextPainter::Draw(const TextCommand& cmd, const Letterbox& box) {
    Paint(cmd, box, true);
}

// Renders the textures a later Draw will need without putting anything on screen, which moves that
// cost out of the frame that shows the text.
void TextPainter::Prepare(const TextCommand& cmd, const Letterbox& box) {
    Paint(cmd, box, false);
}

// Shared by Draw and Prepare, so both ask for exactly the same segments and sizes. With `copy`
// false it stops once each texture exists.
void TextPainter::Paint(const TextCommand& cmd, const Letterbox& box, bool copy) {
    if (cmd.text.empty() || cmd.color.a <= 0.0f) {
        return;
    }
    // Glyphs are rasterised at the output size, not scaled afterwards: font size 18 at scale 1.5
    // opens the font at 27 pixels.
    const int size = static_cast<int>(std::lround(cmd.fontSize * box.scale));
    if (size < 1) {
        return;
    }
    TTF_Font* font = Font(cmd.font, size);
    if (font == nullptr) {
        return;
    }
    // Glyphs are keyed by the font name as the command gives it, while fonts_ is keyed by the
    // resolved path. Keep has to build both keys the same way or it would miss the entries.
    const std::string fontKey = cmd.font.empty() ? defaultFont() : cmd.font;
    EachSegment(Place(cmd, font, box), [&](const Segment& seg, float x, float y) {
        Glyphs* glyphs = Render(font, fontKey, size, seg.text);
        if (glyphs == nullptr || !copy) {
            return;
        }
        // The texture is shared by every text with the same letters, so colour and alpha must be
        // set before each copy; the last user may have left others.
        SDL_SetTextureColorMod(glyphs->texture.get(), Color::ToByte(seg.color.r),
                               Color::ToByte(seg.color.g), Color::ToByte(seg.color.b));
        SDL_SetTextureAlphaMod(glyphs->texture.get(), Color::ToByte(seg.color.a));
        // Whole-pixel positions at the texture's own size keep the letters sharp, with no
        // filtering between pixels.
        const SDL_FRect dst{std::round(x + static_cast<float>(seg.x)), std::round(y),
                            static_cast<float>(glyphs->w), static_cast<float>(glyphs->h)};
        SDL_RenderCopyF(renderer_, glyphs->texture.get(), nullptr, &dst);
    });
}

// Marks the font and textures of a text that remains on screen without being redrawn, so the idle
// sweep spares them. It opens and renders nothing: entries that are missing stay missing.
void TextPainter::Keep(const TextCommand& cmd, const Letterbox& box) {
    if (cmd.text.empty() || cmd.color.a <= 0.0f) {
        return;
    }
    const int size = static_cast<int>(std::lround(cmd.fontSize * box.scale));
    const std::string path = cmd.font.empty() ? defaultFont() : Application::ContentPath(cmd.font);
    const auto font = fonts_.find(std::make_pair(path, size));
    if (size < 1 || font == fonts_.end()) {
        return;
    }
    // Only lastFrame moves. lastUse is left alone, so eviction at the size limits still goes by
    // real drawing.
    font->second.lastFrame = frame_;
    const std::string fontKey = cmd.font.empty() ? defaultFont() : cmd.font;
    EachSegment(Place(cmd, font->second.font.get(), box), [&](const Segment& seg, float, float) {
        if (const auto it = glyphs_.find(std::make_tuple(fontKey, size, seg.text));
            it != glyphs_.end()) {
            // This also makes lastFrame differ from firstFrame, so a kept text no longer counts as
            // a passing size in BeginFrame.
            it->second.lastFrame = frame_;
        }
    });
}

// Gives each non-empty segment with its line's left edge and top in output pixels; the visitor
// adds seg.x itself. Paint, Keep and Extent all walk the text through here, so they agree on what
// is drawn and where.
void TextPainter::EachSegment(const Placement& placed,
                              const std::function<void(const Segment&, float, float)>& visit) {
    float y = placed.top;
    for (size_t i = 0; i < placed.lines.size(); ++i) {
        for (const Segment& seg : placed.lines[i].segments) {
            if (!seg.text.empty()) {
                visit(seg, placed.lineX[i], y);
            }
        }
        // Blank lines move down as well, so consecutive line breaks leave a visible gap.
        y += placed.lineSkip;
    }
}

// Finds the lines and where they go, in output pixels. Only the line breaking is cached; position
// and alignment are worked out each time, so a moving text reuses its layout.
TextPainter::Placement TextPainter::Place(const TextCommand& cmd, TTF_Font* font,
                                          const Letterbox& box) {
    Placement placed;
    float x0 = 0.0f;
    float y0 = 0.0f;
    box.ToOutput(cmd.box.x, cmd.box.y, x0, y0);
    const float boxW = cmd.box.w * box.scale;
    const float boxH = cmd.box.h * box.scale;
    // Rounding up keeps a fractional box from wrapping a word that just fits. Zero tells Layout
    // not to wrap.
    const int wrapWidth = cmd.wrap ? static_cast<int>(std::ceil(boxW)) : 0;
    // Shaping every line again each frame a text is drawn costs more than drawing it; the lines
    // depend only on the words, colours, font, size and wrap width.
    std::string key = cmd.text;
    // The separator keeps text and font name apart: without it "ab" with font "c" and "a" with
    // font "bc" would start the same key.
    key += '\0';
    key += cmd.font;
    const std::array<float, 8> colours{cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a,
                                       cmd.tint.r,  cmd.tint.g,  cmd.tint.b,  cmd.tint.a};
    const std::array<int, 3> numbers{TTF_FontHeight(font), wrapWidth, cmd.richText ? 1 : 0};
    // The values go in as raw bytes of fixed length, so any change of colour gives a different
    // key. A fading text is therefore laid out again at each alpha, because the segments carry
    // their colour.
    key.append(reinterpret_cast<const char*>(colours.data()), sizeof(colours));
    key.append(reinterpret_cast<const char*>(numbers.data()), sizeof(numbers));
    key += std::to_string(static_cast<int>(std::lround(cmd.fontSize * box.scale)));
    if (const auto found = layouts_.find(key); found != layouts_.end()) {
        placed.lines = found->second;
    } else {
        placed.lines = Layout(cmd, font, wrapWidth);
        if (layouts_.size() >= kMaxLayouts) {
            // The whole cache is emptied at the limit; layouts are cheap to rebuild and no record
            // of their use is kept.
            layouts_.clear();
        }
        layouts_.emplace(std::move(key), placed.lines);
    }
    placed.lineSkip = static_cast<float>(TTF_FontLineSkip(font)) * cmd.lineSpacing;
    placed.fontH = static_cast<float>(TTF_FontHeight(font));
    // The last line counts with its glyph height, not the full skip. Three lines with skip 20 and
    // height 18 make 2 * 20 + 18 = 58, so in a box 100 high, Middle starts 21 below the top.
    const float blockH =
        placed.lineSkip * static_cast<float>(placed.lines.size() - 1) + placed.fontH;
    placed.top = y0;
    if (cmd.alignY == TextAlignY::Middle) {
        placed.top = y0 + (boxH - blockH) * 0.5f;
    } else if (cmd.alignY == TextAlignY::Bottom) {
        placed.top = y0 + boxH - blockH;
    }
    // Each line is aligned by its own width. One wider than the box gets a negative offset when
    // centred and sticks out equally on both sides.
    for (const Line& line : placed.lines) {
        float x = x0;
        if (cmd.alignX == TextAlignX::Center) {
            x = x0 + (boxW - static_cast<float>(line.width)) * 0.5f;
        } else if (cmd.alignX == TextAlignX::Right) {
            x = x0 + boxW - static_cast<float>(line.width);
        }
        placed.lineX.push_back(x);
    }
    return placed;
}

}  // namespace Orlek::Engine

namespace Orlek::Engine {

// Computes the rectangle a text may touch, in design units. False means it can't be known, because
// the font is unavailable or the scale isn't positive. A text that draws nothing gives a
// zero-sized rectangle and true.
bool TextPainter::Extent(const TextCommand& cmd, const Letterbox& box, DrawRect& extent) {
    const int size = static_cast<int>(std::lround(cmd.fontSize * box.scale));
    if (cmd.text.empty() || cmd.color.a <= 0.0f || size < 1) {
        extent = {cmd.box.x, cmd.box.y, 0.0f, 0.0f};
        return true;
    }
    TTF_Font* font = Font(cmd.font, size);
    if (font == nullptr || box.scale <= 0.0f) {
        return false;
    }
    // The same layout and placement as Draw, in output pixels.
    const Placement placed = Place(cmd, font, box);
    const float fontH = placed.fontH;
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool any = false;
    EachSegment(placed, [&](const Segment& seg, float x, float y) {
        const float sx = x + static_cast<float>(seg.x);
        const float sw = static_cast<float>(seg.width);
        // The first segment sets the bounds outright; merging it with the initial zeros would
        // stretch the rectangle to the output's origin.
        left = any ? std::min(left, sx) : sx;
        right = any ? std::max(right, sx + sw) : sx + sw;
        top = any ? std::min(top, y) : y;
        bottom = any ? std::max(bottom, y + fontH) : y + fontH;
        any = true;
    });
    // Text made only of spaces or line breaks has no segment left after trimming.
    if (!any) {
        extent = {cmd.box.x, cmd.box.y, 0.0f, 0.0f};
        return true;
    }
    // Glyphs may overhang their advance (italics, a wide last letter): half a font size
    // across, a quarter down and up.
    const float roomX = static_cast<float>(size) * 0.5f + 2.0f;
    // At size 20 the margins are 12 across and 7 up and down; the 2 extra pixels also cover the
    // rounding of positions in Paint.
    const float roomY = static_cast<float>(size) * 0.25f + 2.0f;
    left -= roomX;
    right += roomX;
    top -= roomY;
    bottom += roomY;
    // Goes back from output pixels to design units: with offset 40 and scale 2, a left edge at 100
    // becomes 30. Width and height are only divided, since the offset cancels out.
    extent = {(left - box.offsetX) / box.scale, (top - box.offsetY) / box.scale,
              (right - left) / box.scale, (bottom - top) / box.scale};
    return true;
}

}  // namespace Orlek::Engine
