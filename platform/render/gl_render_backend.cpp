// OpenGL ES 3.0 / OpenGL 3.3 core renderer: instanced meshes, particles, sky, render targets, UI.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/app/window.h"
#include "platform/debug/log.h"
#include "platform/render/camera.h"
#include "platform/render/curved_world.h"
#include "platform/render/gl_api.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_queue.h"
#include "platform/render/render_settings.h"

namespace rl {
namespace {

class GlRenderBackend;
// Set at the end of a successful Init. The hooks go through it because they are handed just a
// handle, not the backend that issued it; the destructor clears it together with the hooks.
GlRenderBackend* gBackend = nullptr;  // for the resource release hooks

// Attributes 0 to 3 are position, normal, colour and uv of the mesh vertex. A mat4 takes four
// locations, so the instance matrix fills 4 to 7, one column each.
constexpr GLuint kMeshInstanceFirstAttrib = 4;

// Program name and uniform locations, filled by BuildPrograms for the plain and the textured
// variant. GL ignores a uniform write to location -1, so a uniform that a variant does not use
// needs no special case.
struct MeshProgram {
    GLuint id = 0;
    GLint view = -1, proj = -1, curve = -1, color = -1, mainTex = -1, shade = -1, sunDir = -1, sunColor = -1,
          ambient = -1, fogColor = -1, fog = -1;
};
struct ParticleProgram {
    GLuint id = 0;
    GLint view = -1, proj = -1, curve = -1, color = -1, mainTex = -1, useTexture = -1, fogColor = -1, fog = -1;
};
struct SkyProgram {
    GLuint id = 0;
    GLint invViewProj = -1, top = -1, horizon = -1, bottom = -1, sun = -1, cloud = -1, rotation = -1;
};
struct UiProgram {
    GLuint id = 0;
    GLint screen = -1, texture = -1, coverage = -1;
};

// One slot of meshes_. Mesh::gpuHandle is the slot's index plus 1, and a released slot is all
// zeros with no owner until EnsureMesh reuses it.
struct GpuMesh {
    Mesh* owner = nullptr;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// An ordinary uploaded texture. Texture::gpuHandle holds the GL name itself here, not an index as
// with meshes.
struct GpuTexture {
    Texture* owner = nullptr;
    GLuint name = 0;
};

// Three buffers per render texture: a camera draws into one while the frame samples the one
// finished before, and the one the previous frame may still be reading is left alone. So the
// driver never waits for a picture or a reader (stalls of several ms on software GL).
// Thumbnails show one frame late.
constexpr int kTargetBuffers = 3;
// The three framebuffers share one depth buffer, because just one of them is drawn into in a given
// frame.
struct RenderTarget {
    Texture* texture = nullptr;
    GLuint color[kTargetBuffers] = {}, fbo[kTargetBuffers] = {}, depth = 0;
    int drawn = -1;  // the buffer drawn last
    uint64_t frameDrawn = 0;
    // Unused slots hold 0, so a name of 0 must not match.
    bool Owns(GLuint name) const {
        for (GLuint c : color)
            if (name && c == name) return true;
        return false;
    }
};

// A growing GL buffer refilled every frame (orphaned first so the driver never stalls on it).
struct StreamBuffer {
    GLuint id = 0;
    GLenum target = GL_ARRAY_BUFFER;
    size_t capacity = 0;
};

// Init comes first and must succeed. A frame then runs BeginFrame, DrawCamera for each camera,
// DrawUi and EndFrame, with the window's context current throughout. Meshes and textures are
// uploaded on first use and again when their version differs from gpuVersion, and the release
// hooks free them. Depth writes, culling and blending are cached, so change them through
// SetDepthWrite, SetCull and SetBlend; scissor, front face and depth test are set directly.
class GlRenderBackend final : public RenderBackend {
public:
    GlRenderBackend(Window& window) : window_(window), gles_(window.isGles()) {}

    // Needs the context current. After an Init that failed in Load, the lists are empty and the
    // names are 0, so no null entry point gets called.
    ~GlRenderBackend() override {
        // A newer backend may have installed its own hooks already; those must stay.
        if (gBackend == this) {
            gBackend = nullptr;
            Mesh::releaseHook = nullptr;
            Texture::releaseHook = nullptr;
        }
        // Whatever outlives us uploads itself again to the next backend.
        for (GpuMesh& m : meshes_) {
            if (m.owner) {
                m.owner->gpuHandle = 0;
                m.owner->gpuVersion = 0;
            }
            DeleteMesh(m);
        }
        for (GpuTexture& t : textures_) {
            t.owner->gpuHandle = 0;
            t.owner->gpuVersion = 0;
            gl.DeleteTextures(1, &t.name);
        }
        for (RenderTarget& t : targets_) {
            t.texture->gpuHandle = 0;
            t.texture->gpuVersion = 0;
            DeleteTargetObjects(t);
        }
        const GLuint programs[] = {mesh_.id, texturedMesh_.id, particle_.id, sky_.id, ui_.id};
        for (GLuint p : programs)
            if (p) gl.DeleteProgram(p);
        const StreamBuffer* buffers[] = {&meshInstances_, &particleInstances_, &uiVertices_, &uiIndices_};
        for (const StreamBuffer* b : buffers)
            if (b->id) gl.DeleteBuffers(1, &b->id);
        const GLuint vaos[] = {particleVao_, skyVao_, uiVao_};
        for (GLuint v : vaos)
            if (v) gl.DeleteVertexArrays(1, &v);
        if (whiteTexture_) gl.DeleteTextures(1, &whiteTexture_);
    }

    // Load has to come first, since nothing can be called until it has filled `gl`. A failure
    // returns midway with some objects made; the destructor frees those. The hooks are installed
    // last, so a backend that fails leaves them alone.
    bool Init(std::string& error) {
        const char* missing = nullptr;
        auto loader = [](const char* name, void* user) { return static_cast<Window*>(user)->GetProcAddress(name); };
        if (!gl.Load(loader, &window_, &missing)) {
            error = std::string("the GL context lacks ") + missing;
            return false;
        }
        const auto str = [&](GLenum e) {
            const GLubyte* s = gl.GetString(e);
            return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
        };
        description_ = str(GL_RENDERER) + " | " + str(GL_VERSION);
        if (!BuildPrograms(error)) return false;

        gl.GenVertexArrays(1, &particleVao_);
        // Stays without attributes: the sky reads no vertex data, but core profile GL still needs
        // a vertex array bound to draw.
        gl.GenVertexArrays(1, &skyVao_);
        gl.GenVertexArrays(1, &uiVao_);
        meshInstances_.target = particleInstances_.target = uiVertices_.target = GL_ARRAY_BUFFER;
        uiIndices_.target = GL_ELEMENT_ARRAY_BUFFER;
        gl.GenBuffers(1, &meshInstances_.id);
        gl.GenBuffers(1, &particleInstances_.id);
        gl.GenBuffers(1, &uiVertices_.id);
        gl.GenBuffers(1, &uiIndices_.id);

        gl.BindVertexArray(particleVao_);
        gl.BindBuffer(GL_ARRAY_BUFFER, particleInstances_.id);
        // Two vec4 attributes that advance once per instance. Their pointers are set in
        // DrawParticleBatch, since the offset changes with the batch.
        for (GLuint a = 0; a < 2; ++a) {
            gl.EnableVertexAttribArray(a);
            gl.VertexAttribDivisor(a, 1);
        }
        gl.BindVertexArray(uiVao_);
        gl.BindBuffer(GL_ARRAY_BUFFER, uiVertices_.id);
        // The index buffer binding is recorded in the bound vertex array, so this has to follow
        // BindVertexArray(uiVao_).
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_.id);
        for (GLuint a = 0; a < 3; ++a) gl.EnableVertexAttribArray(a);
        gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                               reinterpret_cast<void*>(offsetof(UiVertex, position)));
        gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                               reinterpret_cast<void*>(offsetof(UiVertex, color)));
        gl.BindVertexArray(0);

        const uint8_t white[4] = {255, 255, 255, 255};
        gl.GenTextures(1, &whiteTexture_);
        gl.BindTexture(GL_TEXTURE_2D, whiteTexture_);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // GL's default minifying filter expects mipmaps; with one level the texture would count as
        // incomplete and not sample as white.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        if (GLenum e = gl.GetError(); e != GL_NO_ERROR) {
            error = "GL error " + std::to_string(e) + " while setting up";
            return false;
        }
        gBackend = this;
        Mesh::releaseHook = [](uint32_t h) {
            if (gBackend) gBackend->ReleaseMesh(h);
        };
        Texture::releaseHook = [](uint32_t h) {
            if (gBackend) gBackend->ReleaseTexture(h);
        };
        return true;
    }

    bool drawsPixels() const override { return true; }
    std::string description() const override { return description_; }
    const RenderStats& stats() const override { return stats_; }

    // Starts a frame: raises the frame number, points each drawn render texture at its newest
    // picture and resets the screen target. It has to run before DrawCamera, which compares frame_
    // to decide whether to move to the next buffer.
    void BeginFrame(int width, int height, bool clearScreen) override {
        stats_.Clear();
        ++frame_;
        // Sample what the cameras finished before this frame.
        for (RenderTarget& t : targets_)
            if (t.drawn >= 0) t.texture->gpuHandle = t.color[t.drawn];
        screenW_ = std::max(1, width);
        screenH_ = std::max(1, height);
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.Viewport(0, 0, screenW_, screenH_);
        gl.Disable(GL_SCISSOR_TEST);
        if (clearScreen) {
            // glClear obeys the depth mask, the colour mask and the scissor, so all three are
            // opened first.
            SetDepthWrite(true);
            gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
    }

    void EndFrame() override {
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.BindVertexArray(0);
    }

    // Draws one camera's queue into the screen or its texture: pick the framebuffer, set viewport
    // and clear, upload the instances, then draw the batches with the sky slotted in between.
    // `queue` must have been built for this camera, because its view, projection and instance
    // offsets are used as they are.
    void DrawCamera(const Camera& camera, const RenderQueue& queue) override {
        ++stats_.cameras;
        int tw = screenW_, th = screenH_;
        const bool toTexture = camera.targetTexture != nullptr;
        if (toTexture) {
            RenderTarget* t = EnsureTarget(*camera.targetTexture);
            if (!t) return;
            // Several cameras may draw into one texture in a frame; the first moves on to the next
            // buffer and the others add to it. Over the frames `drawn` runs 0, 1, 2, 0.
            if (t->frameDrawn != frame_) {
                // The first picture ever is sampled at once; later ones from the next frame on.
                const bool first = t->drawn < 0;
                t->drawn = first ? 0 : (t->drawn + 1) % kTargetBuffers;
                t->frameDrawn = frame_;
                if (first) camera.targetTexture->gpuHandle = t->color[0];
            }
            gl.BindFramebuffer(GL_FRAMEBUFFER, t->fbo[t->drawn]);
            tw = camera.targetTexture->width();
            th = camera.targetTexture->height();
        } else {
            gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        // Fractions become whole pixels: x = 0.5 of a target 1281 wide is 640.5, which lround
        // takes to 641. The size is held to at least one pixel.
        const int vx = static_cast<int>(std::lround(camera.rect.x * tw)), vy = static_cast<int>(std::lround(camera.rect.y * th));
        const int vw = std::max(1, static_cast<int>(std::lround(camera.rect.z * tw)));
        const int vh = std::max(1, static_cast<int>(std::lround(camera.rect.w * th)));
        gl.Viewport(vx, vy, vw, vh);
        // glClear ignores the viewport, so a camera that covers part of the target needs the
        // scissor to keep its clear off the rest.
        const bool partial = vx != 0 || vy != 0 || vw != tw || vh != th;
        if (partial) {
            gl.Enable(GL_SCISSOR_TEST);
            gl.Scissor(vx, vy, vw, vh);
        } else {
            gl.Disable(GL_SCISSOR_TEST);
        }

        // Textures keep their first row at the top (like every Texture), so render them upside down.
        glm::mat4 proj = queue.projection();
        if (toTexture) proj = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f)) * proj;
        const glm::mat4& view = queue.view();
        // The left-handed world's view mirrors z, which turns front faces clockwise on screen;
        // the texture flip mirrors once more.
        gl.FrontFace(toTexture ? GL_CCW : GL_CW);

        const Material* sky = RenderSettings::skybox.get();
        const bool drawSky = camera.clearFlags == Camera::ClearFlags::Skybox && sky && sky->shader == Material::Shader::Sky;
        SetDepthWrite(true);
        gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        switch (camera.clearFlags) {
            case Camera::ClearFlags::Skybox:
            case Camera::ClearFlags::SolidColor: {
                const glm::vec4& c = camera.backgroundColor;
                gl.ClearColor(c.r, c.g, c.b, c.a);
                // With a sky the colour clear is saved, as the sky fills what the opaque meshes
                // leave open. A Skybox camera without a usable sky material falls back to the
                // background colour.
                gl.Clear((drawSky ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case Camera::ClearFlags::Depth: gl.Clear(GL_DEPTH_BUFFER_BIT); break;
            case Camera::ClearFlags::Nothing: break;
        }

        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LEQUAL);
        const glm::vec4 curve = camera.curved ? CurvedWorld::ShaderParameters() : glm::vec4(0.0f);
        const auto& meshData = queue.meshInstances();
        const auto& particleData = queue.particleInstances();
        // The whole instance arrays go up once per camera; batches then address them by
        // firstInstance. Upload gives the buffer new storage, so draws issued for an earlier
        // camera keep their data.
        Upload(meshInstances_, meshData.data(), meshData.size() * sizeof(glm::mat4));
        Upload(particleInstances_, particleData.data(), particleData.size() * sizeof(ParticleInstance));

        // Opaque first, then the sky where nothing was drawn (far cheaper than under everything),
        // then what blends over both.
        bool skyDone = !drawSky;
        // Counts on the queue listing opaque batches before blended ones; the sky goes in at the
        // first blended batch, and particle batches (no mesh) count as blended.
        for (const DrawBatch& b : queue.batches()) {
            const bool blended = !b.mesh || b.material->transparent();
            if (blended && !skyDone) {
                DrawSky(*sky, proj, view);
                skyDone = true;
            }
            if (b.mesh)
                DrawMeshBatch(b, view, proj, curve);
            else
                DrawParticleBatch(b, view, proj, curve);
        }
        // No blended batch came up, so the sky is still due.
        if (!skyDone) DrawSky(*sky, proj, view);
        gl.Disable(GL_SCISSOR_TEST);
        gl.FrontFace(GL_CCW);
    }

    // Draws the UI over the finished screen in list order, so it belongs after the cameras. Depth
    // test and culling are off, and each batch is one indexed draw out of the shared vertex and
    // index buffers.
    void DrawUi(const UiDrawList& list) override {
        if (list.indices.empty() || list.batches.empty()) return;
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.Viewport(0, 0, screenW_, screenH_);
        gl.Disable(GL_DEPTH_TEST);
        SetDepthWrite(false);
        SetCull(false);
        SetBlend(Material::Blend::Alpha);
        UseProgram(ui_.id);
        gl.Uniform2f(ui_.screen, static_cast<float>(screenW_), static_cast<float>(screenH_));
        gl.Uniform1i(ui_.texture, 0);
        // Must come before the uploads: Upload binds the index buffer, and that binding belongs to
        // whichever vertex array is bound.
        gl.BindVertexArray(uiVao_);
        Upload(uiVertices_, list.vertices.data(), list.vertices.size() * sizeof(UiVertex));
        Upload(uiIndices_, list.indices.data(), list.indices.size() * sizeof(uint32_t));
        // Mirrors GL's scissor switch, which BeginFrame and DrawCamera leave off, so GL is told
        // just when clipping starts or stops.
        bool scissor = false;
        for (const UiBatch& b : list.batches) {
            if (b.indexCount == 0) continue;
            // A clip width of 0 or less means no clipping.
            const bool clip = b.clip.z > 0;
            if (clip != scissor) {
                clip ? gl.Enable(GL_SCISSOR_TEST) : gl.Disable(GL_SCISSOR_TEST);
                scissor = clip;
            }
            // glScissor rejects a negative size; a height of 0 clips everything away.
            if (clip) gl.Scissor(b.clip.x, b.clip.y, b.clip.z, std::max(0, b.clip.w));
            gl.ActiveTexture(GL_TEXTURE0);
            BindTexture(b.texture);
            // 1 for an R8 texture, which has a red channel and nothing else; 0 for other formats
            // and for no texture.
            gl.Uniform1f(ui_.coverage, b.texture && b.texture->format() == Texture::Format::R8 ? 1.0f : 0.0f);
            // The last argument is a byte offset into the index buffer: firstIndex 6 gives 6 * 4 =
            // 24.
            gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
            ++stats_.drawCalls;
            ++stats_.uiDrawCalls;
            stats_.triangles += b.indexCount / 3;
        }
        if (scissor) gl.Disable(GL_SCISSOR_TEST);
        gl.BindVertexArray(0);
    }

    // Copies the newest picture of a render texture into its CPU pixels and waits for the GPU to
    // finish it. Returns false for a texture no camera has drawn into and for a format other than
    // RGBA8; texture.pixels() must already hold width * height * 4 bytes.
    bool ReadTexture(Texture& texture) override {
        const RenderTarget* t = FindTarget(&texture);
        if (!t || t->drawn < 0 || texture.format() != Texture::Format::RGBA8) return false;
        gl.BindFramebuffer(GL_FRAMEBUFFER, t->fbo[t->drawn]);  // the newest picture
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        // Rendered upside down, so GL's bottom row is the picture's top row.
        gl.ReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        return gl.GetError() == GL_NO_ERROR;
    }

    // Called through Mesh::releaseHook. The slot is emptied but stays in meshes_, so the handles
    // of other meshes keep pointing at theirs; the handle goes to the free list for EnsureMesh.
    void ReleaseMesh(uint32_t handle) {
        if (handle == 0 || handle > meshes_.size()) return;
        DeleteMesh(meshes_[handle - 1]);
        freeMeshes_.push_back(handle);
    }

    // Render targets are searched first: any of a target's three buffers may be the texture's
    // current name, and the whole set has to go. Removal moves the last entry into the gap, which
    // works because textures refer to these lists by GL name and not by index.
    void ReleaseTexture(uint32_t name) {
        for (size_t i = 0; i < targets_.size(); ++i)
            if (targets_[i].Owns(name)) {
                DeleteTargetObjects(targets_[i]);
                targets_[i] = targets_.back();
                targets_.pop_back();
                return;  // the target owned the texture name too
            }
        for (size_t i = 0; i < textures_.size(); ++i)
            if (textures_[i].name == name) {
                gl.DeleteTextures(1, &textures_[i].name);
                textures_[i] = textures_.back();
                textures_.pop_back();
                return;
            }
    }

    GlApi gl;

private:
    // ------------------------------------------------------------------ programs
    GLuint Compile(GLenum type, const char* body, const char* defines, std::string& error) {
        const char* header = gles_ ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                   : "#version 330 core\nprecision highp float;\nprecision highp int;\n";
        const GLuint s = gl.CreateShader(type);
        // The #version line has to lead a shader, so the header goes first, and the defines
        // precede the body that tests them.
        const char* parts[3] = {header, defines, body};
        gl.ShaderSource(s, 3, parts, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            error = std::string("shader does not compile: ") + log;
            gl.DeleteShader(s);
            return 0;
        }
        return s;
    }

    // Compiles both stages with the same header and defines and links them. On failure it returns
    // 0 with the log in `error` and leaves no shader or program behind.
    GLuint Link(const char* vs, const char* fs, std::string& error, const char* defines = "") {
        const GLuint v = Compile(GL_VERTEX_SHADER, vs, defines, error);
        if (!v) return 0;
        const GLuint f = Compile(GL_FRAGMENT_SHADER, fs, defines, error);
        if (!f) {
            gl.DeleteShader(v);
            return 0;
        }
        const GLuint p = gl.CreateProgram();
        gl.AttachShader(p, v);
        gl.AttachShader(p, f);
        gl.LinkProgram(p);
        // While attached, a shader is merely marked for deletion; it goes away with the program.
        gl.DeleteShader(v);
        gl.DeleteShader(f);
        GLint ok = 0;
        gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
            error = std::string("shaders do not link: ") + log;
            gl.DeleteProgram(p);
            return 0;
        }
        return p;
    }

    // Links the five programs, then looks up their uniforms. On failure the programs already
    // linked stay in their fields for the destructor, and the failed one is 0.
    bool BuildPrograms(std::string& error) {
        namespace s = gl_shaders;
        if (!(mesh_.id = Link(s::kMeshVertex, s::kMeshFragment, error))) return false;
        // Same sources as mesh_, with RL_TEXTURED defined; DrawMeshBatch picks between the two by
        // whether the material has a texture.
        if (!(texturedMesh_.id = Link(s::kMeshVertex, s::kMeshFragment, error, "#define RL_TEXTURED 1\n"))) return false;
        if (!(particle_.id = Link(s::kParticleVertex, s::kParticleFragment, error))) return false;
        if (!(sky_.id = Link(s::kSkyVertex, s::kSkyFragment, error))) return false;
        if (!(ui_.id = Link(s::kUiVertex, s::kUiFragment, error))) return false;
        auto u = [&](GLuint p, const char* n) { return gl.GetUniformLocation(p, n); };
        for (MeshProgram* m : {&mesh_, &texturedMesh_}) {
            m->view = u(m->id, "uView");
            m->proj = u(m->id, "uProj");
            m->curve = u(m->id, "uCurve");
            m->color = u(m->id, "uColor");
            m->mainTex = u(m->id, "uMainTex");
            m->shade = u(m->id, "uShade");
            m->sunDir = u(m->id, "uSunDir");
            m->sunColor = u(m->id, "uSunColor");
            m->ambient = u(m->id, "uAmbient");
            m->fogColor = u(m->id, "uFogColor");
            m->fog = u(m->id, "uFog");
        }
        particle_.view = u(particle_.id, "uView");
        particle_.proj = u(particle_.id, "uProj");
        particle_.curve = u(particle_.id, "uCurve");
        particle_.color = u(particle_.id, "uColor");
        particle_.mainTex = u(particle_.id, "uMainTex");
        particle_.useTexture = u(particle_.id, "uUseTexture");
        particle_.fogColor = u(particle_.id, "uFogColor");
        particle_.fog = u(particle_.id, "uFog");
        sky_.invViewProj = u(sky_.id, "uInvViewProj");
        sky_.top = u(sky_.id, "uTop");
        sky_.horizon = u(sky_.id, "uHorizon");
        sky_.bottom = u(sky_.id, "uBottom");
        sky_.sun = u(sky_.id, "uSun");
        sky_.cloud = u(sky_.id, "uCloud");
        sky_.rotation = u(sky_.id, "uRotation");
        ui_.screen = u(ui_.id, "uScreen");
        ui_.texture = u(ui_.id, "uTexture");
        ui_.coverage = u(ui_.id, "uCoverage");
        return true;
    }

    // ------------------------------------------------------------------ state
    void UseProgram(GLuint p) {
        gl.UseProgram(p);
    }
    // Skips the GL call when nothing changes. The cache starts at -1, which equals neither 0 nor
    // 1, so the first call gets through. A DepthMask call elsewhere would leave the cache wrong.
    void SetDepthWrite(bool on) {
        if (depthWrite_ == static_cast<int>(on)) return;
        gl.DepthMask(on ? GL_TRUE : GL_FALSE);
        depthWrite_ = on;
    }
    // Which side counts as back depends on the FrontFace that DrawCamera sets.
    void SetCull(bool on) {
        if (cull_ == static_cast<int>(on)) return;
        if (on) {
            gl.Enable(GL_CULL_FACE);
            gl.CullFace(GL_BACK);
        } else {
            gl.Disable(GL_CULL_FACE);
        }
        cull_ = on;
    }
    // Alpha: a source alpha of 0.55 over destination alpha 1 gives 0.55 + 1 * 0.45 = 1. Additive
    // leaves destination alpha as it is and scales the added colour by source alpha.
    void SetBlend(Material::Blend b) {
        if (blend_ == static_cast<int>(b)) return;
        blend_ = static_cast<int>(b);
        if (b == Material::Blend::Opaque) {
            gl.Disable(GL_BLEND);
            return;
        }
        gl.Enable(GL_BLEND);
        // Destination alpha stays 1 on the screen, so screenshots come out opaque.
        if (b == Material::Blend::Alpha)
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }

    // Refills a buffer from its start and leaves it bound to its target. Room grows by half or to
    // the need, whichever is larger: from 1000 bytes, a request for 1200 makes it 1500 and one for
    // 4000 makes it 4000. With 0 bytes it does nothing, not even the bind.
    void Upload(StreamBuffer& b, const void* data, size_t bytes) {
        if (bytes == 0) return;
        gl.BindBuffer(b.target, b.id);
        if (bytes > b.capacity) b.capacity = std::max(bytes, b.capacity + b.capacity / 2);
        gl.BufferData(b.target, static_cast<GLsizeiptr>(b.capacity), nullptr, GL_STREAM_DRAW);
        gl.BufferSubData(b.target, 0, static_cast<GLsizeiptr>(bytes), data);
    }

    // ------------------------------------------------------------------ resources
    GpuMesh* EnsureMesh(const Mesh& constMesh) {
        Mesh& mesh = const_cast<Mesh&>(constMesh);  // GPU bookkeeping only
        // Handle 0 means this mesh has no slot yet: take a released one or append, and the handle
        // becomes index + 1 (the first mesh gets 1).
        if (mesh.gpuHandle == 0) {
            if (!freeMeshes_.empty()) {
                mesh.gpuHandle = freeMeshes_.back();
                freeMeshes_.pop_back();
            } else {
                meshes_.push_back({});
                mesh.gpuHandle = static_cast<uint32_t>(meshes_.size());
            }
            GpuMesh& g = meshes_[mesh.gpuHandle - 1];
            g.owner = &mesh;
            gl.GenVertexArrays(1, &g.vao);
            gl.GenBuffers(1, &g.vbo);
            gl.GenBuffers(1, &g.ibo);
            gl.BindVertexArray(g.vao);
            gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
            gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            const GLsizei stride = sizeof(MeshVertex);
            gl.EnableVertexAttribArray(0);
            gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
            gl.EnableVertexAttribArray(1);
            gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
            gl.EnableVertexAttribArray(2);
            gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
            gl.EnableVertexAttribArray(3);
            gl.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
            // Instance matrix columns: enabled here, but their pointers are set in DrawMeshBatch
            // because they depend on the batch's first instance.
            for (GLuint i = 0; i < 4; ++i) {
                gl.EnableVertexAttribArray(kMeshInstanceFirstAttrib + i);
                gl.VertexAttribDivisor(kMeshInstanceFirstAttrib + i, 1);
            }
            mesh.gpuVersion = 0;
        }
        GpuMesh& g = meshes_[mesh.gpuHandle - 1];
        // Copies the arrays again after a change. The array buffer has to be bound by hand, as the
        // vertex array does not restore that binding; the index buffer comes back with it.
        if (mesh.gpuVersion != mesh.version()) {
            gl.BindVertexArray(g.vao);
            gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
            gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                          mesh.vertices.data(), GL_STATIC_DRAW);
            gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                          mesh.indices.data(), GL_STATIC_DRAW);
            g.indexCount = static_cast<GLsizei>(mesh.indices.size());
            mesh.gpuVersion = mesh.version();
        }
        // Points into meshes_, so it holds until the next mesh is added.
        return &g;
    }

    void DeleteMesh(GpuMesh& m) {
        if (m.vao) gl.DeleteVertexArrays(1, &m.vao);
        if (m.vbo) gl.DeleteBuffers(1, &m.vbo);
        if (m.ibo) gl.DeleteBuffers(1, &m.ibo);
        m = {};
    }

    RenderTarget* FindTarget(const Texture* t) {
        // A target matches when the texture pointer agrees and the texture's current handle is one
        // of its three buffers, which BeginFrame switches between.
        for (RenderTarget& r : targets_)
            if (r.texture == t && r.Owns(t->gpuHandle)) return &r;
        return nullptr;
    }

    RenderTarget* EnsureTarget(Texture& tex) {
        // Builds the target on first use: three colour textures, each with its own framebuffer,
        // and one depth buffer. The returned pointer holds until targets_ changes. Building leaves
        // a framebuffer bound, so DrawCamera binds the one it wants afterwards.
        if (RenderTarget* t = FindTarget(&tex)) return t;
        if (tex.format() != Texture::Format::RGBA8) {
            Log::Error("a camera can only render into an RGBA8 texture");
            return nullptr;
        }
        RenderTarget t;
        t.texture = &tex;
        gl.GenRenderbuffers(1, &t.depth);
        gl.BindRenderbuffer(GL_RENDERBUFFER, t.depth);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, tex.width(), tex.height());
        bool complete = true;
        for (int i = 0; i < kTargetBuffers; ++i) {
            gl.GenTextures(1, &t.color[i]);
            gl.BindTexture(GL_TEXTURE_2D, t.color[i]);
            gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            ApplySampler(tex);
            gl.GenFramebuffers(1, &t.fbo[i]);
            gl.BindFramebuffer(GL_FRAMEBUFFER, t.fbo[i]);
            gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color[i], 0);
            gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
            complete = complete && gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        }
        if (!complete) {
            Log::Error("cannot render into a " + std::to_string(tex.width()) + "x" + std::to_string(tex.height()) +
                       " texture");
            DeleteTargetObjects(t);
            tex.gpuHandle = 0;
            return nullptr;
        }
        tex.gpuHandle = t.color[0];
        tex.gpuVersion = tex.version();  // its pixels come from the camera, not from memory
        targets_.push_back(t);
        return &targets_.back();
    }

    // Zeroes the names as it goes, so a second call on the same target deletes nothing.
    void DeleteTargetObjects(RenderTarget& t) {
        for (int i = 0; i < kTargetBuffers; ++i) {
            if (t.fbo[i]) gl.DeleteFramebuffers(1, &t.fbo[i]);
            if (t.color[i]) gl.DeleteTextures(1, &t.color[i]);
            t.fbo[i] = t.color[i] = 0;
        }
        if (t.depth) gl.DeleteRenderbuffers(1, &t.depth);
        t.depth = 0;
    }

    // Acts on the texture bound to the active unit, so bind `t` first. Both filters avoid mipmaps,
    // since just level 0 is uploaded.
    void ApplySampler(const Texture& t) {
        const GLint filter = t.linearFilter ? GL_LINEAR : GL_NEAREST;
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // Binds `t` to the active unit, uploading its pixels when they changed; null binds white.
    void BindTexture(Texture* t) {
        if (!t) {
            gl.BindTexture(GL_TEXTURE_2D, whiteTexture_);
            return;
        }
        // A render texture gets its pixels from a camera; uploading its CPU copy would overwrite
        // the picture.
        if (FindTarget(t)) {
            gl.BindTexture(GL_TEXTURE_2D, t->gpuHandle);
            return;
        }
        // Remembered because the first upload allocates storage with TexImage2D, while later ones
        // fill it with TexSubImage2D and so rely on size and format staying the same.
        const bool fresh = t->gpuHandle == 0;
        if (fresh) {
            GLuint name = 0;
            gl.GenTextures(1, &name);
            t->gpuHandle = name;
            t->gpuVersion = 0;
            textures_.push_back({t, name});
        }
        gl.BindTexture(GL_TEXTURE_2D, t->gpuHandle);
        if (t->gpuVersion != t->version()) {
            const bool r8 = t->format() == Texture::Format::R8;
            // Rows are tightly packed. With the default alignment of 4, an R8 texture 5 pixels
            // wide would be read as 8 bytes per row.
            gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
            if (fresh)
                gl.TexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, t->width(), t->height(), 0, r8 ? GL_RED : GL_RGBA,
                              GL_UNSIGNED_BYTE, t->pixels().data());
            else
                gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width(), t->height(), r8 ? GL_RED : GL_RGBA,
                                 GL_UNSIGNED_BYTE, t->pixels().data());
            ApplySampler(*t);
            t->gpuVersion = t->version();
        }
    }

    // ------------------------------------------------------------------ drawing
    void FogUniforms(GLint colorLoc, GLint fogLoc, const Material& m) {
        const bool on = RenderSettings::fog && m.fog;
        const float start = RenderSettings::fogStartDistance;
        // The shader gets 1 / span: start 50 and end 150 give 0.01. The lower bound covers an end
        // at or before the start, which would otherwise divide by zero or turn the sign.
        const float span = std::max(1e-3f, RenderSettings::fogEndDistance - start);
        gl.Uniform3f(fogLoc, start, 1.0f / span, on ? 1.0f : 0.0f);
        // Additive light fades to nothing in the fog instead of to the fog colour.
        const glm::vec4 c = m.blend == Material::Blend::Additive ? glm::vec4(0.0f) : RenderSettings::fogColor;
        gl.Uniform4f(colorLoc, c.r, c.g, c.b, m.blend == Material::Blend::Additive ? 0.0f : 1.0f);
    }

    // Fills the background with the depth test on and depth writes off, so DrawCamera calls it
    // after the opaque batches. Colours the material does not set come from the fallbacks below.
    void DrawSky(const Material& sky, const glm::mat4& proj, const glm::mat4& view) {
        glm::mat4 rotationOnly = view;
        // Without the camera's translation the sky depends on the view direction alone and does
        // not shift as the camera travels.
        rotationOnly[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        const glm::mat4 inv = glm::inverse(proj * rotationOnly);
        gl.Enable(GL_DEPTH_TEST);
        // Lets a fragment at the far depth of 1 pass against a buffer cleared to 1.
        gl.DepthFunc(GL_LEQUAL);
        SetDepthWrite(false);
        SetCull(false);
        SetBlend(Material::Blend::Opaque);
        UseProgram(sky_.id);
        gl.UniformMatrix4fv(sky_.invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
        auto color = [&](GLint loc, const char* name, const glm::vec4& fallback) {
            const glm::vec4 c = sky.GetColor(name, fallback);
            gl.Uniform4f(loc, c.r, c.g, c.b, c.a);
        };
        color(sky_.top, "_TopColor", {0.30f, 0.56f, 0.92f, 1.0f});
        color(sky_.horizon, "_HorizonColor", {1.0f, 0.78f, 0.58f, 1.0f});
        color(sky_.bottom, "_BottomColor", {0.93f, 0.70f, 0.60f, 1.0f});
        color(sky_.sun, "_SunColor", {1.0f, 0.93f, 0.70f, 1.0f});
        color(sky_.cloud, "_CloudColor", {1.0f, 0.95f, 0.92f, 1.0f});
        gl.Uniform1f(sky_.rotation, glm::radians(sky.GetFloat("_Rotation")));
        gl.BindVertexArray(skyVao_);
        // One triangle with no vertex buffer; the vertex shader has to build the positions from
        // the vertex index.
        gl.DrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.drawCalls;
        ++stats_.triangles;
    }

    // Draws one mesh in one material for a run of instances. The order counts near the end: the
    // mesh's vertex array is bound before the instance pointers are set, because those pointers
    // are stored in it.
    void DrawMeshBatch(const DrawBatch& b, const glm::mat4& view, const glm::mat4& proj, const glm::vec4& curve) {
        const Material& m = *b.material;
        GpuMesh* g = EnsureMesh(*b.mesh);
        if (!g || g->indexCount == 0) return;
        Texture* tex = m.mainTexture().get();
        const MeshProgram& prog = tex ? texturedMesh_ : mesh_;
        UseProgram(prog.id);
        gl.UniformMatrix4fv(prog.view, 1, GL_FALSE, glm::value_ptr(view));
        gl.UniformMatrix4fv(prog.proj, 1, GL_FALSE, glm::value_ptr(proj));
        // The bend applies when camera and material both allow it: DrawCamera has already passed
        // zeros for an uncurved camera.
        const glm::vec4 cv = m.curved ? curve : glm::vec4(0.0f);
        gl.Uniform4f(prog.curve, cv.x, cv.y, cv.z, cv.w);
        const glm::vec4 c = m.color();
        gl.Uniform4f(prog.color, c.r, c.g, c.b, c.a);
        gl.Uniform2f(prog.shade, m.shader == Material::Shader::Lit ? 1.0f : 0.0f, m.GetFloat("_Emission"));
        // Needs a non-zero direction; normalising a zero vector gives NaN.
        const glm::vec3 sun = glm::normalize(RenderSettings::sunDirection);
        gl.Uniform3f(prog.sunDir, sun.x, sun.y, sun.z);
        gl.Uniform3f(prog.sunColor, RenderSettings::sunColor.r, RenderSettings::sunColor.g, RenderSettings::sunColor.b);
        gl.Uniform3f(prog.ambient, RenderSettings::ambientLight.r, RenderSettings::ambientLight.g,
                     RenderSettings::ambientLight.b);
        FogUniforms(prog.fogColor, prog.fog, m);
        if (tex) {
            gl.Uniform1i(prog.mainTex, 0);
            gl.ActiveTexture(GL_TEXTURE0);
            BindTexture(tex);
        }

        SetBlend(m.blend);
        // Transparent surfaces are tested against depth but do not write it, so they do not hide
        // one another.
        SetDepthWrite(!m.transparent());
        SetCull(!m.doubleSided);

        gl.BindVertexArray(g->vao);
        // The instance attributes read from whichever array buffer is bound when their pointers
        // are set; EnsureMesh may have left the mesh's own bound.
        gl.BindBuffer(GL_ARRAY_BUFFER, meshInstances_.id);
        // Core ES 3.0 and GL 3.3 have no base-instance draw, so the batch start goes into the
        // pointers: firstInstance 10 starts at 640 bytes, and column 2 at 640 + 32 = 672.
        const size_t base = static_cast<size_t>(b.firstInstance) * sizeof(glm::mat4);
        for (GLuint i = 0; i < 4; ++i)
            gl.VertexAttribPointer(kMeshInstanceFirstAttrib + i, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                   reinterpret_cast<void*>(base + i * sizeof(glm::vec4)));
        gl.DrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr,
                                 static_cast<GLsizei>(b.instanceCount));
        ++stats_.drawCalls;
        ++stats_.batches;
        stats_.instances += static_cast<int>(b.instanceCount);
        stats_.triangles += static_cast<uint64_t>(g->indexCount / 3) * b.instanceCount;
    }

    // Draws each particle as a four-vertex strip with no per-vertex data; what differs between
    // particles comes from two vec4 per instance, the first 32 bytes of a ParticleInstance.
    void DrawParticleBatch(const DrawBatch& b, const glm::mat4& view, const glm::mat4& proj, const glm::vec4& curve) {
        const Material& m = *b.material;
        UseProgram(particle_.id);
        gl.UniformMatrix4fv(particle_.view, 1, GL_FALSE, glm::value_ptr(view));
        gl.UniformMatrix4fv(particle_.proj, 1, GL_FALSE, glm::value_ptr(proj));
        const glm::vec4 cv = m.curved ? curve : glm::vec4(0.0f);
        gl.Uniform4f(particle_.curve, cv.x, cv.y, cv.z, cv.w);
        const glm::vec4 c = m.color();
        gl.Uniform4f(particle_.color, c.r, c.g, c.b, c.a);
        FogUniforms(particle_.fogColor, particle_.fog, m);
        Texture* tex = m.mainTexture().get();
        gl.Uniform1f(particle_.useTexture, tex ? 1.0f : 0.0f);
        gl.Uniform1i(particle_.mainTex, 0);
        gl.ActiveTexture(GL_TEXTURE0);
        // Null still binds the white texel, so the sampler has a complete texture to read.
        BindTexture(tex);
        // Particles blend in any case; DrawCamera relies on that when it places the sky before
        // them.
        SetBlend(m.blend == Material::Blend::Opaque ? Material::Blend::Alpha : m.blend);
        SetDepthWrite(false);
        SetCull(false);
        gl.BindVertexArray(particleVao_);
        gl.BindBuffer(GL_ARRAY_BUFFER, particleInstances_.id);
        const size_t base = static_cast<size_t>(b.firstInstance) * sizeof(ParticleInstance);
        gl.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), reinterpret_cast<void*>(base));
        gl.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                               reinterpret_cast<void*>(base + sizeof(glm::vec4)));
        gl.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(b.instanceCount));
        ++stats_.drawCalls;
        ++stats_.batches;
        stats_.particles += static_cast<int>(b.instanceCount);
        stats_.triangles += 2ull * b.instanceCount;
    }

    Window& window_;
    bool gles_;
    std::string description_;
    MeshProgram mesh_, texturedMesh_;
    ParticleProgram particle_;
    SkyProgram sky_;
    UiProgram ui_;
    GLuint particleVao_ = 0, skyVao_ = 0, uiVao_ = 0, whiteTexture_ = 0;
    StreamBuffer meshInstances_, particleInstances_, uiVertices_, uiIndices_;
    // Indexed by handle - 1; slots are reused, not removed, so handles stay valid.
    std::vector<GpuMesh> meshes_;
    std::vector<uint32_t> freeMeshes_;
    std::vector<GpuTexture> textures_;
    std::vector<RenderTarget> targets_;
    RenderStats stats_;
    int screenW_ = 1, screenH_ = 1;
    // Last values sent to GL, as 0 or 1 (blend_: the enum value); -1 is unknown and lets the first
    // call through.
    int depthWrite_ = -1, cull_ = -1, blend_ = -1;
    uint64_t frame_ = 0;
};

}  // namespace

// Returns null with the reason in `error` when the window has no context or Init fails; a
// half-built backend is destroyed on the way out, which frees its GL objects. The window is kept
// by reference and must outlive the backend.
std::unique_ptr<RenderBackend> CreateGlRenderBackend(Window& window, std::string& error) {
    if (!window.hasGraphics()) {
        error = "the window has no GL context";
        return nullptr;
    }
    auto backend = std::make_unique<GlRenderBackend>(window);
    if (!backend->Init(error)) return nullptr;
    return backend;
}

}  // namespace rl
