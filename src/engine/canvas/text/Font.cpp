/*
 * Reads a scalable typeface through FreeType, measures its characters and turns them into coverage
 * bitmaps. Measures are taken in font units and divided by the em size, so they don't depend on
 * the size set for drawing. A bitmap passes through loading, optional growing and rendering, with
 * an owning pointer handed from step to step so that early returns release the glyph.
 */
#include "engine/canvas/text/Font.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
// FreeType wants its configuration first.
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace engine {
namespace {

constexpr float kLineHeight = 1.15f;

// The release function is part of the type, so the deleter stores nothing.
template <auto kRelease>
struct Release {
    void operator()(auto* handle) const { kRelease(handle); }
};

template <class Handle, auto kRelease>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Release<kRelease>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// FreeType counts pixels in 64ths.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Takes over the glyph and returns its outer border, a filled shape rather than a ring. If
// stroking fails, the glyph comes back as it was, without the outline.
OwnedGlyph grown(FT_Library library, OwnedGlyph glyph, float pixels) {
    FT_Stroker made = nullptr;
    if (FT_Stroker_New(library, &made) != 0) return glyph;
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(made, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph border = glyph.get();
    // FreeType leaves the source glyph alone here, because `glyph` still owns it and frees it on
    // return.
    if (FT_Glyph_StrokeBorder(&border, made, /*inside=*/false, /*destroy=*/false) != 0) return glyph;
    return OwnedGlyph(border);
}

GlyphBitmap render(OwnedGlyph glyph, float shift) {
    const FT_Vector origin{toFixed(shift), 0};
    FT_Glyph rendered = glyph.get();
    if (FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/false) != 0) return {};
    // FreeType hands back the same pointer if the glyph was a bitmap already; resetting to it
    // would free the picture about to be read.
    if (rendered != glyph.get()) glyph.reset(rendered);

    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(rendered);
    GlyphBitmap bitmap{.size = {picture.bitmap.width, picture.bitmap.rows}, .topLeft = {picture.left, picture.top}};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows may be padded, so the pitch leads from one to the next; `coverage` gets them
        // packed.
        const unsigned char* start = picture.bitmap.buffer + row * picture.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    // A character that the font lacks gives index 0, the font's "missing" glyph.
    FT_UInt glyphOf(char32_t code) const { return FT_Get_Char_Index(handle.get(), code); }
    float toShare(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }

    // Declared before the face so that it is destroyed after it: FT_Done_Face needs a living
    // library.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> handle;
    float capitalHeight = 0;
};

std::shared_ptr<Font> Font::read(const std::filesystem::path& file) {
    auto face = std::make_unique<Face>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    face->library.reset(library);

    FT_Face handle = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &handle) != 0) return nullptr;
    face->handle.reset(handle);

    // Unscaled loading keeps the metrics in font units. The height of "H" stands for that of all
    // capitals.
    if (!FT_IS_SCALABLE(handle) || FT_Load_Char(handle, 'H', FT_LOAD_NO_SCALE) != 0) return nullptr;
    face->capitalHeight = face->toShare(handle->glyph->metrics.horiBearingY);
    return std::make_shared<Font>(std::move(face));
}

Font::Font(std::unique_ptr<Face> face) : face(std::move(face)) {}

Font::~Font() = default;

float Font::ascent() const {
    // With capitals 0.7 high, the baseline lies at (1.15 + 0.7) / 2 = 0.925, which leaves 0.225
    // both above and below them.
    return (lineHeight() + face->capitalHeight) / 2;
}

float Font::lineHeight() const {
    return kLineHeight;
}

float Font::advance(char32_t code) const {
    // Stays 0 if FreeType fails, so the character then takes no width.
    FT_Fixed advance = 0;
    FT_Get_Advance(face->handle.get(), face->glyphOf(code), FT_LOAD_NO_SCALE, &advance);
    return face->toShare(advance);
}

float Font::kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle.get(), face->glyphOf(left), face->glyphOf(right), FT_KERNING_UNSCALED, &kerning);
    return face->toShare(kerning.x);
}

// Sets the size on the shared face although the method is const; the measures don't notice, as
// they ask for unscaled values. With the resolution left at 0, FreeType assumes 72 dpi, where a
// point is a pixel.
GlyphBitmap Font::rasterize(const GlyphRequest& request) const {
    FT_Face handle = face->handle.get();
    FT_Glyph loaded = nullptr;
    // Light hinting sharpens horizontal strokes and leaves widths alone.
    if (FT_Set_Char_Size(handle, 0, toFixed(request.size), 0, 0) != 0 ||
        FT_Load_Char(handle, request.code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(handle->glyph, &loaded) != 0) {
        return {};
    }
    OwnedGlyph glyph(loaded);
    if (request.outline > 0) glyph = grown(face->library.get(), std::move(glyph), request.outline);
    return render(std::move(glyph), request.shift);
}

}  // namespace engine
