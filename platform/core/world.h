#pragma once
// The engine's single game world: every scene object, the clock, delayed calls, routines,
// scenes and the frame loop. One world exists at a time; tests call World::Reset() for a fresh one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace rl {

struct RoutineRecord {
    enum class Wait { Run, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedStep, Until };
    RoutineId id = 0;
    Handle<Component> owner;
    Routine top;
    Routine::Handle leaf;
    Wait wait = Wait::Run;
    double wakeAt = 0.0;
    uint64_t yieldFrame = 0;
    uint64_t yieldFixedStep = 0;
    std::function<bool()> predicate;
    bool finished = false;
    bool cancelled = false;
};

// Progress of an asynchronous scene switch.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class World {
public:
    static World& Get();
    // The world, or null while none exists (during teardown).
    static World* TryGet();
    // Replaces the world with a fresh one (all objects destroyed without callbacks).
    static void Reset();
    // Destroys the world (at program end, before other services shut down).
    static void Shutdown();
    ~World();

    // One frame of `unscaledDelta` seconds: fixed steps, Update, delayed calls and routines,
    // LateUpdate, the render hook, end-of-frame routines, queued destruction.
    void Frame(double unscaledDelta);

    TimeState time;
    Random random;

    // Hooks of the engine's subsystems (physics, rendering), set by those subsystems.
    std::function<void(float)> physicsStep;
    std::function<void()> renderHook;
    std::function<void()> preFrameHook;  // input collection, before anything else in a frame

    // Scenes are built by registered builder functions.
    void RegisterScene(std::string name, std::function<void()> builder);
    bool HasScene(std::string_view name) const;
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const { return activeSceneName_; }

    // Root objects of every loaded scene, in creation order.
    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    GameObject* FindRoot(std::string_view name) const;
    // "Root/Child/Grandchild": a root by name, then direct children by name.
    GameObject* FindPath(std::string_view path) const;

    // While building (scene builders run inside one), Awake/OnEnable wait until the end of the
    // scope, so a builder can set fields before the component wakes up.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    GameObject* Instantiate(const GameObject* original, GameObject* parent);
    void Destroy(GameObject* object, float delay);
    void Destroy(Component* component);

    // Delayed calls.
    void AddInvoke(Component* owner, std::string_view name, double delay, double period, std::function<void()> fn);
    void CancelInvoke(const Component* owner, std::string_view name);  // empty name: all of owner's
    bool IsInvoking(const Component* owner, std::string_view name) const;
    size_t pendingInvokeCount() const { return invokes_.size(); }

    // Routines.
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    size_t routineCount() const;

    // Internal: called by GameObject/Component.
    GameObject* AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void ActivateComponent(Component* c);    // Awake (once) + OnEnable + queue Start
    void DeactivateComponent(Component* c);  // OnDisable when it was enabled
    bool building() const { return buildDepth_ > 0; }
    int activeSceneId() const { return activeSceneId_; }

private:
    World();
    struct Invocation {
        Handle<Component> owner;
        std::string name;
        double due;
        double period;  // < 0: once
        uint64_t seq;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double due;  // scaled time
    };

    void RunPendingStarts();
    void RunInvokes();
    void RunRoutines(RoutineRecord::Wait phase);
    void Resume(RoutineRecord& r);
    void SweepRoutines();
    void FlushBuild();
    void ProcessDestroyQueue();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void SwitchScene(const std::string& name);
    void CompactComponents();
    template <class Fn>
    void ForEachLive(Fn&& fn);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order; nulled on destruction
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Component>> pendingActivation_;  // deferred by BuildScope
    std::vector<std::unique_ptr<Invocation>> invokes_;
    std::vector<size_t> dueScratch_;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> destroyDue_, destroyLater_;  // scratch of ProcessDestroyQueue
    std::vector<std::unique_ptr<Invocation>> spareInvokes_;  // finished calls, reused by AddInvoke
    uint64_t invokeSeq_ = 0;
    RoutineId nextRoutineId_ = 1;
    int buildDepth_ = 0;
    bool componentsDirty_ = false;

    struct SceneDef {
        std::string name;
        std::function<void()> builder;
    };
    std::vector<SceneDef> scenes_;
    std::string activeSceneName_;
    int activeSceneId_ = 0;
    int nextSceneId_ = 1;
    std::shared_ptr<AsyncOperation> pendingLoad_;

    static std::unique_ptr<World> instance_;
};

}  // namespace rl
