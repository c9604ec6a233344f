// Dear ImGui font atlas built with its FreeType builder; the face found through fontconfig.
#include "app/window/UiFonts.h"

#include "frame/Strings.h"
#include "platform/core/Log.h"

#include <imgui.h>
// The browser build has ImGui's own rasteriser (stb_truetype) only; the desktop's Debian build of
// ImGui brings the FreeType builder, which hints small text better.
#if __has_include(<imgui_freetype.h>)
#include <imgui_freetype.h>
#define EXTRUDER_FONTS_FREETYPE 1
#endif

#include <cstdio>
#include <filesystem>

namespace app {
namespace {

struct FontFace {
    std::string file;
    int index = 0; // the face within a collection (.ttc)
};

// Asks fontconfig; the command is fixed, nothing from outside reaches the shell.
std::optional<FontFace> FindCjkFace() {
    FILE* pipe = popen("fc-match -f '%{file}\\n%{index}\\n' 'Noto Sans CJK SC' 2>/dev/null", "r");
    if (!pipe) return std::nullopt;
    char buffer[4096];
    std::string out;
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    const std::size_t nl = out.find('\n');
    if (nl == std::string::npos || nl == 0) return std::nullopt;
    FontFace face{out.substr(0, nl), std::atoi(out.c_str() + nl + 1)};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.file, ec)) return std::nullopt;
    return face;
}

std::optional<FontFace> ChooseFace(const std::optional<std::string>& fontFile) {
    if (fontFile) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(*fontFile, ec)) return FontFace{*fontFile, 0};
        engine::Log::Warning("font " + *fontFile + " is not a readable file; looking for Noto Sans CJK instead");
    }
    return FindCjkFace();
}

// The common simplified Chinese glyphs and every character of both languages' texts, so a
// translation's rarer characters show as well.
const ImWchar* GlyphRanges() {
    static ImVector<ImWchar> ranges;
    if (!ranges.empty()) return ranges.Data;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesChineseSimplifiedCommon());
    using Mirel::UI::Strings;
    const std::string kept = Strings::Language();
    for (const std::string& language : Strings::Languages()) {
        Strings::SetLanguage(language);
        for (const std::string& key : Strings::Keys(language)) builder.AddText(Strings::Text(key).c_str());
    }
    Strings::SetLanguage(kept);
    builder.BuildRanges(&ranges);
    return ranges.Data;
}

ImFont* AddFace(const FontFace& face, float pixels) {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.FontNo = face.index;
    config.OversampleH = 1;
    config.OversampleV = 1;
    return io.Fonts->AddFontFromFileTTF(face.file.c_str(), pixels, &config, GlyphRanges());
}

} // namespace

void UiFonts::Load(const std::optional<std::string>& fontFile) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
#if defined(EXTRUDER_FONTS_FREETYPE)
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
#endif
    if (auto face = ChooseFace(fontFile)) {
        label_ = AddFace(*face, kLabelPixels);
        smallLabel_ = AddFace(*face, kSmallLabelPixels);
        console_ = AddFace(*face, kConsolePixels);
    }
    if (!label_ || !console_) {
        engine::Log::Warning("no CJK font found (install fonts-noto-cjk or pass --font FILE); "
                             "Chinese labels will show as boxes");
        atlas.Clear();
        ImFontConfig config;
        config.SizePixels = kConsolePixels;
        console_ = atlas.AddFontDefault(&config);
        label_ = console_;
        smallLabel_ = nullptr;
    }
    ImGui::GetIO().FontDefault = console_;
    if (!atlas.Build()) engine::Log::Error("the interface font atlas could not be built");
}

} // namespace app
