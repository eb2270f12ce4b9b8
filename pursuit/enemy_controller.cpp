/*
 * Trails the runner through a delay buffer. FixedUpdate stores the runner's position and state and
 * turns the oldest entry into a target point and a wanted state; Update eases x and y toward that
 * target, steps the depth separately when distanceEnemy changes, and starts the clip for a new
 * state. ReStart has to run first, since it looks up the runner and measures the offset to keep;
 * without a runner nothing is buffered. Once the run has ended, CheckCatch picks the closing clip
 * from the way the runner fell.
 */
#include "pursuit/enemy_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/modules.h"
#include "frontend/page_main_game.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/debug/inspector.h"
#include "runner/hero_controller.h"
#include "runner/hero_hooks.h"

namespace rl {

namespace {

// The states in which the pursuer neither follows nor moves: the menu, the start animation and the
// pause dialog (a stopped clock stops him too).
bool Idle() {
    const StatusGame s = Modules::statusGame;
    return Time::timeScale() <= 0.0f || s == StatusGame::menu || s == StatusGame::start || s == StatusGame::pause;
}

// Both end states let CheckCatch run; the sideways aim in FollowHero and the clip replay in Update
// test for over alone.
bool Over() { return Modules::statusGame == StatusGame::over || Modules::statusGame == StatusGame::stop; }

}  // namespace

// Goes through the main page on each call, so it follows whichever instance the page holds now.
EnemyController* EnemyController::Find() {
    PageMainGame* page = PageMainGame::Find();
    GameObject* enemy = page ? page->createEnemyLeft.get() : nullptr;
    return enemy ? enemy->GetComponent<EnemyController>() : nullptr;
}

// Awake calls this too, so the flag makes it harmless for the page to register earlier. Named
// operations carry no arguments here, so each lambda fixes them: ReStart by name passes firstStart
// as false and therefore starts the run clip.
void EnemyController::RegisterOperations() {
    static bool done = false;
    if (done) return;
    done = true;
    OperationRegistry::Register<EnemyController>(
        "CallAniStartIdle", std::function<void(EnemyController&)>([](EnemyController& e) {
            e.CallAniNew(e.aniIdleStart, StatusHero::idle, true, 1.0f);
        }));
    OperationRegistry::Register<EnemyController>(
        "CallAniRun", std::function<void(EnemyController&)>([](EnemyController& e) {
            e.CallAniNew(e.aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
        }));
    OperationRegistry::Register<EnemyController>(
        "ReStart", std::function<void(EnemyController&)>([](EnemyController& e) { e.ReStart(false); }));
}

void EnemyController::Awake() {
    RegisterOperations();
    RegisterInspector();
    // Coming back from the bonus road with the pursuer near shows him again.
    if (!HeroHooks::showEnemy)
        HeroHooks::showEnemy = [] {
            // Looked up when the hook fires rather than captured, so the hook does not depend on
            // the instance that installed it.
            if (EnemyController* e = Find()) e->ShowMesh();
        };
    // FollowHero keeps at most timeDelayFollow entries, so one more than that is enough to avoid
    // growth in play. The lower bound of 1 stops a negative setting from turning into an enormous
    // size.
    stepHero.reserve(static_cast<size_t>(std::max(timeDelayFollow, 1)) + 1);
    aniHero.reserve(static_cast<size_t>(std::max(timeDelayFollow, 1)) + 1);
}

void EnemyController::Start() {
    // The target starts at his own place, so Update does not pull him toward the world origin
    // before the buffer has filled.
    pointNewEnemy = transform().position();
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f);
}

HeroController* EnemyController::Hero() const { return myHero.get(); }

glm::vec3 EnemyController::HeroPosition() const {
    if (HeroController* h = Hero()) return h->Position();
    return transform().position();
}

// The order matters: he is placed first, then the runner is looked up, and then the offset between
// them is measured. Measuring earlier would keep the offset of the old place. With pointX 0 and
// the runner at x 2 the offset is 2, so a runner later at x 5 gives him a target of 3. Without a
// runner the offset is zero.
void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    stepHero.clear();
    aniHero.clear();
    SetNearFarPoint(true);
    GameObject* runner = Modules::mainCharacter.get();
    myHero = runner ? runner->GetComponent<HeroController>() : nullptr;
    detalPoint = HeroPosition() - transform().position();
    if (!firstStart)
        CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// Distances 0 and 1 both count as near. The runner is fetched from Modules because ReStart calls
// this before it renews myHero.
void EnemyController::SetNearFarPoint(bool newPointX) {
    GameObject* runner = Modules::mainCharacter.get();
    HeroController* hero = runner ? runner->GetComponent<HeroController>() : Hero();
    const glm::vec3 here = transform().position();
    const float y = hero ? hero->Position().y : here.y;
    const bool near = Modules::distanceEnemy < 2;
    const glm::vec3 p{newPointX ? pointX : here.x, y, near ? pointZNear : pointZFar};
    transform().SetPosition(p);
    // Moving the target along with him keeps Update from sliding him back to an older one.
    pointNewEnemy = p;
    if (near)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::ShowMesh() {
    if (Modules::useBonus) return;
    GameObject* self = gameObject();
    for (size_t i = 0; i < self->childCount(); ++i) self->child(i)->SetActive(true);
}

// Only the children are switched off; the root stays active, so he goes on following unseen and
// can be shown again.
void EnemyController::HideMesh() {
    GameObject* self = gameObject();
    for (size_t i = 0; i < self->childCount(); ++i) self->child(i)->SetActive(false);
}

bool EnemyController::MeshShown() const {
    const GameObject* self = gameObject();
    return self->childCount() > 0 && self->child(0)->activeSelf();
}

// A 2 second clip at speed 0.5 returns 4 seconds. The wanted state stays untouched, unlike in
// CallAniNew.
float EnemyController::CallAniMenu(const AnimationClipPtr& clip, float speed) {
    ClipPlayer* player = aniEnemy.get();
    if (!player || !clip || speed <= 0.0f) return 0.0f;
    player->Play(clip, speed, ClipPlayer::WrapMode::Loop);
    return clip->length() / speed;
}

void EnemyController::CallAniNew(const AnimationClipPtr& clip, StatusHero type, bool loop, float speedMore,
                                 float speedAdd, float maxSpeed) {
    ClipPlayer* player = aniEnemy.get();
    if (!player || !clip) return;
    // Recorded only when the clip can really play.
    mesRunAniNow = type;
    // With numEditSpeed 0.75, a speedMore of 1 and a speedAdd of 0.5 give 1.25; a maxSpeed of 1
    // would bring that down to 1.
    float speed = numEditSpeed * speedMore + speedAdd;
    if (maxSpeed != -1.0f) speed = std::min(speed, maxSpeed);
    player->Play(clip, speed, loop ? ClipPlayer::WrapMode::Loop : ClipPlayer::WrapMode::Once);
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::fall:
            CallAniNew(aniFall, StatusHero::fall, false);
            break;
        case StatusHero::jump:
            CallAniNew(aniJump, StatusHero::jump, false);
            break;
        case StatusHero::run:
            ReturnRunBasic();
            break;
        default:
            break;  // rolls and lane changes keep the clip that plays
    }
}

void EnemyController::ReturnRunBasic() {
    CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::PlaySound(const std::shared_ptr<const AudioClip>& clip) {
    if (!playAudio || !clip) return;
    if (AudioSource* source = audioEnemy.get()) {
        source->clip = clip;
        source->Play();
    } else {
        HeroHooks::PlayAudioClipFree(clip, false);
    }
}

// ---------------------------------------------------------------- every physics step

void EnemyController::FixedUpdate() {
    // Nothing is buffered while idle, so the delay counts running steps and a pause does not use
    // it up.
    if (Idle()) return;
    FollowHero();
}

void EnemyController::FollowHero() {
    HeroController* hero = Hero();
    if (!hero) return;
    stepHero.push_back(hero->Position());
    aniHero.push_back(hero->statusHero);
    // With a delay of 10 the first nine steps only fill the buffer. The tenth uses the position
    // from nine steps before and then drops it, leaving nine entries for the next step.
    if (static_cast<int>(stepHero.size()) < timeDelayFollow) return;
    const glm::vec3 p = stepHero.front() - detalPoint;
    // After a crash he heads at once for the x of the runner's GetOldPoint, without delay or
    // offset; the height still comes from the buffer.
    const float x = Modules::statusGame == StatusGame::over ? hero->GetOldPoint().x : p.x;
    pointNewEnemy = {x, p.y, transform().position().z};
    // This only names the wanted state; Update starts the clip.
    mesRunAniNow = aniHero.front();
    // Ten entries at most: erasing at the front keeps the capacity, so steady play never allocates.
    stepHero.erase(stepHero.begin());
    aniHero.erase(aniHero.begin());
}

// ---------------------------------------------------------------- every frame

void EnemyController::Update() {
    if (Idle()) return;
    const float dt = Time::deltaTime();
    if (Over()) CheckCatch();
    MoveNearFarFollow();
    RunMoveNearFarFollow(dt);

    // Sideways and up with the delayed runner, at his own depth.
    Transform& t = transform();
    // Read after the near/far step, so that writing the position below keeps the new depth.
    const glm::vec3 here = t.position();
    // At 60 frames per second this covers a third of the remaining way each frame. From 0.05
    // seconds per frame on the factor is 1, which lands on the target instead of overshooting.
    const float k = std::clamp(20.0f * dt, 0.0f, 1.0f);
    const glm::vec3 target{pointNewEnemy.x, pointNewEnemy.y, here.z};
    t.SetPosition(here + (target - here) * k);

    // Acts on a change of state, so a one-shot clip is not restarted on each frame that the state
    // lasts.
    if (Modules::statusGame == StatusGame::play && mesRunAniNow != mesRunAniOld) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    // Replays the clip of the wanted state once a one-shot has run out. A finished fall holds its
    // last pose, and after the run the closing clip is left alone.
    if (Modules::statusGame != StatusGame::over && mesRunAniNow != StatusHero::fall) {
        ClipPlayer* player = aniEnemy.get();
        if (player && !player->isPlaying()) PlayAnimation();
    }
}

// The overGame flag lets the closing clip start once per run; ReStart clears it.
void EnemyController::CheckCatch() {
    if (overGame) return;
    HeroController* hero = Hero();
    if (!hero) return;
    switch (hero->statusHero) {
        case StatusHero::fallC:
            overGame = true;
            CallAniNew(aniAttack, StatusHero::fallC, false);
            break;
        case StatusHero::fallB:
        case StatusHero::fallA:
            overGame = true;
            CallAniNew(aniStan, hero->statusHero, false);
            break;
        default:
            break;  // not down yet: look again next frame
    }
}

void EnemyController::MoveNearFarFollow() {
    const int d = Modules::distanceEnemy;
    // A distance of 0 is not remembered either: going 1, 0, 1 starts no move, while 2, 0, 1 still
    // brings him near.
    if (d == oldDistanceEnemy || d == 0) return;
    oldDistanceEnemy = d;
    // Fixed when the move begins: 15 at game speed 2 is 30 units per second, even if the game
    // speed changes on the way.
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (d >= 2) {
        PlaySound(Modules::audioPoFar);
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else {
        PlaySound(Modules::audioPoNear);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        // Shown at the start of the approach so that he is seen closing in; when dropping back he
        // is hidden only on arrival.
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow(float dt) {
    if (!mesMoveNearFar) return;
    Transform& t = transform();
    glm::vec3 p = t.position();
    const float step = speedMove * dt;
    const float gap = pointFinalMove - p.z;
    // The last step lands exactly on the goal. With a step of 0.25, a gap of 0.3 shrinks to 0.05
    // and the next frame closes it.
    p.z = std::abs(gap) <= step ? pointFinalMove : p.z + (gap > 0.0f ? step : -step);
    t.SetPosition(p);
    // The sign turns the test around for each direction, so a move that starts at or beyond its
    // goal also ends here.
    if ((pointFinalMove - p.z) * static_cast<float>(sightCheckMove) <= 0.0f) {
        mesMoveNearFar = false;
        if (sightCheckMove < 0) HideMesh();
    }
}

// ---------------------------------------------------------------- scripted runs

void EnemyController::RegisterInspector() {
    static bool done = false;
    if (done) return;
    done = true;
    // The pursuer is looked up for each query. Having none gives the same empty answer as an
    // unknown field, while a pursuer without a clip gives an empty string.
    Inspector::RegisterPrefix("enemy", [](std::string_view field) -> std::optional<nlohmann::json> {
        EnemyController* e = Find();
        if (!e) return std::nullopt;
        const glm::vec3 p = e->transform().position();
        if (field == "shown") return e->MeshShown();
        if (field == "x") return p.x;
        if (field == "y") return p.y;
        if (field == "z") return p.z;
        if (field == "mesRunAniNow") return std::string(StatusHeroName(e->mesRunAniNow));
        if (field == "overGame") return e->overGame;
        if (field == "mesMoveNearFar") return e->mesMoveNearFar;
        if (field == "clip") {
            const ClipPlayer* player = e->aniEnemy.get();
            const AnimationClip* clip = player ? player->clip() : nullptr;
            return clip ? clip->name : std::string();
        }
        return std::nullopt;
    });
}

}  // namespace rl
