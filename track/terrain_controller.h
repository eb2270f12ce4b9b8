#pragma once
// The chain of shown track pieces (on the main camera object): lays pieces from the scene's code
// list with random substitutes, moves the chain toward the runner every frame, recycles pieces
// left behind, adds the distance score, keeps the score-to-beat panel, runs the speed ramp and the
// bonus road's reverse run, and saves/restores the track position for the menu.
// One controller exists at a time (Find()); while it exists scripted runs can read "track.NAME" for
// indexScenesNow, runCodeTerrain, runFront, pointFirst, pointCodeTerrain, listCodeTerrain,
// oldIndexScenesNow, oldSpeedGame, maxShowTerrainFront, maxShowTerrainBack, shownCount, and
// shownCodes / shownZ (the shown pieces' codes and z, oldest first).
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

namespace rl {

class CreatePoolTerrains;
class TerrainInformation;
class HttpRequest;

class TerrainController : public Behaviour<TerrainController> {
public:
    int indexScenesNow = 0;                  // track scene in use
    std::vector<int> listIndexScenesNormal;  // scene numbers for ordinary running
    std::vector<int> listIndexScenesBonus;   // scene numbers for the bonus road
    int maxShowTerrainFront = 4;  // pieces laid at a reset / scene switch; the substitutes' free window
    int maxShowTerrainBack = 4;   // pieces laid when the bonus road starts
    int originMaxShowFront = 4;   // set-up values of the two above, taken at Start
    int originMaxShowBack = 4;
    int runFront = 1;  // 1 normal running, -1 the bonus road in reverse
    std::vector<Handle<TerrainInformation>> listShowTerrain;  // shown pieces, oldest first
    int runCodeTerrain = 0;        // code position of the next piece to lay
    float pointCodeTerrain = 0.0f;  // z of the first piece laid into an empty chain
    std::string listCodeTerrain;    // pending codes to replay, ";"-separated
    float numEditSpeed = 0.75f;     // distance per second per unit of game speed
    float pointBySpeed = 1.0f;      // score per unit of distance
    float timeChangeSpeed = 3.0f;   // seconds between speed steps
    float stepSpeedMove = 0.001f;   // speed added per step
    float destanShowMore = 15.0f;   // distance behind the runner at which a piece is recycled
    Handle<GameObject> effectAvatar;         // template of the floating avatar
    Handle<GameObject> containEffectAvatar;  // HUD parent of that effect
    Handle<CreatePoolTerrains> poolTerrains;  // taken from poolTerrains of Modules at Start
    float oldSpeedGame = 1.0f;      // game speed saved while the bonus road runs
    int oldIndexScenesNow = -1;     // normal scene to return to after the bonus road; -1 none
    float pointFirst = 0.0f;        // z of the oldest piece when the run ended
    float distanEffect = 3.0f;      // how far the track is pushed back after a crash
    float speedEffect = 0.25f;      // push-back per frame after a crash
    float oldTimeEffect = 0.0f;     // time of the last avatar effect
    float oldTimeLoad = 0.0f;       // time of the last avatar download

    // The live controller, or null.
    static TerrainController* Find();

    // Lays the track for a new run from the saved track position and starts the speed ramp.
    void ResetTerrain();
    // Replaces the chain by a normal scene; -1: the scene saved before the bonus road, else a
    // random normal scene other than the current one.
    void SetNewScene(int indexScene);
    // Starts the bonus road: a random bonus scene laid backward from its last piece, run in reverse.
    void SetBonusScene();
    // The track position to save: (scene, first piece position, z of the oldest piece, runner height).
    glm::vec4 GetPointRunTerrain();

    // Lays the next piece of the scene (a substitute when the roll or the replay says so).
    void AddNewTerrain(bool handleSafe);
    // Appends the shown pieces' codes, oldest first, ";"-separated, to listCodeTerrain.
    void GetListCodeTerrainNow();
    // One step of the speed ramp; reschedules itself as "UpdateSpeedMap".
    void UpdateSpeedMap();
    // One step of the bonus road's speed build-up; reschedules itself as "UpdateSpeedBack".
    void UpdateSpeedBack();
    // Downloads an opponent's picture into the score-to-beat panel's "Avatar" (at most one per 0.2 s).
    void LoadImage(const std::string& url);
    // The same at once, without the 0.2 s guard: the run's first opponent, set up by the main page.
    // A later LoadImage still wins over it when its picture comes in late.
    void LoadImageNow(const std::string& url);
    // The floating avatar with a picture and a text (at most one per 0.2 s); destroyed after 1 s.
    void CreateEffectAvatar(const Sprite& sprite, const std::string& text);

    // Pieces of scene `indexScene`'s pool (empty when there is none).
    const std::vector<Handle<TerrainInformation>>& ScenePool(int indexScene) const;
    // Code count of scene `indexScene` (0 when there is none).
    int SceneCodeCount(int indexScene) const;
    // The 7-digit score text: nearest integer (half to even), left-padded with "0" to 7 digits.
    static std::string FormatScore(float score);
    // Whether indexScene is one of listIndexScenesNormal.
    bool IsNormalScene(int indexScene) const;
    // The picture download in flight (null when none; released once it has ended).
    const std::shared_ptr<HttpRequest>& avatarRequest() const { return avatarRequest_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    void ResolvePool();
    void HideAllShown();
    void MoveTrack();
    void UpdateScore(float distance);
    void UpdateHighScorePanel();
    void ExpireAvatarEffects();
    Routine LoadImageRoutine(std::string url, int load);
    void RegisterInspector();
    TerrainInformation* Oldest() const;
    TerrainInformation* Newest() const;

    std::shared_ptr<HttpRequest> avatarRequest_;
    int avatarLoads_ = 0;  // pictures asked for so far; only the latest one may land
    long long shownScore_ = -1;    // value the score text shows now (-1: not yet written)
    long long shownMissing_ = -1;  // value the points-missing text shows now
    // Avatar effects made so far; one that has had its second goes back here, hidden, for reuse.
    struct AvatarEffect {
        Handle<GameObject> object;
        float until = 0.0f;
    };
    std::vector<AvatarEffect> avatarEffects_;
};

}  // namespace rl
