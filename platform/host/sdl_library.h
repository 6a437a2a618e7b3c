#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Looks up one function of a library opened with SDL_LoadObject into `slot`; when the library
// lacks it, the first such name is kept in `missing`.
template <class Function>
void lookUp(void* library, const char* name, Function& slot, std::string& missing) {
    slot = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!slot && missing.empty()) missing = name;
}

// Opens the first of `names` that loads and in which `resolve` finds every function of the
// table; none, with why in `error` (the first name's reason), when no name serves. The library
// stays loaded for the rest of the process: what it loaded in turn may not be safe to unload.
template <class Table>
std::optional<Table> loadLibrary(const std::vector<std::string>& names, const char* what,
                                 void (*resolve)(void*, Table&, std::string&), std::string& error) {
    error.clear();
    for (const std::string& name : names) {
        void* library = SDL_LoadObject(name.c_str());
        if (!library) {
            if (error.empty()) error = "cannot load " + name + ": " + SDL_GetError();
            continue;
        }
        Table table;
        std::string missing;
        resolve(library, table, missing);
        if (missing.empty()) {
            error.clear();
            return table;
        }
        if (error.empty()) error = name + " has no " + missing;
        SDL_UnloadObject(library);
    }
    if (error.empty()) error = std::string("no ") + what + " library is named";
    return std::nullopt;
}

}  // namespace platform
