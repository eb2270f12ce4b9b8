#pragma once
// The UI of the current world: every canvas and play area, the layout pass, the EventSystem and
// the draw list the renderer draws over the 3D scene. Driven by the UI components themselves (the
// first Canvas or PlayAreaInput updated in a frame runs the frame's routing), so it needs no set-up
// and survives World::Reset (everything it holds is a Handle).
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/object.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/ui_node.h"

namespace rl {

class Canvas;
class Component;
class GameObject;
class PlayAreaInput;

class UiSystem {
public:
    static UiSystem& Get();

    // Lays out and routes this frame's touches once per frame (later calls in the frame do nothing).
    void Tick(Component* caller);
    // Builds the frame's draw list from every canvas, back to front, reusing its buffers.
    const UiDrawList& BuildDrawList();
    // The draw list of this frame, built on first use in the frame.
    const UiDrawList& drawList();

    // The layout pass: every visible graphic in draw order, with matrices and clipping.
    void Layout();
    const std::vector<UiNode>& nodes() const { return nodes_; }
    // Marks the layout stale (a callback may have changed the UI); the next raycast lays out again.
    void MarkDirty() { dirty_ = true; }
    // The top-most raycast target under a screen point, or null (lays out first when stale).
    const UiNode* Raycast(glm::vec2 screen);

    EventSystem& eventSystem() { return events_; }
    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    void RegisterPlayArea(PlayAreaInput* p);
    void UnregisterPlayArea(PlayAreaInput* p);
    const std::vector<Handle<PlayAreaInput>>& playAreas() const { return playAreas_; }

private:
    UiSystem();
    void Visit(GameObject* g, Canvas* canvas, const UiRect& parentRect, const glm::mat3& parentToScreen,
               const UiRect& clip, bool clipped, float alpha, bool blocks, bool interactable);
    bool SameFrame(uint64_t frame, const Handle<Component>& owner) const;

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<PlayAreaInput>> playAreas_;
    std::vector<Canvas*> order_;
    std::vector<UiNode> nodes_;
    UiMesh mesh_;
    UiDrawList drawList_;
    EventSystem events_;
    bool dirty_ = true;
    uint64_t tickFrame_ = 0;
    Handle<Component> tickOwner_;
    uint64_t builtFrame_ = 0;
    Handle<Component> builtOwner_;
};

}  // namespace rl
