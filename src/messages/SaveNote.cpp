/*
 * Words the outcome of a save, naming the backup only when one was kept.
 */
#include "messages/SaveNote.h"

namespace torvex {

std::string SaveNote(std::string_view file, bool keptSource) {
    const std::string name(file);
    if (keptSource)
        return "Saved the memory image over " + name + "; the source is kept as " + name + '~';
    return "Saved the memory image as " + name;
}

}  // namespace torvex
