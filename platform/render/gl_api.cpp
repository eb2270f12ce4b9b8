/*
 * Fills the function table row by row from the list macro and stops at the first null pointer,
 * leaving the later members unfilled and naming the missing entry if asked.
 */
#include "platform/render/gl_api.h"

namespace rl {

bool GlApi::Load(Loader loader, void* user, const char** missing) {
#define RL_GL_LOAD(type, member, name)                                  \
    member = reinterpret_cast<type>(loader(name, user));                \
    if (!member) {                                                      \
        if (missing) *missing = name;                                   \
        return false;                                                   \
    }
    RL_GL_FUNCTIONS(RL_GL_LOAD)
#undef RL_GL_LOAD
    return true;
}

}  // namespace rl
