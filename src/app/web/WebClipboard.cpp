#include "app/web/WebClipboard.h"

#include <emscripten.h>

#include <cstdlib>

namespace app {
namespace {

// The page's script (index.html) keeps the text in Module.extruderPaste.
EM_JS(int, ExtruderCopyText, (const char* text, const char* fileName), {
    const value = UTF8ToString(text);
    Module.extruderExported = value;
    if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(value).catch(function() {});
    try {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([value], {type: "text/plain"}));
        link.download = UTF8ToString(fileName);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    } catch (e) {
        return 0;
    }
    return 1;
});

EM_JS(char*, ExtruderPastedText, (), {
    const value = Module.extruderPaste || "";
    return allocateUTF8(value);
});

} // namespace

bool WebClipboard::SetText(const std::string& text, std::string& error) {
    if (ExtruderCopyText(text.c_str(), kFileName)) return true;
    error = "the browser refused both the clipboard and the download";
    return false;
}

std::optional<std::string> WebClipboard::GetText(std::string&) {
    char* text = ExtruderPastedText();
    std::string out(text ? text : "");
    std::free(text);
    return out;
}

} // namespace app
