/*
 * Flattens the canvas hierarchies into nodes_, a list in draw order that serves both hit testing
 * and drawing. Tick lays out and then routes input once per frame, while drawList lays out again
 * and turns the nodes into screen-space quads. Raycast walks the same list backwards and refreshes
 * it first when dirty_ is set. The nodes hold raw pointers, so they describe the hierarchy only as
 * it was at the last Layout; canvases and play areas are held by handles instead.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/debug/inspector.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/play_area_input.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

namespace rl {

UiSystem& UiSystem::Get() {
    static UiSystem system;
    return system;
}

EventSystem& EventSystem::Get() { return UiSystem::Get().eventSystem(); }

// Both callbacks capture nothing and reach the system through Get when they are called, so
// constructing the singleton does not re-enter itself.
UiSystem::UiSystem() {
    // The renderer draws this list over the 3D scene every frame.
    Graphics::SetUiSource([]() -> const UiDrawList* { return &UiSystem::Get().drawList(); });
    // "@PATH.text" in scripted runs: the object's own Text, else the first one below it (a button's label).
    Inspector::SetTextReader([](GameObject* g) -> std::optional<std::string> {
        if (!g) return std::nullopt;
        if (const Text* t = g->GetComponent<Text>()) return t->text();
        if (const Text* t = g->GetComponentInChildren<Text>(true)) return t->text();
        return std::nullopt;
    });
}

// Dead handles are purged on each registration, so destroyed objects do not pile up. Appending
// keeps registration order, which decides between canvases of equal sortingOrder.
template <class T>
static void AddUnique(std::vector<Handle<T>>& v, T* item) {
    std::erase_if(v, [](const Handle<T>& h) { return !h; });
    for (const auto& h : v)
        if (h.get() == item) return;
    v.emplace_back(item);
}

template <class T>
static void RemoveItem(std::vector<Handle<T>>& v, T* item) {
    std::erase_if(v, [&](const Handle<T>& h) { return !h || h.get() == item; });
}

void UiSystem::RegisterCanvas(Canvas* c) {
    AddUnique(canvases_, c);
    dirty_ = true;
}
void UiSystem::UnregisterCanvas(Canvas* c) {
    RemoveItem(canvases_, c);
    dirty_ = true;
}
void UiSystem::RegisterPlayArea(PlayAreaInput* p) { AddUnique(playAreas_, p); }
void UiSystem::UnregisterPlayArea(PlayAreaInput* p) { RemoveItem(playAreas_, p); }

bool UiSystem::SameFrame(uint64_t frame, const Handle<Component>& owner) const {
    // A live owner means the same world: handles never match objects of a later world.
    return owner.get() != nullptr && frame == Time::frameCount();
}

void UiSystem::Tick(Component* caller) {
    if (SameFrame(tickFrame_, tickOwner_)) return;
    // Frame and caller are recorded before the work starts, so a Tick reached from a callback
    // inside Process returns at once while the caller lives.
    tickFrame_ = Time::frameCount();
    tickOwner_ = caller;
    Layout();
    events_.Process(*this);
}

void UiSystem::Layout() {
    // Cleared first, so a MarkDirty that arrives during the pass still counts and causes another
    // layout.
    dirty_ = false;
    nodes_.clear();
    order_.clear();
    for (const auto& h : canvases_) {
        Canvas* c = h.get();
        // Only active root canvases start a walk; Visit descends from each through its active
        // children.
        if (c && c->isActiveAndEnabled() && c->isRoot()) order_.push_back(c);
    }
    // Insertion sort: stable, and no allocation for the few canvases there are.
    for (size_t i = 1; i < order_.size(); ++i)
        for (size_t j = i; j > 0 && order_[j - 1]->sortingOrder > order_[j]->sortingOrder; --j)
            std::swap(order_[j - 1], order_[j]);
    for (Canvas* c : order_) {
        const glm::vec2 size = c->size();
        const float s = c->scaleFactor();
        glm::mat3 m(1.0f);
        m[0][0] = m[1][1] = s;
        // Puts the canvas centre at the middle of the screen area. For a size of 800 x 600 and s =
        // 2 the offset is (800, 600), so the corner (-400, -300) lands on pixel (0, 0).
        m[2] = glm::vec3(size * 0.5f * s, 1.0f);
        Visit(c->gameObject(), c, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, m, {}, false, 1.0f, true, true);
    }
}

// Handles one object and then its children: read its components, resolve its rectangle, narrow the
// clip, append its node, arrange and recurse. The node goes in before the children's, so a parent
// is drawn beneath them. Clip, alpha and the flags are passed down as arguments, so siblings do
// not affect each other.
void UiSystem::Visit(GameObject* g, Canvas* canvas, const UiRect& parentRect, const glm::mat3& parentToScreen,
                     const UiRect& clip, bool clipped, float alpha, bool blocks, bool interactable) {
    if (!g->activeInHierarchy()) return;
    UiRect rect = parentRect;
    glm::mat3 toScreen = parentToScreen;
    const bool isCanvasRoot = g == canvas->gameObject();
    RectTransform* rt = isCanvasRoot ? nullptr : g->GetComponent<RectTransform>();
    VerticalLayoutGroup* group = nullptr;
    RectMask* mask = nullptr;
    // Starts from the inherited state; each enabled CanvasGroup then applies to the result of the
    // one before. With duplicates, the first layout group and the last mask are used.
    CanvasGroup::State state{alpha, interactable, blocks};
    for (size_t i = 0; i < g->componentCount(); ++i) {
        Component* comp = g->component(i);
        if (!comp->enabled()) continue;
        if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) state = cg->Apply(state);
        else if (auto* vg = dynamic_cast<VerticalLayoutGroup*>(comp); vg && !group) group = vg;
        else if (auto* rm = dynamic_cast<RectMask*>(comp)) mask = rm;
    }
    if (rt) {
        if (group && group->fitHeight) {
            const float width = rt->sizeDelta.x + (rt->anchorMax.x - rt->anchorMin.x) * parentRect.width;
            // sizeDelta holds only what exceeds the anchors' share of the parent. With anchors 0
            // to 1, a parent 300 high and a preferred height of 500, it becomes 200. This must
            // precede Resolve, which computes rect.
            rt->sizeDelta.y = group->PreferredHeight(width) - (rt->anchorMax.y - rt->anchorMin.y) * parentRect.height;
        }
        glm::vec2 pivotPos;
        rt->Resolve(parentRect, pivotPos, rect);
        // Only x and y follow the layout; the z of localPosition is left as it was.
        Transform& t = g->transform();
        t.localPosition.x = pivotPos.x;
        t.localPosition.y = pivotPos.y;
        toScreen = parentToScreen * rt->LocalMatrix(pivotPos);
    }
    UiRect childClip = clip;
    bool childClipped = clipped;
    if (mask) {
        const UiRect own = UiTransformRect(toScreen, rect);
        // Nested masks can only shrink the visible area. The node below takes childClip, so a mask
        // also clips the graphic on its own object.
        childClip = clipped ? UiRect::Intersect(clip, own) : own;
        childClipped = true;
    }
    if (Graphic* gr = g->GetComponent<Graphic>(); gr && gr->enabled()) {
        UiNode n;
        n.object = g;
        n.graphic = gr;
        n.canvas = canvas;
        n.toScreen = toScreen;
        n.rect = rect;
        n.clip = childClip;
        n.clipped = childClipped;
        n.alpha = state.alpha;
        n.blocksRaycasts = state.blocksRaycasts;
        n.interactable = state.interactable;
        n.scale = canvas->scaleFactor();
        nodes_.push_back(n);
    }
    // Arrange rewrites the children's anchors, sizes and positions, so it has to run before the
    // loop below resolves them.
    if (group) group->Arrange(rect);
    for (size_t i = 0; i < g->childCount(); ++i)
        Visit(g->child(i), canvas, rect, toScreen, childClip, childClipped, state.alpha, state.blocksRaycasts,
              state.interactable);
}

// Goes from last drawn to first, so the hit on top wins. The result points into nodes_ and is
// invalid after the next Layout.
const UiNode* UiSystem::Raycast(glm::vec2 p) {
    if (dirty_) Layout();
    for (size_t i = nodes_.size(); i-- > 0;) {
        const UiNode& n = nodes_[i];
        if (!n.graphic->raycastTarget || !n.blocksRaycasts) continue;
        if (n.clipped && !n.clip.Contains(p)) continue;
        if (std::abs(glm::determinant(n.toScreen)) < 1e-12f) continue;  // scaled to nothing
        const glm::vec2 local = UiTransformPoint(glm::inverse(n.toScreen), p);
        if (n.graphic->HitLocal(local, n.rect)) return &n;
    }
    return nullptr;
}

const UiDrawList& UiSystem::drawList() {
    // The cached list also depends on the tick owner: when another component takes over the
    // frame's Tick, the list is rebuilt. Without a live owner nothing counts as cached, and each
    // call builds anew.
    if (SameFrame(builtFrame_, builtOwner_) && builtOwner_ == tickOwner_) return drawList_;
    BuildDrawList();
    builtFrame_ = Time::frameCount();
    builtOwner_ = tickOwner_;
    return drawList_;
}

const UiDrawList& UiSystem::BuildDrawList() {
    // Lays out regardless of dirty_, so changes made since Tick's layout, for instance by input
    // callbacks, appear in this list.
    Layout();
    drawList_.Clear();
    for (const UiNode& n : nodes_) {
        Graphic* gr = n.graphic;
        const float alpha = n.alpha * gr->tint.a;
        if (alpha <= 0.001f) continue;
        glm::ivec4 clip(0);
        if (n.clipped) {
            // Outside its clip area altogether: rounding the empty area outwards would still leave
            // a row or column of pixels drawn.
            if (n.clip.empty()) continue;
            // Rounds outwards so that partly covered pixels stay visible: x = 10.4 with width 5
            // ends at 15.4, giving pixels 10 to 16 and a clip width of 6.
            const int x0 = static_cast<int>(std::floor(n.clip.x)), y0 = static_cast<int>(std::floor(n.clip.y));
            const int x1 = static_cast<int>(std::ceil(n.clip.x + n.clip.width));
            const int y1 = static_cast<int>(std::ceil(n.clip.y + n.clip.height));
            if (x1 <= x0 || y1 <= y0) continue;  // clipped away entirely
            clip = {x0, y0, x1 - x0, y1 - y0};
        }
        // One mesh buffer serves all graphics in turn. It must be cleared here, or the previous
        // graphic's quads and textures would be drawn again.
        mesh_.Clear();
        gr->PopulateMesh(mesh_, n.rect, n.scale);
        if (mesh_.vertices.empty()) continue;
        GameObject* g = n.object;
        // Effects run in component order, each on the output of the one before, and still in
        // element units because the screen transform comes later.
        for (size_t i = 0; i < g->componentCount(); ++i)
            if (auto* fx = dynamic_cast<MeshEffect*>(g->component(i)); fx && fx->enabled()) fx->ModifyMesh(mesh_);
        const glm::vec4 mul(glm::vec3(gr->tint), alpha);
        // The bound skips an incomplete last quad. q counts vertices, so q / 4 is the quad index
        // for the texture lookup.
        for (size_t q = 0; q + 3 < mesh_.vertices.size(); q += 4) {
            UiVertex v[4];
            for (int k = 0; k < 4; ++k) {
                v[k] = mesh_.vertices[q + k];
                v[k].position = UiTransformPoint(n.toScreen, v[k].position);
                v[k].color *= mul;
            }
            drawList_.AddQuad(mesh_.TextureOf(q / 4), clip, v[0], v[1], v[2], v[3]);
        }
    }
    return drawList_;
}

}  // namespace rl
