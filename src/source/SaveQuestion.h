// What an editor asks before its unsaved edits would be lost, in the words every front end
// shows: "Save changes to NAME?", answered Save, Discard or Cancel.
#pragma once

#include <string>
#include <string_view>

namespace torvex::source {

inline std::string SaveChangesQuestion(std::string_view name) {
    return "Save changes to " + std::string(name) + "?";
}

}  // namespace torvex::source
