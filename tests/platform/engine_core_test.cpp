// Lifecycle, copying, handles, destruction and the clock of the engine core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace rl {
namespace {

// Checks the object lifecycle by recording hook calls as text and comparing the whole sequence.
// Probe components write to the log through Note, the fixture points this global at its own list,
// and the Frames helper drives the World that runs the hooks. Activation and building can fire
// Awake and OnEnable immediately, while Start, the updates and destruction wait for a frame. Other
// tests use the same world to check copying, transforms, handles and timing.
std::vector<std::string>* gLog = nullptr;
// Without a log the call does nothing, so hooks that run outside a test's own span are harmless.
void Note(const std::string& s) {
    if (gLog) gLog->push_back(s);
}

// The tag is read when a hook fires, not when the component is made. Setting tagName after
// AddComponent on an active object therefore comes too late for its Awake and OnEnable entries,
// which still say "p".
class Probe : public Behaviour<Probe> {
public:
    std::string tagName = "p";
    int updates = 0;
    void Awake() override { Note(tagName + ".Awake"); }
    void OnEnable() override { Note(tagName + ".OnEnable"); }
    void Start() override { Note(tagName + ".Start"); }
    void Update() override {
        ++updates;
        Note(tagName + ".Update");
    }
    void LateUpdate() override { Note(tagName + ".LateUpdate"); }
    void FixedUpdate() override { Note(tagName + ".FixedUpdate"); }
    void OnDisable() override { Note(tagName + ".OnDisable"); }
    void OnDestroy() override { Note(tagName + ".OnDestroy"); }
};

// Adds another component from inside Update, once.
class Spawner : public Behaviour<Spawner> {
public:
    bool spawned = false;
    void Update() override {
        // Without this flag every frame would add another Probe.
        if (spawned) return;
        spawned = true;
        // This adds a component while the world is in the middle of its updates, so the new Probe
        // must not be started or updated in the same pass.
        gameObject()->AddComponent<Probe>()->tagName = "late";
    }
};

// Holds references inside and outside its own tree.
class Linker : public Behaviour<Linker> {
public:
    Handle<GameObject> child;
    Handle<Probe> probe;
    Handle<GameObject> outside;
    std::vector<Handle<GameObject>> list;
    // Every handle a component holds must be passed on here, or the copy would go on pointing into
    // the original tree. Targets that were not copied stay as they are, so passing outside is
    // harmless.
    void RemapRefs(const RefRemapper& r) override {
        r(child);
        r(probe);
        r(outside);
        r(list);
    }
};

class EngineCore : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the log is attached, so anything it does to objects left from the
        // previous test isn't recorded in this one.
        World::Reset();
        gLog = &log;
    }
    // The log is a member and dies with the fixture, so the global must not keep pointing at it.
    void TearDown() override { gLog = nullptr; }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) World::Get().Frame(dt);
    }
    std::vector<std::string> log;
};

TEST_F(EngineCore, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Probe>();
    // A frame of 0.02 s is exactly one fixed step, which gives a single FixedUpdate in the list.
    Frames(1, 0.02);
    const std::vector<std::string> want = {"p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update",
                                           "p.LateUpdate"};
    EXPECT_EQ(log, want);
}

TEST_F(EngineCore, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Spawner>();
    Frames(1);
    Probe* late = g->GetComponent<Probe>();
    ASSERT_NE(late, nullptr);
    // After the first frame the component exists but has neither started nor updated. The second
    // frame does both, so the count is 1 and not 2.
    EXPECT_EQ(late->updates, 0);
    EXPECT_FALSE(late->started());
    Frames(1);
    EXPECT_TRUE(late->started());
    EXPECT_EQ(late->updates, 1);
}

TEST_F(EngineCore, HierarchyActivationDrivesEnableAndDisable) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>()->tagName = "c";
    Frames(1);
    // Drops the startup entries so that only the effects of activation are compared.
    log.clear();
    parent->SetActive(false);
    // Switching off the parent leaves the child's own flag alone, which is why the child comes
    // back when the parent does.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    child->SetActive(false);
    child->SetActive(false);  // no second OnDisable
    const std::vector<std::string> want = {"c.OnDisable", "c.OnEnable", "c.OnDisable"};
    EXPECT_EQ(log, want);

    // An object that was never active has not woken up.
    GameObject* sleeper = GameObject::Create("sleeper", parent);
    sleeper->SetActive(false);
    // Adding to an inactive object delays Awake until the object first becomes active.
    Probe* p = sleeper->AddComponent<Probe>();
    EXPECT_FALSE(p->awoken());
    sleeper->SetActive(true);
    EXPECT_TRUE(p->awoken());
}

TEST_F(EngineCore, BuildScopeDefersAwakeUntilFieldsAreSet) {
    Probe* p = nullptr;
    {
        // Awake waits for the end of this scope, so the braces matter: the first log entry already
        // carries the tag set inside them.
        World::BuildScope scope;
        p = GameObject::Create("g")->AddComponent<Probe>();
        p->tagName = "configured";
        EXPECT_TRUE(log.empty());
    }
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "configured.Awake");
}

TEST_F(EngineCore, FindDescendantIsDepthFirstInChildOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* deep = GameObject::Create("x", a);
    GameObject::Create("x", root);  // shallower but later sibling
    // The whole subtree of a is searched before its later sibling, so the deeper x wins over the
    // one directly under root.
    EXPECT_EQ(root->FindDescendant("x"), deep);
    // The search covers only what is below the object, never the object itself. FindPath, by
    // contrast, starts with the root's own name.
    EXPECT_EQ(root->FindDescendant("root"), nullptr);
    EXPECT_EQ(World::Get().FindPath("root/a/x"), deep);
    EXPECT_EQ(World::Get().FindPath("root/b"), nullptr);
}

TEST_F(EngineCore, WorldTransformsComposeThroughParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().localScale = glm::vec3(2.0f);
    GameObject* child = GameObject::Create("child", parent);
    child->transform().localPosition = {0, 0, 1};
    // Scale applies first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), turns to (2,
    // 0, 0) and moves to (12, 0, 0).
    const glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);  // +z turned 90 degrees about y points along +x
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // The second argument keeps the world position. With no parent left, the local position must
    // equal it.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().localPosition.x, 12.0f, 1e-4f);

    const glm::vec3 e(10, 20, 30);
    parent->transform().SetLocalEulerAngles(e);
    const glm::vec3 back = parent->transform().localEulerAngles();
    EXPECT_NEAR(back.x, 10, 1e-3f);
    EXPECT_NEAR(back.y, 20, 1e-3f);
    EXPECT_NEAR(back.z, 30, 1e-3f);
}

TEST_F(EngineCore, InstantiateRemapsInsideReferencesAndKeepsOutsideOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* tmpl = GameObject::Create("tmpl");
    GameObject* child = GameObject::Create("child", tmpl);
    Probe* probe = child->AddComponent<Probe>();
    probe->tagName = "orig";
    Linker* l = tmpl->AddComponent<Linker>();
    l->child = child;
    l->probe = probe;
    l->outside = outside;
    l->list = {child, outside};
    tmpl->transform().localPosition = {1, 2, 3};

    GameObject* holder = GameObject::Create("holder");
    // The copied component starts with the same handles as the original, and RemapRefs then
    // redirects those whose targets were copied along.
    GameObject* copy = Instantiate(tmpl, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->transform().localPosition, glm::vec3(1, 2, 3));
    Linker* cl = copy->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    GameObject* copyChild = copy->FindDescendant("child");
    EXPECT_EQ(cl->child.get(), copyChild);
    EXPECT_EQ(cl->probe.get(), copyChild->GetComponent<Probe>());
    EXPECT_EQ(cl->probe->tagName, "orig");
    EXPECT_EQ(cl->outside.get(), outside);
    // Elements of a list are treated one by one: the first follows the copy, the second keeps its
    // outside target.
    EXPECT_EQ(cl->list[0].get(), copyChild);
    EXPECT_EQ(cl->list[1].get(), outside);
    // The original is untouched.
    EXPECT_EQ(l->child.get(), child);
}

TEST_F(EngineCore, InstantiateOfInactiveTemplateHolderWakesTheCopy) {
    // The template is inactive only because of its parent; its own flag stays on. A copy made
    // without a parent is therefore active at once and wakes during Instantiate, with no frame
    // needed.
    GameObject* shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    GameObject* tmpl = GameObject::Create("tmpl", shelf);
    tmpl->AddComponent<Probe>()->tagName = "t";
    EXPECT_TRUE(log.empty());
    GameObject* copy = Instantiate(tmpl);
    EXPECT_TRUE(copy->activeInHierarchy());
    const std::vector<std::string> want = {"t.Awake", "t.OnEnable"};
    EXPECT_EQ(log, want);
}

TEST_F(EngineCore, DestroyEmptiesHandlesAtFrameEndChildrenFirst) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Probe>()->tagName = "parent";
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>()->tagName = "child";
    Handle<GameObject> hp(parent), hc(child);
    Handle<Probe> probe(child->GetComponent<Probe>());
    Frames(1);
    log.clear();
    // Destroy only schedules the removal. The next frame disables and destroys the child before
    // the parent, so a parent's OnDestroy runs after its children's.
    Destroy(parent);
    EXPECT_TRUE(hp);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(probe);
    const std::vector<std::string> want = {"child.OnDisable", "child.OnDestroy", "parent.OnDisable",
                                           "parent.OnDestroy"};
    EXPECT_EQ(log, want);
}

TEST_F(EngineCore, DelayedDestroyWaitsOnScaledTime) {
    Handle<GameObject> g(GameObject::Create("g"));
    Destroy(g.get(), 0.5f);
    Frames(20);  // 0.33 s
    EXPECT_TRUE(g);
    Time::SetTimeScale(0.0f);
    // A second of real time passes here, but none of it counts toward the delay while the scale is
    // 0.
    Frames(60);
    EXPECT_TRUE(g);
    Time::SetTimeScale(1.0f);
    // Twelve more frames add 0.2 s to the earlier 0.33 s, which passes the 0.5 s delay.
    Frames(12);
    EXPECT_FALSE(g);
}

TEST_F(EngineCore, FixedStepsPerFrameFollowElapsedScaledTime) {
    struct Case {
        double frame;
        int frames;
        uint64_t steps;
    };
    // Steps are elapsed time over 0.02 s, with the remainder carried between frames: four frames
    // of 0.05 s are worth 2.5 steps each and give 10, and two frames of 0.01 s share one step.
    // Sixty frames of 1/60 s must reach all 50 despite rounding.
    const Case cases[] = {
        {0.02, 10, 10}, {1.0 / 60.0, 60, 50}, {0.05, 4, 10}, {0.01, 10, 5}, {0.25, 2, 25},
    };
    for (const Case& c : cases) {
        // A new world starts the step count at 0, so the cases don't add up.
        World::Reset();
        for (int i = 0; i < c.frames; ++i) World::Get().Frame(c.frame);
        EXPECT_EQ(World::Get().time.fixedStepCount, c.steps) << "frame time " << c.frame;
    }
    World::Reset();
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(World::Get().time.fixedStepCount, 0u);
}

}  // namespace
}  // namespace rl
