// The speed floor: the least program that shows what a Casebook board shows.
// It opens the game's 540x960 window with SDL's software renderer, loads the
// fonts content/fonts.json names, and draws twenty cards every frame, each a
// panel with an emoji portrait, a name and a clue line, at sixty frames a
// second. bench.sh measures it beside the game, in the same run, so the
// game's figures read against what SDL itself costs on this machine.
//
//   floor --content DIR [--seconds N]
//
// On its first presented frame it prints "first frame EPOCH" (seconds since
// the epoch, to the microsecond) and runs on for N seconds (for ever with 0).
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr int Width = 540, Height = 960;
constexpr int Columns = 4, Rows = 5;
constexpr int EmojiStrike = 109;  // the colour emoji font's only bitmap size

// The first existing file of a face's list in fonts.json.
std::string FacePath(const nlohmann::json& fonts, const char* face) {
    for (const auto& path : fonts.value(face, nlohmann::json::array()))
        if (std::filesystem::exists(path.get<std::string>())) return path.get<std::string>();
    return {};
}

struct Text {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
};

Text Render(SDL_Renderer* r, TTF_Font* font, const char* utf8, SDL_Color colour) {
    Text t;
    if (!font) return t;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8, colour);
    if (!s) return t;
    t.tex = SDL_CreateTextureFromSurface(r, s);
    t.w = s->w, t.h = s->h;
    SDL_FreeSurface(s);
    return t;
}

void Draw(SDL_Renderer* r, const Text& t, int x, int y, int w, int h) {
    if (!t.tex) return;
    SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(r, t.tex, nullptr, &dst);
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = "content";
    double seconds = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--content")) content = argv[i + 1];
        if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
    }
    nlohmann::json fonts;
    if (std::ifstream in(content + "/fonts.json"); in) fonts = nlohmann::json::parse(in, nullptr, false);
    if (!fonts.is_object()) {
        std::fprintf(stderr, "floor: no fonts list in %s\n", content.c_str());
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* bold = TTF_OpenFont(FacePath(fonts, "bold").c_str(), 22);
    TTF_Font* regular = TTF_OpenFont(FacePath(fonts, "regular").c_str(), 15);
    TTF_Font* emoji = TTF_OpenFont(FacePath(fonts, "emoji").c_str(), EmojiStrike);
    SDL_Window* window = SDL_CreateWindow("Casebook floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width,
                                          Height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }

    static const std::array<const char*, 5> portraits{"🕵️", "👩🏽‍🍳", "👨🏻‍🌾",
                                                      "👮🏿‍♀️", "🧑🏼‍🏫"};
    static const std::array<const char*, 5> names{"Alice", "Bruno", "Carmen", "Dmitri", "Elena"};
    std::vector<Text> faces, labels, clues;
    const SDL_Color ink{60, 40, 30, 255};
    for (int i = 0; i < Columns * Rows; ++i) {
        faces.push_back(Render(renderer, emoji, portraits[i % portraits.size()], {255, 255, 255, 255}));
        labels.push_back(Render(renderer, bold, names[i % names.size()], ink));
        std::string clue = "Row " + std::to_string(i / Columns + 1) + " has 2 criminals";
        clues.push_back(Render(renderer, regular, clue.c_str(), ink));
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto frameTime = std::chrono::microseconds(16667);
    auto next = start;
    bool first = true;
    for (bool running = true; running;) {
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) running = false;

        SDL_SetRenderDrawColor(renderer, 24, 32, 64, 255);
        SDL_RenderClear(renderer);
        const int cardW = 120, cardH = 170, gap = 12;
        const int left = (Width - Columns * cardW - (Columns - 1) * gap) / 2, top = 80;
        for (int i = 0; i < Columns * Rows; ++i) {
            const int x = left + (i % Columns) * (cardW + gap), y = top + (i / Columns) * (cardH + gap);
            SDL_Rect panel{x, y, cardW, cardH};
            SDL_SetRenderDrawColor(renderer, 250, 240, 220, 255);
            SDL_RenderFillRect(renderer, &panel);
            SDL_SetRenderDrawColor(renderer, 200, 160, 90, 255);
            SDL_RenderDrawRect(renderer, &panel);
            Draw(renderer, faces[i], x + 30, y + 12, 60, 60 * faces[i].h / std::max(1, faces[i].w));
            Draw(renderer, labels[i], x + (cardW - labels[i].w) / 2, y + 84, labels[i].w, labels[i].h);
            const int clueW = std::min(cardW - 8, clues[i].w);
            Draw(renderer, clues[i], x + 4, y + 124, clueW, clues[i].h * clueW / std::max(1, clues[i].w));
        }
        SDL_RenderPresent(renderer);
        if (first) {
            first = false;
            const auto wall = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first frame %.6f\n", std::chrono::duration<double>(wall).count());
            std::fflush(stdout);
        }
        if (seconds > 0 && Clock::now() - start > std::chrono::duration<double>(seconds)) running = false;
        next += frameTime;
        const auto now = Clock::now();
        if (next > now)
            SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count()));
        else
            next = now;
    }
    for (auto* list : {&faces, &labels, &clues})
        for (Text& t : *list) SDL_DestroyTexture(t.tex);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
