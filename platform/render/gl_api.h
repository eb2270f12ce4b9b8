/*
 * Keeps one list of GL functions and expands it twice: into the null-initialised members of GlApi
 * here, and into the lookups of GlApi::Load in the source file. GL_GLES_PROTOTYPES is set to 0
 * before gl3.h is included, so that header supplies types, constants and pointer typedefs without
 * declaring functions that would have to be linked. An earlier include of gl3.h with prototypes on
 * would defeat this. Load has to succeed before a member is called.
 */
#pragma once
// The OpenGL ES 3.0 / OpenGL 3.3 core entry points the renderer uses, loaded at run time from the
// window's context (the same names exist in both APIs). Only the GL backend includes this header.
#ifndef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0
#endif
#include <GLES3/gl3.h>

namespace rl {

// Each row gives the pointer type, the member name and the exported name; X is whatever macro the
// user passes in. Adding a row declares the member and makes Load require it, so a function
// missing from one of the two APIs would make loading fail there. The type must match the real
// signature, because Load casts the raw pointer without a check. Rows are joined by backslashes;
// the last one has none, so a row added after it needs one put on the old last row.
#define RL_GL_FUNCTIONS(X)                                                       \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, "glActiveTexture")                  \
    X(PFNGLATTACHSHADERPROC, AttachShader, "glAttachShader")                     \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, "glBindAttribLocation")   \
    X(PFNGLBINDBUFFERPROC, BindBuffer, "glBindBuffer")                           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, "glBindFramebuffer")            \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, "glBindRenderbuffer")         \
    X(PFNGLBINDTEXTUREPROC, BindTexture, "glBindTexture")                        \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, "glBindVertexArray")            \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, "glBlendFuncSeparate")      \
    X(PFNGLBUFFERDATAPROC, BufferData, "glBufferData")                           \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, "glBufferSubData")                  \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, "glCheckFramebufferStatus") \
    X(PFNGLCLEARPROC, Clear, "glClear")                                          \
    X(PFNGLCLEARCOLORPROC, ClearColor, "glClearColor")                           \
    X(PFNGLCOLORMASKPROC, ColorMask, "glColorMask")                              \
    X(PFNGLCOMPILESHADERPROC, CompileShader, "glCompileShader")                  \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, "glCreateProgram")                  \
    X(PFNGLCREATESHADERPROC, CreateShader, "glCreateShader")                     \
    X(PFNGLCULLFACEPROC, CullFace, "glCullFace")                                 \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, "glDeleteBuffers")                  \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, "glDeleteFramebuffers")   \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, "glDeleteProgram")                  \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, "glDeleteRenderbuffers") \
    X(PFNGLDELETESHADERPROC, DeleteShader, "glDeleteShader")                     \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, "glDeleteTextures")               \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, "glDeleteVertexArrays")   \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, "glDepthFunc")                              \
    X(PFNGLDEPTHMASKPROC, DepthMask, "glDepthMask")                              \
    X(PFNGLDISABLEPROC, Disable, "glDisable")                                    \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, "glDrawArrays")                           \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced, "glDrawArraysInstanced") \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, "glDrawElements")                     \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, "glDrawElementsInstanced") \
    X(PFNGLENABLEPROC, Enable, "glEnable")                                       \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, "glEnableVertexAttribArray") \
    X(PFNGLFINISHPROC, Finish, "glFinish")                                       \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, "glFramebufferRenderbuffer") \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, "glFramebufferTexture2D") \
    X(PFNGLFRONTFACEPROC, FrontFace, "glFrontFace")                              \
    X(PFNGLGENBUFFERSPROC, GenBuffers, "glGenBuffers")                           \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, "glGenFramebuffers")            \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, "glGenRenderbuffers")         \
    X(PFNGLGENTEXTURESPROC, GenTextures, "glGenTextures")                        \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, "glGenVertexArrays")            \
    X(PFNGLGETERRORPROC, GetError, "glGetError")                                 \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, "glGetProgramInfoLog")      \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, "glGetProgramiv")                     \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, "glGetShaderInfoLog")         \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, "glGetShaderiv")                        \
    X(PFNGLGETSTRINGPROC, GetString, "glGetString")                              \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, "glGetUniformLocation")   \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, "glLinkProgram")                        \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, "glPixelStorei")                        \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset, "glPolygonOffset")                  \
    X(PFNGLREADPIXELSPROC, ReadPixels, "glReadPixels")                           \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, "glRenderbufferStorage") \
    X(PFNGLSCISSORPROC, Scissor, "glScissor")                                    \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, "glShaderSource")                     \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, "glTexImage2D")                           \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, "glTexParameteri")                  \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, "glTexSubImage2D")                  \
    X(PFNGLUNIFORM1FPROC, Uniform1f, "glUniform1f")                              \
    X(PFNGLUNIFORM1IPROC, Uniform1i, "glUniform1i")                              \
    X(PFNGLUNIFORM2FPROC, Uniform2f, "glUniform2f")                              \
    X(PFNGLUNIFORM3FPROC, Uniform3f, "glUniform3f")                              \
    X(PFNGLUNIFORM4FPROC, Uniform4f, "glUniform4f")                              \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, "glUniformMatrix4fv")         \
    X(PFNGLUSEPROGRAMPROC, UseProgram, "glUseProgram")                           \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, "glVertexAttribDivisor") \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, "glVertexAttribPointer") \
    X(PFNGLVIEWPORTPROC, Viewport, "glViewport")

// Function table of one context. `Load` fails (and names the first missing entry) when the
// context lacks any of them.
struct GlApi {
// Gives one null function pointer per row, so before the first Load an unfilled member can be told
// from a loaded one.
#define RL_GL_DECLARE(type, member, name) type member = nullptr;
    // Expands to the whole table; the helper macro is undefined right after so that it does not
    // leak into files that include this header.
    RL_GL_FUNCTIONS(RL_GL_DECLARE)
#undef RL_GL_DECLARE

    using Loader = void* (*)(const char* name, void* user);
    // Asks `loader` for each name in list order, passing `user` through untouched so that a plain
    // function pointer can reach its window. On failure the members before the missing one are set
    // and the rest keep their earlier value, so the table is not to be used. `missing` may be
    // null; otherwise it receives the string literal from the list, which needs no freeing, and it
    // is left unwritten on success.
    bool Load(Loader loader, void* user, const char** missing);
};

}  // namespace rl
