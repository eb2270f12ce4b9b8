/*
 * Owns the single World and carries its objects from creation through activation, start and
 * per-frame callbacks to destruction. ActivateComponent wakes a component and queues its Start,
 * RunPendingStarts makes that call, and ForEachLive then reaches the component while it is active
 * and enabled. Callbacks may create, cancel or destroy things in the middle of a pass, so the
 * passes walk by index or through handles, cancelling only sets a mark, and the lists are tidied
 * at fixed points of Frame.
 */
#include "platform/core/world.h"

#include <algorithm>

namespace rl {

std::unique_ptr<World> World::instance_;

namespace {
// Delays arrive as floats; compare due times with a tolerance so 5 x 0.02 s reaches a 0.1 s delay.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

World::World() = default;

// Creates the world on first use. While a world is being destroyed instance_ is already null, so
// teardown code has to ask TryGet(), or a new world would come up halfway through.
World& World::Get() {
    if (!instance_) instance_.reset(new World());
    return *instance_;
}

World* World::TryGet() { return instance_.get(); }

void World::Reset() {
    // The old world is gone before the new one is made, so code running in its teardown gets null
    // from TryGet() and not the new world.
    std::unique_ptr<World> old = std::move(instance_);
    old.reset();
    instance_.reset(new World());
}

void World::Shutdown() { instance_.reset(); }

World::~World() {
    // Routine frames first (they may hold state of their components), then the objects.
    routines_.clear();
    invokes_.clear();
    // instance_ is already null here, so components skip unregistering.
    roots_.clear();
}

// ---------------------------------------------------------------- objects

GameObject* World::AdoptRoot(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->parent_ = nullptr;
    roots_.push_back(std::move(object));
    return raw;
}

// Passes ownership to the caller: dropping the result destroys the object. Returns null when the
// object is not a root.
std::unique_ptr<GameObject> World::ReleaseRoot(GameObject* object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == object) {
            std::unique_ptr<GameObject> out = std::move(*it);
            roots_.erase(it);
            return out;
        }
    return nullptr;
}

// The oldest match wins. Roots already marked for destruction are skipped, so a replacement with
// the same name is found before the old one is gone.
GameObject* World::FindRoot(std::string_view name) const {
    for (const auto& r : roots_)
        if (r->name == name && !r->destroying_) return r.get();
    return nullptr;
}

// For "A/B/C" the root is "A" and "B/C" goes to FindChildPath. Without a slash, substr takes the
// whole path as the root's name.
GameObject* World::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindChildPath(path.substr(slash + 1));
}

void World::RegisterComponent(Component* c) {
    c->worldIndex_ = components_.size();
    components_.push_back(c);
}

// Clears the slot but keeps it, because ForEachLive may be walking the list by index and erasing
// would shift the components behind it.
void World::UnregisterComponent(Component* c) {
    if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c) {
        components_[c->worldIndex_] = nullptr;
        componentsDirty_ = true;
    }
}

// Closes the gaps in place and keeps creation order. Each moved component gets its new
// worldIndex_, which UnregisterComponent relies on. Frame calls this last, when no pass over the
// list is running.
void World::CompactComponents() {
    if (!componentsDirty_) return;
    size_t out = 0;
    for (Component* c : components_)
        if (c) {
            c->worldIndex_ = out;
            components_[out++] = c;
        }
    components_.resize(out);
    componentsDirty_ = false;
}

// Can be called repeatedly: the flags let Awake run once, OnEnable once per enabling, and Start be
// queued once. Each flag is set before its callback, so a nested activation from inside the
// callback does not repeat it.
void World::ActivateComponent(Component* c) {
    if (buildDepth_ > 0) {
        pendingActivation_.emplace_back(c);
        return;
    }
    GameObject* go = c->owner_;
    if (!go->activeInHierarchy_ || go->destroying_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have switched its own object off; OnEnable and Start then wait for the next
        // activation.
        if (!go->activeInHierarchy_) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
    if (c->enabled_ && !c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.emplace_back(c);
    }
}

// Clearing enabledCalled_ pairs each OnDisable with an earlier OnEnable and lets a later
// activation call OnEnable again.
void World::DeactivateComponent(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

World::BuildScope::BuildScope() { ++World::Get().buildDepth_; }
World::BuildScope::~BuildScope() {
    World& w = World::Get();
    // Scopes nest, and only the outermost one wakes the components collected so far.
    if (--w.buildDepth_ == 0) w.FlushBuild();
}

void World::FlushBuild() {
    // Activation can start more building; take the list each round.
    while (!pendingActivation_.empty()) {
        std::vector<Handle<Component>> list;
        list.swap(pendingActivation_);
        for (auto& h : list)
            if (Component* c = h.get()) ActivateComponent(c);
    }
}

namespace {
struct CloneState {
    RefRemapper remap;
    std::vector<Component*> clones;
};
}  // namespace

// Copies the tree, attaches it, sets scene ids, remaps references and only then activates, so the
// first Awake already sees a complete copy. Returns null for a null original or one being
// destroyed.
GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || original->destroying_) return nullptr;
    CloneState st;
    // Copy the tree without waking anything up.
    struct Copier {
        World& w;
        CloneState& st;
        std::unique_ptr<GameObject> Copy(const GameObject* src, GameObject* dstParent) {
            auto dst = std::unique_ptr<GameObject>(new GameObject(src->name));
            GameObject* d = dst.get();
            // Both objects and components are entered in the map from original to copy, which
            // RemapRefs receives below.
            st.remap.map[src] = d;
            d->tag = src->tag;
            d->layer_ = src->layer_;
            d->activeSelf_ = src->activeSelf_;
            d->transform_.localPosition = src->transform_.localPosition;
            d->transform_.localRotation = src->transform_.localRotation;
            d->transform_.localScale = src->transform_.localScale;
            d->parent_ = dstParent;
            for (const auto& c : src->components_) {
                std::unique_ptr<Component> copy = c->Clone();
                Component* raw = copy.get();
                raw->owner_ = d;
                st.remap.map[c.get()] = raw;
                st.clones.push_back(raw);
                d->components_.push_back(std::move(copy));
                w.RegisterComponent(raw);
            }
            for (const auto& ch : src->children_) d->children_.push_back(Copy(ch.get(), d));
            return dst;
        }
    } copier{*this, st};

    std::unique_ptr<GameObject> copy = copier.Copy(original, parent);
    GameObject* root = copy.get();
    // The copy joins its parent only once the tree is complete, so cloning an object under itself
    // does not copy the copy.
    if (parent) {
        root->sceneId_ = parent->sceneId_;
        parent->children_.push_back(std::move(copy));
    } else {
        root->sceneId_ = activeSceneId_;
        AdoptRoot(std::move(copy));
    }
    struct SetScene {
        static void Apply(GameObject* g, int id) {
            g->sceneId_ = id;
            for (auto& ch : g->children_) Apply(ch.get(), id);
        }
    };
    SetScene::Apply(root, root->sceneId_);

    // Needs the finished map, since a component may refer to an object that was copied after it.
    for (Component* c : st.clones) c->RemapRefs(st.remap);

    // Everything is in place: now the copy becomes active like a freshly loaded object.
    root->activeInHierarchy_ = false;
    struct Clear {
        static void Apply(GameObject* g) {
            g->activeInHierarchy_ = false;
            for (auto& ch : g->children_) Apply(ch.get());
        }
    };
    Clear::Apply(root);
    root->RefreshActive(parent ? parent->activeInHierarchy_ : true);
    return root;
}

// Without a delay the object is marked at once, which hides it from FindRoot and ForEachLive, but
// it stays in memory until the queue is processed. With a delay it lives on normally until then.
// The delay counts scaled time, so it stands still at clock rate 0.
void World::Destroy(GameObject* object, float delay) {
    if (!object || object->destroying_) return;
    if (delay <= 0.0f) {
        object->MarkDestroying();
        destroyQueue_.push_back({object, nullptr, time.time});
    } else {
        destroyQueue_.push_back({object, nullptr, time.time + delay});
    }
}

// The component is not marked, so it keeps getting callbacks until the queue is processed.
void World::Destroy(Component* component) {
    if (!component) return;
    destroyQueue_.push_back({nullptr, component, time.time});
}

void World::ProcessDestroyQueue() {
    if (destroyQueue_.empty()) return;
    // Both lists keep their room from frame to frame, so a steady stream of destroys allocates nothing.
    std::vector<PendingDestroy>& due = destroyDue_;
    std::vector<PendingDestroy>& later = destroyLater_;
    due.clear();
    later.clear();
    for (auto& p : destroyQueue_) (p.due <= time.time + kTimeEpsilon ? due : later).push_back(p);
    // The waiting entries go back before any callback runs. Whatever OnDestroy queues lands in
    // destroyQueue_ and not in the list being walked, and is handled in the next frame.
    destroyQueue_.swap(later);
    for (auto& p : due) {
        if (GameObject* g = p.object.get()) {
            g->MarkDestroying();
            DestroyNow(g);
        } else if (Component* c = p.component.get()) {
            DestroyComponentNow(c);
        }
    }
}

// OnDisable comes before OnDestroy, and a component that never woke up gets neither. Its delayed
// calls and routines are cancelled before the component is freed.
void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->owner_;
    if (go->activeInHierarchy_) DeactivateComponent(c);
    if (c->awoken_) c->OnDestroy();
    CancelInvoke(c, {});
    StopRoutinesOf(c);
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            list.erase(it);
            break;
        }
}

void World::DestroyNow(GameObject* g) {
    Handle<GameObject> self(g);
    // Children first, each through a handle since callbacks may destroy siblings.
    std::vector<Handle<GameObject>> kids;
    kids.reserve(g->children_.size());
    for (auto& ch : g->children_) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (GameObject* c = k.get()) DestroyNow(c);
    // A child's callback may have destroyed this object too, so g must not be touched before this
    // check.
    if (!self) return;
    // Walks by index and reads the size each time, since a callback may add components.
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (g->activeInHierarchy_) DeactivateComponent(c);
        if (c->awoken_) c->OnDestroy();
        CancelInvoke(c, {});
        StopRoutinesOf(c);
    }
    if (!self) return;
    if (GameObject* p = g->parent_) {
        auto& sib = p->children_;
        for (auto it = sib.begin(); it != sib.end(); ++it)
            if (it->get() == g) {
                // Takes the object out of the list first, so its destructor runs when the parent's
                // children no longer contain it.
                std::unique_ptr<GameObject> dying = std::move(*it);
                sib.erase(it);
                return;
            }
    } else {
        std::unique_ptr<GameObject> dying = ReleaseRoot(g);
    }
}

// ---------------------------------------------------------------- delayed calls

void World::AddInvoke(Component* owner, std::string_view name, double delay, double period,
                      std::function<void()> fn) {
    if (!owner || !fn) return;
    std::unique_ptr<Invocation> inv;
    if (spareInvokes_.empty()) {
        inv = std::make_unique<Invocation>();
    } else {
        inv = std::move(spareInvokes_.back());
        spareInvokes_.pop_back();
        inv->cancelled = false;
    }
    inv->owner = owner;
    inv->name.assign(name);
    inv->due = time.time + std::max(0.0, delay);
    inv->period = period;
    inv->seq = ++invokeSeq_;
    inv->fn = std::move(fn);
    invokes_.push_back(std::move(inv));
}

// Only marks the calls, because RunInvokes may be in the middle of its list and holds indices into
// it; RunInvokes removes them at its end.
void World::CancelInvoke(const Component* owner, std::string_view name) {
    for (auto& inv : invokes_)
        if (!inv->cancelled && inv->owner.get() == owner && (name.empty() || inv->name == name)) inv->cancelled = true;
}

bool World::IsInvoking(const Component* owner, std::string_view name) const {
    for (const auto& inv : invokes_)
        if (!inv->cancelled && inv->owner.get() == owner && (name.empty() || inv->name == name)) return true;
    return false;
}

// Collects the due calls first and then runs them by due time. A call added by a callback is not
// in that collection, so even a zero delay waits for the next run.
void World::RunInvokes() {
    dueScratch_.clear();
    for (size_t i = 0; i < invokes_.size(); ++i) {
        Invocation& inv = *invokes_[i];
        if (!inv.cancelled && !inv.owner) inv.cancelled = true;
        if (!inv.cancelled && inv.due <= time.time + kTimeEpsilon) dueScratch_.push_back(i);
    }
    std::sort(dueScratch_.begin(), dueScratch_.end(), [this](size_t a, size_t b) {
        const Invocation& x = *invokes_[a];
        const Invocation& y = *invokes_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (size_t idx : dueScratch_) {
        Invocation* inv = invokes_[idx].get();  // stable: owned by unique_ptr
        // Checked again here, as an earlier call in this pass may have cancelled this one or
        // destroyed its owner.
        if (inv->cancelled || !inv->owner) continue;
        if (inv->period < 0.0) {
            // Marked before the call, so IsInvoking no longer counts it inside its own callback,
            // and a new call under the same name is a separate record.
            inv->cancelled = true;
            inv->fn();
        } else {
            inv->due += std::max(inv->period, 1e-6);
            // Missed repeats are dropped, not made up for. With period 0.5 and due 1.0, a run at
            // time 2.2 first gives 1.5, which is past, so the next call is due at 2.7. A period of
            // 0 fires once per run.
            if (inv->due <= time.time) inv->due = time.time + std::max(inv->period, 1e-6);
            inv->fn();
        }
    }
    // Finished calls go to the spare list (their callback released) rather than back to the heap.
    size_t kept = 0;
    // Moves the remaining calls forward in order; the resize then cuts off the emptied slots.
    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (invokes_[i]->cancelled) {
            invokes_[i]->fn = nullptr;
            invokes_[i]->owner = {};
            spareInvokes_.push_back(std::move(invokes_[i]));
        } else {
            if (kept != i) invokes_[kept] = std::move(invokes_[i]);
            ++kept;
        }
    }
    invokes_.resize(kept);
}

// ---------------------------------------------------------------- routines

RoutineId World::StartRoutine(Component* owner, Routine routine) {
    if (!owner || routine.done()) return 0;
    GameObject* go = owner->owner_;
    if (!go || !go->activeInHierarchy_ || go->destroying_) return 0;  // like the engine: no routines on inactive objects
    auto rec = std::make_unique<RoutineRecord>();
    RoutineRecord* r = rec.get();
    r->id = nextRoutineId_++;
    r->owner = owner;
    r->top = std::move(routine);
    r->top.handle().promise().record = r;
    r->leaf = r->top.handle();
    routines_.push_back(std::move(rec));
    Resume(*r);
    return r->id;
}

// Only marks the record, since the routine being stopped may be the one now running; SweepRoutines
// frees it at the end of the frame.
void World::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->cancelled = true;
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner.get() == owner) r->cancelled = true;
}

size_t World::routineCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        if (!r->finished && !r->cancelled) ++n;
    return n;
}

void World::Resume(RoutineRecord& r) {
    // The old wait is cleared before resuming, because the routine sets its next one while it
    // runs.
    r.wait = RoutineRecord::Wait::Run;
    r.predicate = nullptr;
    Routine::Handle leaf = r.leaf;
    leaf.resume();
}

void World::RunRoutines(RoutineRecord::Wait phase) {
    using W = RoutineRecord::Wait;
    // A resumed routine may start others, so the size is read each round. Records are held by
    // pointer and stay put when the list grows.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineRecord* r = routines_[i].get();
        if (r->finished || r->cancelled) continue;
        if (!r->owner) {
            r->cancelled = true;
            continue;
        }
        bool ready = false;
        // These waits need a frame later than yieldFrame, even when wakeAt has already passed, so
        // a wait of zero seconds does not resume in that same frame.
        const bool later = time.frameCount > r->yieldFrame;
        switch (r->wait) {
            case W::NextFrame: ready = phase == W::NextFrame && later; break;
            case W::Seconds: ready = phase == W::NextFrame && later && time.time + kTimeEpsilon >= r->wakeAt; break;
            case W::SecondsRealtime:
                ready = phase == W::NextFrame && later && time.unscaledTime + kTimeEpsilon >= r->wakeAt;
                break;
            case W::Until: ready = phase == W::NextFrame && later && r->predicate && r->predicate(); break;
            case W::EndOfFrame: ready = phase == W::EndOfFrame; break;
            // Counts steps and not frames, since one frame can hold several fixed steps or none.
            case W::FixedStep: ready = phase == W::FixedStep && time.fixedStepCount > r->yieldFixedStep; break;
            case W::Run: break;
        }
        if (ready) Resume(*r);
    }
}

void World::SweepRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RoutineRecord>& r) { return r->finished || r->cancelled; }),
                    routines_.end());
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, std::function<void()> builder) {
    // Registering a known name replaces its builder, so names stay unique.
    for (auto& s : scenes_)
        if (s.name == name) {
            s.builder = std::move(builder);
            return;
        }
    scenes_.push_back({std::move(name), std::move(builder)});
}

bool World::HasScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s.name == name) return true;
    return false;
}

void World::LoadScene(std::string_view name) { LoadSceneAsync(name); }

// Only records the request; the switch happens at the start of a later Frame, so the caller's
// scene is not torn down under it. One load is pending at a time, and a newer request takes its
// place.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    pendingLoad_ = op;
    return op;
}

void World::SwitchScene(const std::string& name) {
    const SceneDef* def = nullptr;
    for (auto& s : scenes_)
        if (s.name == name) def = &s;
    if (!def) return;
    // Unload every root that is not kept across loads.
    std::vector<Handle<GameObject>> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad) doomed.emplace_back(r.get());
    for (auto& h : doomed)
        if (GameObject* g = h.get()) {
            g->MarkDestroying();
            DestroyNow(g);
        }
    activeSceneId_ = nextSceneId_++;
    activeSceneName_ = name;
    // Holds back Awake and OnEnable until the builder has returned; they run when the scope closes
    // at the end of this function.
    BuildScope scope;
    def->builder();
}

// ---------------------------------------------------------------- the frame

template <class Fn>
void World::ForEachLive(Fn&& fn) {
    // The count is fixed up front, so components created during the pass are not visited until the
    // next one.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_) continue;
        const GameObject* go = c->owner_;
        if (!go->activeInHierarchy_ || go->destroying_) continue;
        fn(c);
    }
}

void World::RunPendingStarts() {
    if (pendingStarts_.empty()) return;
    // Handles only the starts queued so far; those added by a Start stay for the next call. A
    // component that is inactive at its turn leaves the queue, and its next activation queues it
    // again.
    const size_t n = pendingStarts_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    pendingStarts_.erase(pendingStarts_.begin(), pendingStarts_.begin() + static_cast<long>(n));
}

void World::Frame(double unscaledDelta) {
    if (preFrameHook) preFrameHook();
    if (pendingLoad_) {
        auto op = pendingLoad_;
        if (op->allowSceneActivation) {
            // Cleared before the switch, so a load requested by the new scene's builder is kept
            // for the next frame.
            pendingLoad_.reset();
            SwitchScene(op->sceneName);
            op->progress = 1.0f;
            op->isDone = true;
        } else {
            // The load stays pending and reports 0.9 until allowSceneActivation is set.
            op->progress = 0.9f;
        }
    }

    ++time.frameCount;
    time.unscaledDeltaTime = unscaledDelta;
    time.unscaledTime += unscaledDelta;
    // The cap applies before the rate: a frame of 2 s advances scaled time by 1/3 s at rate 1,
    // while unscaledTime still gains the full 2 s.
    time.deltaTime = std::min(unscaledDelta, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;

    RunPendingStarts();
    time.fixedAccumulator += time.deltaTime;
    time.fixedStepsThisFrame = 0;
    // Runs as many whole steps as the scaled time allows and keeps the rest. With 0.02 s steps, a
    // 0.05 s frame runs 2 and leaves 0.01, and another such frame runs 3. The small tolerance
    // keeps rounding from delaying a step that is due.
    while (time.fixedAccumulator + 1e-9 >= time.fixedDeltaTime) {
        time.fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        ++time.fixedStepCount;
        ++time.fixedStepsThisFrame;
        time.inFixedStep = true;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        if (physicsStep) physicsStep(static_cast<float>(time.fixedDeltaTime));
        time.inFixedStep = false;
        RunRoutines(RoutineRecord::Wait::FixedStep);
    }
    // The tolerance can leave the rest slightly below zero.
    if (time.fixedAccumulator < 0.0) time.fixedAccumulator = 0.0;

    // Components created during the fixed steps get their Start here, before the first Update, as
    // ForEachLive skips those not started.
    RunPendingStarts();
    ForEachLive([](Component* c) { c->Update(); });
    RunInvokes();
    RunRoutines(RoutineRecord::Wait::NextFrame);
    ForEachLive([](Component* c) { c->LateUpdate(); });
    if (renderHook) renderHook();
    RunRoutines(RoutineRecord::Wait::EndOfFrame);
    // The clean-up comes last, when the callbacks and routines of this frame have returned, so
    // nothing still running loses its object or record.
    ProcessDestroyQueue();
    SweepRoutines();
    CompactComponents();
}

}  // namespace rl
