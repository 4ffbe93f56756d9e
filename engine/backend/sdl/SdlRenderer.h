// Drawing a DrawList with an SDL_Renderer; shared by the window and the headless surface.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/HeapTrim.h"
#include "engine/backend/sdl/LinearStretch.h"
#include "engine/backend/sdl/StaticPicture.h"
#include "engine/backend/sdl/TextPainter.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/IRenderer.h"

namespace Orlek::Engine {

/// IRenderer over an SDL_Renderer that someone else owns (window or surface).
class SdlRenderer : public IRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, float designW, float designH);

    /// The output's pixel size changed (window resize, HiDPI).
    void SetOutputSize(int pixelW, int pixelH);
    /// Draws a frame without presenting it; with `clip` (output pixels) only that part, where
    /// commands not marked in `changed` keep the pictures they were last drawn with.
    void Draw(const DrawList& frame, const SDL_Rect* clip = nullptr,
              const std::vector<bool>* changed = nullptr);
    /// Draws the frame, repainting only what changed since the last one when the output keeps
    /// its pixels between frames (software renderer), then presents it.
    void Render(const DrawList& frame) override;
    /// Whether the output keeps its pixels after a present, so that Render may repaint only
    /// the changed part (true for SDL's software renderer, false for OpenGL).
    void SetPartialRedraw(bool enabled) { partialRedraw_ = enabled; }
    /// The next Render repaints everything (the window was uncovered, say).
    void Invalidate() { fullFrames_ = std::max(fullFrames_, 1); }
    /// Once the picture holds still: draws again, each at its own size, the pictures of the last
    /// frame drawn from a raster of another size while their size moved (the rest stays).
    void Sharpen();
    /// Whether commands flagged still are composed once into a texture and reused while they
    /// hold (on by default; off draws every layer each frame).
    void SetStaticComposition(bool enabled) { composeStatic_ = enabled; }
    /// Whether pictures are rasterised on a worker thread: a picture whose raster is not
    /// ready is drawn from the nearest ready size of the same file (or left out) and drawn
    /// again once its raster arrives; the sprites in RasterPreparation are rasterised ahead.
    /// Off by default (every raster is made when drawn); screenshots wait for the worker.
    void SetBackgroundRasterising(bool enabled);
    /// True when the last frame drew a stand-in for a raster that is still being made, so
    /// the same picture must be drawn again.
    bool upgradesPending() const { return standIns_ + popupStandIns_ + popupSteps_ > 0; }
    /// The output's pixel format, which the composed picture copies (RGB888 by default).
    /// Software renderer, on by default: mirrored pictures drawn unscaled come from mirrored
    /// copies of their rasters, and opaque ones drawn unscaled and unmodulated are copied
    /// unblended. Off, SDL flips and blends them as they are drawn (tests compare both).
    void SetPlainCopies(bool enabled) { plainCopies_ = enabled; }
    void SetOutputFormat(Uint32 format) { outputFormat_ = format; }
    /// The surface the software renderer draws to when it is not drawing into a texture, so
    /// that see-through fills are blended there directly (the same pixels as SDL's fill, a few
    /// times faster); unset, or a surface of another format, uses SDL's fill.
    void SetDirectSurface(std::function<SDL_Surface*()> surface) {
        directSurface_ = std::move(surface);
    }
    /// Shows only the given parts of the output instead of the whole frame (a software
    /// window updates just those rectangles of its surface, which spares the X server);
    /// unset, every frame is presented whole.
    void SetPartPresenter(std::function<void(const std::vector<SDL_Rect>&)> present) {
        presentParts_ = std::move(present);
    }
    /// Times the still picture was composed (for tests: it holds while nothing still changes).
    int staticCompositions() const { return static_.compositions(); }
    /// Output pixels painted by the last Render (for tests: 0 when nothing changed).
    long long lastPaintedPixels() const { return lastPainted_; }
    /// Whether the copy of the picture beneath a fade is held (for tests: made under a cover,
    /// let go once a frame shows neither cover nor fade).
    bool keepsVeilCopy() const { return beneathVeil_ != nullptr; }
    /// Frames with neither fade nor cover that copy is held for after one (five seconds at 60
    /// a second: the next scene's cover may follow a start scene).
    static constexpr int kIdleVeilFrames = 300;
    /// Whole copies of the picture (a fade's, a popup layer's) made in fresh memory, and the
    /// still picture's textures made (for tests: one made ahead serves the next).
    int copiesMade() const { return copiesMade_; }
    int stillTargetsMade() const { return static_.targetsMade(); }

    /// Where a command may put ink, in design pixels (generous for text).
    static DrawRect Bounds(const DrawCommand& command, float designW);
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    Letterbox letterbox() const override { return box_; }

    int outputWidth() const { return outputW_; }
    int outputHeight() const { return outputH_; }
    TextureCache& textures() { return textures_; }
    TextPainter& text() { return text_; }
    SDL_Renderer* sdl() const { return renderer_; }

    /// Rasterisation scale while a sprite's drawn size keeps changing: steps of a quarter
    /// octave around its native size, so tweens that scale re-rasterise only a few times.
    static float RasterScale(float drawScale);
    /// The texture a quad is drawn from: rasterised at exactly the drawn size once that size
    /// has held for a few frames (a 1:1 copy is the cheapest), else at a quarter-octave step.
    SDL_Texture* TextureFor(const QuadCommand& quad);

private:
    struct RasterSize {
        int w = 0;
        int h = 0;
    };
    RasterSize SizeFor(const QuadCommand& quad);
    /// The raster size of the whole picture of `quad` on the output.
    RasterSize ExactSize(const QuadCommand& quad) const;
    /// How many commands from the start of `frame` lie under an opaque fill that covers the
    /// whole design area on the output (0 when none does).
    size_t CoveredCommands(const DrawList& frame) const;
    /// How many commands from the start of `frame` lie under, and include, its topmost
    /// see-through fill over the whole design area (a popup's dimming); 0 when it has none.
    size_t DimmedCommands(const DrawList& frame) const;
    /// Render of the commands that can show.
    void RenderVisible(const DrawList& frame);
    /// Render of a frame whose popup (what is above its dimming) keeps changing, as it does
    /// while it grows in: what it dims is kept in a copy, repainted only where it changes, and
    /// each frame the popup's place is taken back from the copy and the popup drawn whole over
    /// it. False when the frame is not one (then the popup layer is left).
    bool RenderPopupLayer(const DrawList& frame);
    /// Leaves the popup layer: last_ and what it was drawn with describe the whole picture on
    /// the output again.
    void LeavePopupLayer();
    /// The size the popup's picture `i` is due at when it was drawn from a raster of another
    /// size whose own can be made (else 0 x 0).
    RasterSize PopupWants(size_t i) const;
    /// Whether every raster the popup's pictures wait for is in, asking for those that are not
    /// (false when none waits).
    bool PopupRastersReady();
    /// The popup stays as drawn: its rasters and texts are kept, its pictures seen.
    void KeepPopup();
    /// Keeps the files drawn above a popup's dimming; those the frame no longer draws at all
    /// (a popup that went) have their large rasters dropped at once (its panel).
    void ForgetPopupRasters(const DrawList& frame);
    /// Presents what RenderPopupLayer painted.
    void PresentPopupParts(const std::vector<SDL_Rect>& parts);
    /// Where the popup part of a frame (commands from `start`) may put ink, in output pixels;
    /// with `pictures`, only where its pictures and fills do (its texts reach far and wide).
    SDL_Rect PopupReach(const std::vector<DrawCommand>& commands, size_t start,
                        bool pictures) const;
    /// What a repaint painted.
    enum class Painted { Nothing, Parts, Whole };
    /// Paints what changed since the last frame, calling `beforePainting` (when set) just
    /// before it paints anything, with whether it paints everything; presents it when
    /// `present`. Painted parts go to `painted`.
    Painted PaintChanges(const DrawList& frame, bool present, std::vector<SDL_Rect>* painted,
                         const std::function<void(bool)>& beforePainting);
    /// Whether `quad` is an upright untextured fill reaching every pixel of the design area.
    bool CoversArea(const QuadCommand& quad) const;
    /// Where the trailing see-through fills over the whole area begin (a fade), or the
    /// number of commands when the frame does not end in one or has nothing beneath it.
    size_t VeilStart(const DrawList& frame) const;
    /// Render of a frame that ends in a veil: a copy of what is beneath is kept in
    /// `beneathVeil_`, repainted only where it changes, and the veil blended over it.
    void RenderVeiled(const DrawList& frame, size_t veil, SDL_Surface* output);
    /// The output surface when the software renderer draws straight to one of RGB888 pixels.
    SDL_Surface* DirectOutput() const;
    /// Copies `part` of one surface of RGB888 pixels to the same place in another.
    static void CopyPixels(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& part);
    /// Puts the kept picture beneath the veil back on the output.
    void RestoreBeneath(SDL_Surface* output);
    /// Keeps what was just painted on the output (and is beneath the veil) in the copy.
    void KeepBeneath(SDL_Surface* output, Painted painted, const std::vector<SDL_Rect>& parts);
    /// Blends the veil over the output.
    void BlendVeil();
    /// The design area on the output, in output pixels.
    SDL_Rect Area() const;
    /// Keeps a covered picture's raster and counts it seen at its size this frame.
    void KeepSeen(const QuadCommand& quad);
    /// The cover went: the last frame counts as drawn with what was beneath it.
    void Uncover();
    /// Under a cover over `covered` commands of `frame` (or in a frame of nothing): gets ready,
    /// what the first frame after it would make (the copy a fade in keeps, the exact rasters
    /// and the texts of what is beneath).
    void PrepareUncover(const DrawList& frame, size_t covered);
    /// Whether a covered frame over `covered` commands is painted beneath its cover as a veiled
    /// frame is (see Render): a cover's first frame over a new picture, only fills from it on.
    bool PaintsBeneathCover(const DrawList& frame, size_t covered) const;
    /// In a frame with neither fade nor cover: holds the copy a fade keeps for a while, then
    /// lets it go.
    void HoldIdleVeilCopy();
    /// Makes the copy a veiled frame keeps of the picture beneath (its pages touched).
    bool MakeVeilCopy();
    /// After a covered (or empty) frame is drawn: makes the still picture's texture and the
    /// fade's copy, so that the frames after the cover make no whole output's worth of memory.
    void PrepareUncoverTargets();
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const {
            void* pixels = s->userdata;  // made apart from the surface (TakeCopy)
            SDL_FreeSurface(s);
            SDL_SIMDFree(pixels);
        }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
    /// A surface of the output's size and pixels for a whole copy of the picture (the fade's,
    /// the popup's): the one let go last frame when there is one (its pages already touched,
    /// contents left over), else a new one: cleared when `touched` (every page made now, for
    /// a later frame to find ready), else left as the memory comes (a caller that writes it
    /// whole at once, where clearing recycled pages would be a pass for nothing).
    Surface TakeCopy(bool touched = true);
    /// Lets go a whole copy of the picture: kept until the end of the next frame, for the next
    /// copy to take instead of making fresh memory (the fade ends, the popup layer begins).
    void LetGoCopy(Surface& copy);
    /// Frees the copy let go, before a whole output's worth of other memory is made.
    void DropSpareCopy() { spareCopy_.reset(); }
    /// The commands of a frame paired with those of the last one, in order.
    struct CommandPairing {
        std::vector<int> before;   ///< per new command: its pair in the last frame, or -1
        std::vector<bool> same;    ///< per new command: equal to its pair
        std::vector<bool> paired;  ///< per command of the last frame: it has a pair
        bool inPlace = true;       ///< every command is paired with the one at its position
    };
    static CommandPairing PairCommands(const DrawList& now, const DrawList& before);
    /// Per command of `frame`: whether the stand-in its pair in last_ was drawn from is replaced
    /// by its arrived raster this frame (a few at a time).
    /// `stepped`: per command, KeptAtAStep.
    std::vector<bool> UpgradesDue(const DrawList& frame, const CommandPairing& pairing,
                                  const std::vector<bool>& stepped);
    /// Puts what is kept of the last frame (last_ and the rasters it was drawn with) in the
    /// order of the new frame.
    void Realign(const CommandPairing& pairing);
    /// Repaints `parts` of `frame` (the whole frame when they cover most of it).
    void PaintParts(const DrawList& frame, std::vector<SDL_Rect>& parts,
                    const std::vector<bool>& changed,
                    const std::function<void(bool)>& beforePainting = nullptr);
    /// Presents what the last PaintParts painted: only its parts when that can be done.
    void PresentParts(const std::vector<SDL_Rect>& parts);
    SDL_Texture* TextureFor(const QuadCommand& quad, const RasterSize* keep, RasterSize* used);
    SDL_Rect Reach(const DrawCommand& command) const;
    /// Where a command puts ink, in design pixels: text as laid out, nothing for a quad that
    /// draws nothing, the rest as Bounds.
    DrawRect InkBounds(const DrawCommand& command);
    /// A dirty design rectangle in output pixels, with a margin for filtering.
    SDL_Rect OutputRect(const DrawRect& dirty) const;
    /// Joins overlapping parts (and more than kMaxParts into one), so that none overlap.
    static constexpr size_t kMaxParts = 8;
    static void MergeOverlapping(std::vector<SDL_Rect>& parts);
    /// Whether what changed in `frame` since last_ is more than kMaxParts things spread over
    /// most of the area, which a repaint paints whole.
    bool ChangesSpread(const DrawList& frame) const;
    /// The parts of the design area around what the opaque inside of a picture of the popup
    /// (the commands of `frame` from `dimmed`) hides in this frame: none when it hides little.
    /// Asks for the rasters the popup is drawn from, so the frame must have begun.
    std::vector<SDL_Rect> AroundPopupCard(const DrawList& frame, size_t dimmed);
    /// Where `quad`, drawn from its raster of size `raster`, hides all that lies beneath it, in
    /// output pixels: the opaque inside of a picture copied 1:1, unturned, unmirrored and
    /// unmodulated, less a margin for rounding (empty when it hides nothing). There a blended
    /// copy leaves the picture's own pixels, whatever was drawn before.
    SDL_Rect CoverOf(const QuadCommand& quad, RasterSize raster) const;
    void DrawParts(const DrawList& frame, const std::vector<SDL_Rect>* clips,
                   const std::vector<bool>* changed);
    void ClearOutput(const SDL_Rect& area, Color clear);
    /// The same pixels as ClearOutput outside `hidden`, which is left as it is (what is drawn
    /// next covers it).
    void ClearAround(const SDL_Rect& area, Color clear, const SDL_Rect& hidden);
    /// Makes the composed picture's texture ahead of its first use.
    void PrepareStillTarget();
    /// Makes the composed picture hold the `held` commands; false when it cannot this frame.
    bool ComposeStill(const DrawList& frame, const std::vector<bool>& held, const SDL_Rect& area,
                      std::vector<RasterSize>& used, const std::vector<bool>* changed);
    void DrawQuad(const QuadCommand& quad, const RasterSize* keep, RasterSize* used);
    /// Draws the part `src` of `texture` stretched to `dst` and mirrored (`flip`) as SDL's
    /// software flip draws it: stretched, then mirrored, then blended; false when it cannot,
    /// for SDL's flip to draw it.
    bool DrawStretchedMirror(const QuadCommand& quad, SDL_Texture* texture, const SDL_Rect& src,
                             const SDL_FRect& dst, int flip);
    /// Draws the part `src` of `texture` stretched (filtered) to `dst`, unturned and unmirrored,
    /// with the pixels SDL's software copy gives, a band of rows at a time instead of through
    /// a picture the size of the drawn part made and freed on every draw; false when it cannot,
    /// for SDL to draw it.
    bool DrawStretched(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    /// Blends the part `src` of `texture`, drawn unscaled at `dst` (unturned, unmirrored; its
    /// size may be a pixel or two off, nearest pixel), straight onto the output with the pixels
    /// SDL's blended copy gives, where SDL would blend it a pixel at a time; false when it
    /// cannot, for SDL to draw it.
    bool DrawBlended(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    /// Blends the whole raster `texture` of `quad`, drawn 1:1, mirrored (`flip`), straight
    /// from its pixels onto the output, as SDL's flipped copy would; false when it cannot
    /// (untinted but not ABGR, no pixels kept yet, not drawing to the output).
    bool DrawMirrorBlended(const QuadCommand& quad, SDL_Texture* texture, const SDL_FRect& dst,
                           int flip);
    /// The output surface to draw on directly (see DirectOutput) with `rect` cut to the
    /// renderer's clip and the output (empty when nothing of it shows), the renderer's queue
    /// drawn first; null when drawing goes through SDL.
    SDL_Surface* DirectTarget(SDL_Rect& rect) const;
    /// Blends ARGB pixels (rows `pitch` pixels apart) onto `at` of the RGB888 output, tinted
    /// and faded by `mod`, with the pixels SDL's blended copy of a modulated picture gives.
    static void BlendModulated(const Uint32* from, int pitch, SDL_Surface* output,
                               const SDL_Rect& at, SDL_Color mod);
    /// Blends a row of `at.w` ARGB pixels onto `at` of the RGB888 output (one row high), with
    /// the pixels SDL's blended copy of an unmodulated picture gives.
    static void BlendOver(const Uint32* from, SDL_Surface* output, const SDL_Rect& at);
    /// The same for a row of ABGR pixels (the rasters' own order), with the pixels SDL's blend
    /// of an unmodulated ABGR picture gives (its general blitter's arithmetic).
    static void BlendOverAbgr(const Uint32* from, SDL_Surface* output, const SDL_Rect& at);
    /// A see-through fill of `dst` (output pixels) in `colour`, blended over what is there.
    void BlendFill(const SDL_FRect& dst, SDL_Color colour);
    /// Background mode: the exact raster if ready, else a stand-in (`standIn_` set) or null.
    SDL_Texture* ReadyTexture(const QuadCommand& quad, RasterSize size, RasterSize* used);
    void BeginFrame();
    /// Counts a frame drawn: BeginFrame, and the frame number sizes are seen by.
    void StartFrame();
    /// Whether the raster a stand-in of last_'s command `index` stood in for is ready now.
    bool RasterArrived(size_t index);

    struct SizeSeen {
        uint64_t lastFrame = 0;
        int frames = 0;
    };
    static constexpr int kStableFrames = 2;
    /// Painted frames a size holds before a picture kept at another raster is drawn again:
    /// a character at rest between breaths, not a pulse passing its largest step.
    static constexpr int kHeldFrames = 30;
    /// Whether `command`, unchanged from last_'s command `before`, was drawn from a raster of
    /// another size than its own, which has now held for kHeldFrames.
    bool KeptAtAStep(const DrawCommand& command, int before);
    std::map<TextureCache::Key, SizeSeen, TextureCache::KeyOrder> sizesSeen_;
    /// sizesSeen_'s count of the picture at this size, made if new.
    SizeSeen& Seen(const std::string& path, int w, int h);
    uint64_t frame_ = 0;

    SDL_Renderer* renderer_;
    float designW_;
    float designH_;
    int outputW_ = 0;
    int outputH_ = 0;
    Letterbox box_;
    TextureCache textures_;
    TextPainter text_;
    HeapTrim heapTrim_;
    DrawList last_;
    DrawList uncovered_;  ///< the visible part of a covered frame
    DrawList beneath_;    ///< the covered commands of the last frame (none when uncovered)
    std::vector<RasterSize> raster_;  ///< picture size each command of last_ was drawn from
    int fullFrames_ = 2;  ///< whole frames still due (two settle sprites at their exact size)
    bool partialRedraw_ = false;
    bool composeStatic_ = true;
    Uint32 outputFormat_ = SDL_PIXELFORMAT_RGB888;
    bool software_ = false;  ///< SDL's software renderer
    bool plainCopies_ = true;
    std::function<SDL_Surface*()> directSurface_;
    std::function<void(const std::vector<SDL_Rect>&)> presentParts_;
    bool partsPainted_ = false;  ///< the last PaintParts painted its parts, not everything
    StaticPicture static_;
    std::unique_ptr<SDL_Surface, SurfaceFree> beneathVeil_;  ///< while veiled_: last_'s picture
    Surface spareCopy_;     ///< a whole copy let go in the frame spareSince_, for TakeCopy
    uint64_t renders_ = 0;  ///< Render calls so far
    uint64_t spareSince_ = 0;
    int copiesMade_ = 0;
    struct TextureFree {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    /// DrawStretchedMirror's stretch, a row of its mirror image, and the whole mirror image
    /// for SDL to blend when it cannot be blended straight onto the output.
    LinearStretch mirrorStretch_;
    std::vector<Uint32> mirrorRow_;
    std::unique_ptr<SDL_Texture, TextureFree> mirrorTexture_;
    int mirrorTextureW_ = 0;
    int mirrorTextureH_ = 0;
    /// DrawStretched's stretch and the band of its rows blended at a time.
    LinearStretch stretch_;
    std::vector<Uint32> stretchBand_;
    bool popupLayer_ = false;    ///< the output shows beneathPopup_ under popup_, drawn whole
    int popupMoves_ = 0;         ///< frames in a row whose popup changed
    int popupSpread_ = 0;        ///< frames in a row whose changes beneath it spread all over
    bool popupSharpen_ = false;  ///< RenderPopupLayer draws a popup that holds again
    bool frameStarted_ = false;  ///< the next DrawParts draws in a frame already begun
    std::unique_ptr<SDL_Surface, SurfaceFree> beneathPopup_;  ///< last_'s picture dimmed, or none
    std::vector<DrawCommand> popup_;                          ///< the popup last drawn over it
    std::vector<RasterSize> popupRaster_;                     ///< ... from rasters of these sizes
    std::vector<bool> popupStandInAt_;
    std::vector<bool> popupStill_;
    DrawList popupBeneath_;  ///< the commands of the frame beneath its popup
    std::vector<RasterSize> popupStandInWanted_;
    int popupStandIns_ = 0;
    int popupSteps_ = 0;  ///< pictures of popup_ drawn from a raster of another size than theirs
    std::vector<RasterSize> popupWanted_;  ///< ... whose own raster was asked for
    std::set<std::string> popupFiles_;     ///< drawn above a dimming in the last frame
    bool popupUnderVeil_ = false;          ///< RenderPopupLayer draws beneath a fade's veil
    std::vector<SDL_Rect> popupParts_;     ///< ... and what it painted there
    bool popupPresentWhole_ = false;       ///< the layer's next present shows the whole output
    bool stillTargetLater_ = false;        ///< a whole repaint leaves the still texture for later
    bool stillTargetDue_ = false;          ///< ... and one is wanted, for the next frame to make
    bool veiled_ = false;                  ///< the output shows beneathVeil_ under veil_
    int idleVeilFrames_ = 0;               ///< frames beneathVeil_ has been held without a fade
    bool covering_ = false;                ///< the frame being rendered is covered (or empty)
    bool uncovering_ = false;              ///< ... is the first after a cover
    std::vector<DrawCommand> veil_;        ///< the see-through fills last shown over it
    DrawList underVeil_;                   ///< the commands of a veiled frame beneath its veil
    long long lastPainted_ = 0;
    bool background_ = false;
    bool standIn_ = false;         ///< the quad just drawn used a stand-in
    bool sizeSettled_ = true;      ///< the last SizeFor gave the exact, settled size
    bool settleSizes_ = false;     ///< SizeFor counts every size as settled (a scene's first frame)
    std::vector<bool> standInAt_;  ///< per command of last_: drawn from a stand-in
    std::vector<RasterSize> standInWanted_;  ///< ... for the raster of this size
    RasterSize standInFor_;                  ///< the size the last stand-in stood in for
    int standIns_ = 0;
};

}  // namespace Orlek::Engine
