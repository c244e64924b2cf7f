#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

// Pictures from files. Each returns null and logs an error when the file is
// missing or unreadable. Transparent pixels next to the drawn ones get the
// colour of their nearest opaque neighbour, so that filtering at a sprite's
// edge never pulls in black.

// A picture in memory (PNG or any SDL_image reads), pixel scale 1; null, with
// why in `error` and nothing logged, when it is not one.
std::shared_ptr<Texture> decodePictureTexture(std::string_view bytes, std::string& error);

// A PNG (or any picture SDL_image reads), pixel scale 1.
std::shared_ptr<Texture> loadPictureTexture(const std::string& path);

// An SVG rasterised at pixelScale texture pixels per SVG pixel (the display's
// engine.screen().pixelScale), so that sprites stay sharp on dense screens.
std::shared_ptr<Texture> loadSvgTexture(const std::string& path, float pixelScale);
// A drawing's content, read as a regular file of a drawing's size; false,
// with one error logged, when it cannot be.
bool readDrawingFile(const std::string& path, std::string& content);
// The same from the drawing's content in hand (path names it in errors; a
// drawing refers only to its own parts, nothing outside it is loaded).
std::shared_ptr<Texture> rasteriseSvg(std::string_view content, const std::string& path, float pixelScale);

// What rasterising a drawing gives, for any thread (these log nothing: a
// failure says why in `failure`).
struct RasterSize {
  int width = 0, height = 0;
};
struct RasterisedDrawing {
  int width = 0, height = 0;
  float pixelScale = 1;
  std::vector<Rgba8> pixels;  // transparent pixels bled
};
// The size the drawing rasterises to at this scale (it is read, not drawn).
std::optional<RasterSize> svgRasterSize(std::string_view content, const std::string& path, float pixelScale,
                                        std::string& failure);
std::optional<RasterisedDrawing> rasteriseSvgPixels(std::string_view content, const std::string& path,
                                                    float pixelScale, std::string& failure);

struct ShownFrame;

// Writes a frame as the screen showed it as a PNG (as writeSurfacePng);
// false, with why, when it cannot.
bool saveShownFramePng(const ShownFrame& frame, const std::string& path, std::string& failure);

// Writes a texture as a PNG; false, with an error logged, when it cannot.
bool saveTexturePng(const Texture& texture, const std::string& path);

// Writes a surface as a PNG, encoded whole before the file is opened and
// then written in place (engine::writeWholeFile); false, with why, when any
// part fails (a full disk, a missing folder).
bool writeSurfacePng(SDL_Surface& surface, const std::string& path, std::string& failure);

// Nearest-opaque-neighbour colour for the fully transparent pixels up to
// two pixels from a coloured one (all that filtering reads), alpha kept.
void bleedColourIntoTransparentPixels(std::vector<Rgba8>& pixels, int width, int height);

// The pixels of an SDL surface of any format, row by row from the top, in the
// surface's size; empty when SDL cannot convert them (SDL_GetError says why).
std::vector<Rgba8> pixelsOfSurface(SDL_Surface& surface);

}  // namespace engine
