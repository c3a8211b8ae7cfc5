// contactsheet: rasterises every data/art/*.svg with SDL2_image (the same nanosvg the game uses)
// and lays them out in one labelled grid PNG. No window is opened.
//
//   contactsheet <art dir> <out.png> [--cell N] [--cols N] [--only PREFIX[,PREFIX...]]
//                An --only entry written a+b+c is one cell with those sprites drawn over each other,
//                to check overlays on their bubbles.
//                [--bg NAME]   draw the grid over the sprite NAME (e.g. bg_level_1) instead of grey
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Settings from the command line. An empty only lets all sprites through, and an empty background
// keeps the plain grey.
struct Options {
    fs::path artDir;
    fs::path out;
    int cell = 150;
    int cols = 10;
    std::vector<std::string> only;
    std::string background;
};

// Splits at commas and drops empty parts: "a,,b" gives a and b. The end of the text counts as a
// last comma, which moves start past s.size() and stops the loop.
std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(',', start);
        if (end == std::string::npos) end = s.size();
        if (end > start) parts.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Reads two paths, then keys and values in pairs, hence the step of two. An unknown key returns
// false, and main then prints the usage text. Small numbers are raised: --cell 5 becomes 16 and
// --cols 0 becomes 1.
bool ParseOptions(int argc, char** argv, Options& o) {
    if (argc < 3) return false;
    o.artDir = argv[1];
    o.out = argv[2];
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        std::string value = argv[i + 1];
        if (key == "--cell") o.cell = std::max(16, std::stoi(value));
        else if (key == "--cols") o.cols = std::max(1, std::stoi(value));
        else if (key == "--only") o.only = SplitCommas(value);
        else if (key == "--bg") o.background = value;
        else return false;
    }
    return true;
}

// Asks fontconfig for the file of a bold label font. It answers with the nearest match, so another
// family can come back; an empty path means the labels are not drawn.
std::string FindFont() {
    std::string path;
    if (!FcInit()) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:bold"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // file points into match, so the path has to be copied before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// rfind from position 0 can match at the start alone, which makes this a prefix test.
bool Wanted(const std::string& name, const Options& o) {
    if (o.only.empty()) return true;
    return std::any_of(o.only.begin(), o.only.end(),
                       [&](const std::string& p) { return name.rfind(p, 0) == 0; });
}

// Rasterises at the wanted size instead of scaling a bitmap afterwards. A zero height is derived
// from the width, which the background call relies on. The caller frees the surface; the SVG
// loader leaves the stream open, so it is closed here.
SDL_Surface* LoadSvg(const fs::path& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return s;
}

// Copies src onto dst at (x, y) with alpha blending, scaling is already done by the rasteriser.
void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect r{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &r);
}

}  // namespace

// Collects the cells, sizes the sheet from their number, then draws background, sprites and labels
// in that order, as later drawing covers earlier. Returns 2 for bad usage, 1 for an empty
// selection, failed setup, an unwritten file or a layer that did not load.
int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: contactsheet <art dir> <out.png> [--cell N] [--cols N] "
                             "[--only PREFIX,...] [--bg NAME]\n");
        return 2;
    }
    // One cell of the sheet. Layers are drawn first to last, so the last one lies on top.
    struct Item {
        std::string label;
        std::vector<fs::path> layers;
    };
    std::vector<Item> files;
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(o.artDir))
        if (e.path().extension() == ".svg" && Wanted(e.path().stem().string(), o)) found.push_back(e.path());
    // Directory order is unspecified; sorting keeps the layout the same from run to run.
    std::sort(found.begin(), found.end());
    for (const auto& p : found) files.push_back({p.stem().string(), {p}});
    for (const auto& entry : o.only) {
        if (entry.find('+') == std::string::npos) continue;
        Item item{entry, {}};
        size_t start = 0;
        while (start <= entry.size()) {
            size_t end = entry.find('+', start);
            if (end == std::string::npos) end = entry.size();
            item.layers.push_back(o.artDir / (entry.substr(start, end - start) + ".svg"));
            start = end + 1;
        }
        files.push_back(item);
    }
    // Past this point there is at least one cell, so cols below is at least 1 and can be divided
    // by.
    if (files.empty()) {
        std::fprintf(stderr, "contactsheet: no .svg files in %s\n", o.artDir.string().c_str());
        return 1;
    }

    // No subsystem is asked for, since surfaces in memory are enough.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "contactsheet: SDL init failed: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    std::string fontPath = FindFont();
    TTF_Font* font = fontPath.empty() ? nullptr : TTF_OpenFont(fontPath.c_str(), 11);
    if (!font) std::fprintf(stderr, "contactsheet: no label font found; labels are left out\n");

    const int label = 16;
    const int pad = 6;
    const int cols = std::min<int>(o.cols, static_cast<int>(files.size()));
    // Rounds up: 23 cells in 10 columns give (23 + 9) / 10 = 3 rows.
    const int rows = static_cast<int>((files.size() + cols - 1) / cols);
    const int cellW = o.cell + pad * 2;
    const int cellH = o.cell + pad * 2 + label;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cellW, rows * cellH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 112, 118, 130, 255));
    if (!o.background.empty()) {
        fs::path bgFile = o.artDir / (o.background + ".svg");
        // tiled at about phone width, so the sprites are seen at the scale they will sit on
        if (SDL_Surface* bg = LoadSvg(bgFile, std::min(sheet->w, 540), 0)) {
            for (int y = 0; y < sheet->h; y += bg->h)
                for (int x = 0; x < sheet->w; x += bg->w) Blit(bg, sheet, x, y);
            SDL_FreeSurface(bg);
        } else {
            std::fprintf(stderr, "contactsheet: background %s did not load: %s\n", bgFile.string().c_str(),
                         IMG_GetError());
        }
    }

    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        // With the default sizes a slot is 162 by 178, so cell 12 in 10 columns lands in column 2,
        // row 1, at x = 324, y = 178.
        const int cx = static_cast<int>(i % cols) * cellW;
        const int cy = static_cast<int>(i / cols) * cellH;
        const std::string& name = files[i].label;
        for (const auto& layer : files[i].layers) {
            SDL_Surface* sprite = LoadSvg(layer, o.cell, o.cell);
            if (!sprite) {
                std::fprintf(stderr, "contactsheet: %s did not load: %s\n", layer.string().c_str(), IMG_GetError());
                ++failures;
                continue;
            }
            // A drawing that is not square can come back smaller than the cell on one side; half
            // of the leftover centres it.
            Blit(sprite, sheet, cx + pad + (o.cell - sprite->w) / 2, cy + pad + (o.cell - sprite->h) / 2);
            SDL_FreeSurface(sprite);
        }
        if (font) {
            // a dark shadow under white text keeps labels readable on light backgrounds too
            const SDL_Color colours[2] = {{20, 16, 40, 255}, {255, 255, 255, 255}};
            for (int pass = 0; pass < 2; ++pass) {
                SDL_Surface* text = TTF_RenderUTF8_Blended(font, name.c_str(), colours[pass]);
                if (!text) continue;
                // A long label is cut to the slot width less 2 pixels and starts 1 pixel in, or 2
                // for the shadow, so it stays out of the next slot.
                SDL_Rect src{0, 0, std::min(text->w, cellW - 2), text->h};
                SDL_Rect dst{cx + std::max(1, (cellW - text->w) / 2) + (pass == 0 ? 1 : 0),
                             cy + pad * 2 + o.cell + (pass == 0 ? 1 : 0), 0, 0};
                SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(text, &src, sheet, &dst);
                SDL_FreeSurface(text);
            }
        }
    }

    int rc = 0;
    if (IMG_SavePNG(sheet, o.out.string().c_str()) != 0) {
        std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", o.out.string().c_str(), IMG_GetError());
        rc = 1;
    } else {
        std::printf("contactsheet: %zu sprites (%d failed) -> %s\n", files.size(), failures, o.out.string().c_str());
    }
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return rc != 0 ? rc : (failures > 0 ? 1 : 0);
}
