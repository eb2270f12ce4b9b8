/*
 * Builds the endless track from pooled pieces and moves it along z past the runner. ResetTerrain,
 * SetNewScene and SetBonusScene choose a scene and a direction and lay the first pieces through
 * AddNewTerrain; MoveTrack then shifts them each frame, drops the oldest and lays another.
 * listShowTerrain holds the shown pieces in laying order, runCodeTerrain is the next code to lay,
 * and runFront is 1 forward or -1 in the reverse part of a bonus road. Forward distance also feeds
 * the score and the panel of the rival to beat.
 */
#include "track/terrain_controller.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/modules.h"
#include "core/number_text.h"
#include "localization/text_case.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/debug/inspector.h"
#include "platform/net/http_request.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_information.h"
#include "track/track_hooks.h"

namespace rl {

namespace {

// Set by Awake, so the controller that woke last is the one Find returns.
Handle<TerrainController> gCurrent;
// Lets ScenePool return a reference even when there is no pool or the scene index is out of range.
const std::vector<Handle<TerrainInformation>> kNoPool;

bool Shown(const Handle<GameObject>& h) {
    GameObject* obj = h.get();
    return obj && obj->activeInHierarchy();
}

void SetShown(const Handle<GameObject>& h, bool shown) {
    if (GameObject* obj = h.get()) obj->SetActive(shown);
}

float PieceZ(const TerrainInformation* piece) { return piece->transform().position().z; }

void MovePieceZ(TerrainInformation* piece, float dz) {
    Transform& t = piece->transform();
    glm::vec3 p = t.position();
    p.z += dz;
    t.SetPosition(p);
}

void SetLabel(GameObject* obj, std::string text) {
    if (!obj) return;
    if (Text* label = obj->GetComponent<Text>()) label->SetText(std::move(text));
}

Image* FindImage(GameObject* parent, std::string_view name) {
    GameObject* obj = Modules::FindChildObject(parent, name);
    return obj ? obj->GetComponent<Image>() : nullptr;
}

Text* FindText(GameObject* parent, std::string_view name) {
    GameObject* obj = Modules::FindChildObject(parent, name);
    return obj ? obj->GetComponent<Text>() : nullptr;
}

}  // namespace

TerrainController* TerrainController::Find() { return gCurrent.get(); }

void TerrainController::Awake() {
    gCurrent = this;
    // The set-up values, before anything (the main page may reset the track before our Start).
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    ResolvePool();
    RegisterInspector();
}

void TerrainController::Start() { ResolvePool(); }

void TerrainController::OnDestroy() {
    // An older controller destroyed after a newer one has woken must leave the newer one's handle
    // and inspector names in place.
    if (gCurrent.get() == this) {
        gCurrent.reset();
        Inspector::UnregisterPrefix("track");
    }
}

void TerrainController::RemapRefs(const RefRemapper& r) {
    r(listShowTerrain);
    r(effectAvatar);
    r(containEffectAvatar);
    r(poolTerrains);
    avatarEffects_.clear();  // a copy makes its own effects
}

// The entry points call this again because the pool object may not have been found in Awake; once
// it is found, the first test ends the call.
void TerrainController::ResolvePool() {
    if (poolTerrains) return;
    if (GameObject* pool = Modules::poolTerrains.get()) poolTerrains = pool->GetComponent<CreatePoolTerrains>();
}

const std::vector<Handle<TerrainInformation>>& TerrainController::ScenePool(int indexScene) const {
    const CreatePoolTerrains* pool = poolTerrains.get();
    if (!pool || indexScene < 0 || indexScene >= static_cast<int>(pool->listUseTerrain.size())) return kNoPool;
    return pool->listUseTerrain[static_cast<size_t>(indexScene)].listTerrain;
}

int TerrainController::SceneCodeCount(int indexScene) const { return static_cast<int>(ScenePool(indexScene).size()); }

bool TerrainController::IsNormalScene(int indexScene) const {
    return std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), indexScene) !=
           listIndexScenesNormal.end();
}

TerrainInformation* TerrainController::Oldest() const {
    return listShowTerrain.empty() ? nullptr : listShowTerrain.front().get();
}

TerrainInformation* TerrainController::Newest() const {
    return listShowTerrain.empty() ? nullptr : listShowTerrain.back().get();
}

// Switching the pieces off also frees them for reuse: AddNewTerrain takes a substitute piece only
// if it is inactive.
void TerrainController::HideAllShown() {
    for (const Handle<TerrainInformation>& h : listShowTerrain)
        if (TerrainInformation* piece = h.get()) piece->gameObject()->SetActive(false);
    listShowTerrain.clear();
}

// ------------------------------------------------------------------ laying

void TerrainController::AddNewTerrain(bool handleSafe) {
    ResolvePool();
    // Laying code 0 in the reverse run leaves runCodeTerrain at -1, so the next call turns the run
    // round. With codes 2, 1, 0 shown, the reversed list is 0, 1, 2, nearest piece first, and
    // laying goes on at code 3.
    if (runCodeTerrain < 0) {
        // The reverse run has used the scene's first piece: turn and run forward over the scene.
        runCodeTerrain = static_cast<int>(listShowTerrain.size());
        std::reverse(listShowTerrain.begin(), listShowTerrain.end());
        // A build-up call still waiting would otherwise add to the speed restored on the next
        // line.
        CancelInvoke("UpdateSpeedBack");
        Modules::speedGame = oldSpeedGame;
        Modules::startBonusRoad = true;
        runFront = 1;
        // This recursion goes one level deep, since runCodeTerrain is now a list size and no
        // longer negative.
        AddNewTerrain(handleSafe);
        TrackHooks::ShowMessageBonusRoad(2);
        return;
    }
    const std::vector<Handle<TerrainInformation>>& pool = ScenePool(indexScenesNow);
    const int count = static_cast<int>(pool.size());
    if (runCodeTerrain >= count) {
        if (Modules::useBonus) return;  // the bonus scene simply runs out
        runCodeTerrain = 0;
    }
    // The guide loops over the scene's first maxShowTerrainFront codes: with 5 of them, code 4 is
    // followed by code 0.
    if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
    if (count == 0) return;

    // The planned piece is the one at the code's own place in the pool. On a forward run another
    // piece, whose code is in its listTerrainRan, may take its place.
    TerrainInformation* planned = pool[static_cast<size_t>(runCodeTerrain)].get();
    TerrainInformation* chosen = planned;
    if (runFront >= 1 && planned) {
        const std::vector<std::string>& subs = planned->listTerrainRan;
        int k = -1;
        if (!listCodeTerrain.empty()) {
            // Replaying a saved sequence: the saved code decides, and no number is drawn.
            const size_t sep = listCodeTerrain.find(';');
            // From "A;B;C" this takes A and leaves "B;C" for the next pieces. A code that is not
            // among the substitutes leaves the planned piece in place, and after the last code
            // random choice resumes.
            const std::string_view first = std::string_view(listCodeTerrain).substr(0, sep);
            if (!subs.empty()) {
                for (size_t i = 0; i < subs.size(); ++i)
                    if (subs[i] == first) {
                        k = static_cast<int>(i);
                        break;
                    }
            }
            if (sep == std::string::npos)
                listCodeTerrain.clear();
            else
                listCodeTerrain.erase(0, sep + 1);
        } else {
            // The first number decides whether to substitute, the second which code: percentRan 30
            // substitutes for r 0 to 29. The first is drawn even when there are no substitutes.
            const int r = Random::RangeInt(0, 100);
            if (!subs.empty() && r < planned->percentRan) k = Random::RangeInt(0, static_cast<int>(subs.size()));
        }
        if (k >= 0) {
            const std::string& code = subs[static_cast<size_t>(k)];
            // A usable substitute exists, is not on the track now, and carries the wanted code.
            auto free = [&](int i) -> TerrainInformation* {
                TerrainInformation* p = pool[static_cast<size_t>(i)].get();
                return p && !p->gameObject()->activeSelf() && p->codeTerrain == code ? p : nullptr;
            };
            TerrainInformation* found = nullptr;
            // The window of pieces due next is never taken, so they stay free when their turn comes.
            for (int i = 0; i < runCodeTerrain && !found; ++i) found = free(i);
            // With runCodeTerrain 10 and maxShowTerrainFront 5, the search covers 0 to 9 and then
            // 15 onward, leaving 10 to 14 alone. If no piece is free, the planned one is laid.
            for (int i = runCodeTerrain + maxShowTerrainFront; i < count && !found; ++i) found = free(i);
            if (found) chosen = found;
        }
    }

    if (chosen) {
        // pointCodeTerrain places a piece only when the list is empty; later pieces join edge to
        // edge. After a piece of length 40 at z 100, one of length 60 goes to 100 + 20 + 30 = 150
        // forward, or to 50 in reverse.
        float z = pointCodeTerrain;
        if (TerrainInformation* last = Newest()) {
            const float dir = static_cast<float>(runFront);
            z = PieceZ(last) + dir * 0.5f * last->lengthTerrain + dir * 0.5f * chosen->lengthTerrain;
        }
        chosen->transform().SetPosition(glm::vec3(0.0f, 0.0f, z));
        chosen->gameObject()->SetActive(true);
        chosen->Restart(handleSafe);
        listShowTerrain.emplace_back(chosen);
    }
    // The position moves on even when the pool entry was empty and nothing was laid; otherwise
    // later calls would stick on that entry.
    runCodeTerrain += runFront >= 1 ? 1 : -1;
}

// Appends the codes oldest first, in the form AddNewTerrain reads back, so the caller must clear
// listCodeTerrain beforehand. Substituted pieces are recorded under their own codes, not the
// planned ones.
void TerrainController::GetListCodeTerrainNow() {
    for (const Handle<TerrainInformation>& h : listShowTerrain) {
        const TerrainInformation* piece = h.get();
        if (!piece) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += piece->codeTerrain;
    }
}

// ------------------------------------------------------------------ run set-up and scenes

void TerrainController::ResetTerrain() {
    ResolvePool();
    CancelInvoke("UpdateSpeedBack");
    // The speed ramp is started again at the end of this method; without this cancel, a second
    // reset could leave two ramps running.
    CancelInvoke("UpdateSpeedMap");
    // -1 means that no normal scene is waiting to be returned to.
    oldIndexScenesNow = -1;
    SetShown(Modules::panelFakeCity, true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;

    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    runFront = 1;
    // A saved position the data no longer has (or a bonus scene) starts scene 0 from its beginning.
    if (indexScenesNow < 0 || SceneCodeCount(indexScenesNow) == 0 ||
        (!listIndexScenesNormal.empty() && !IsNormalScene(indexScenesNow))) {
        indexScenesNow = 0;
        runCodeTerrain = 0;
        pointCodeTerrain = 0.0f;
        listCodeTerrain.clear();
    }
    // A saved code of -1, which GetPointRunTerrain can return, would otherwise make AddNewTerrain
    // act as if a reverse run had just ended.
    if (runCodeTerrain < 0) runCodeTerrain = 0;

    HideAllShown();
    // Empty pool entries use up a call without laying a piece, so the number of tries is limited:
    // 5 pieces wanted from 20 codes allows 26. Without the limit, a scene with no usable piece
    // would loop forever.
    const int attempts = maxShowTerrainFront + SceneCodeCount(indexScenesNow) + 1;
    // The first piece gets handleSafe false and the ones after it true.
    for (int i = 0; i < attempts && static_cast<int>(listShowTerrain.size()) < maxShowTerrainFront; ++i)
        AddNewTerrain(!listShowTerrain.empty());

    InvokeRepeating("UpdateSpeedMap", timeChangeSpeed, timeChangeSpeed, [this] { UpdateSpeedMap(); });
}

// A normal scene put aside by SetBonusScene takes precedence over indexScene. Without one, a
// negative indexScene asks for a random normal scene other than the current one.
void TerrainController::SetNewScene(int indexScene) {
    ResolvePool();
    SetShown(Modules::panelFakeCity, true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    if (runFront < 0) {
        // Left while still running backward: the speed build-up must not follow into the scene.
        CancelInvoke("UpdateSpeedBack");
        Modules::speedGame = oldSpeedGame;
    }
    runFront = 1;
    HideAllShown();

    // Read before indexScenesNow is overwritten, so that the random choice can avoid the scene
    // just left.
    const int inUse = indexScenesNow;
    if (oldIndexScenesNow != -1) {
        indexScenesNow = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    } else {
        indexScenesNow = indexScene;
        if (indexScene < 0) {
            // The redraw loop below ends only if a different scene exists. From scenes 0 and 2
            // with 0 in use it draws until it gets 2; with 0 alone the loop is skipped and 0 is
            // used again.
            const bool another = std::any_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                             [&](int s) { return s != inUse; });
            if (another) {
                do {
                    indexScenesNow = listIndexScenesNormal[static_cast<size_t>(
                        Random::RangeInt(0, static_cast<int>(listIndexScenesNormal.size())))];
                } while (indexScenesNow == inUse);
            } else {
                indexScenesNow = listIndexScenesNormal.empty() ? inUse : listIndexScenesNormal.front();
            }
        }
    }
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(true);
}

void TerrainController::SetBonusScene() {
    ResolvePool();
    // Leaves before the speed, the list or the saved scene is touched, so the current run simply
    // goes on.
    if (listIndexScenesBonus.empty()) return;
    SetShown(Modules::panelFakeCity, false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    // Saved before it is set to zero: the reverse run starts from a standstill, and both
    // AddNewTerrain at the turn and SetNewScene put this value back.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0.0f;
    runFront = -1;
    HideAllShown();
    // Keep the normal scene to return to, even if a bonus road is started twice in a row.
    if (oldIndexScenesNow == -1 || IsNormalScene(indexScenesNow)) oldIndexScenesNow = indexScenesNow;
    indexScenesNow = listIndexScenesBonus[static_cast<size_t>(
        Random::RangeInt(0, static_cast<int>(listIndexScenesBonus.size())))];
    // The reverse run starts at the scene's last code and works down to 0, placing each piece at a
    // lower z than the one before.
    runCodeTerrain = SceneCodeCount(indexScenesNow) - 1;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    // Stops once code 0 is laid, because one more call would turn the run forward during set-up. A
    // scene of 3 codes lays 3 pieces even if maxShowTerrainBack is 5.
    for (int i = 0; i < maxShowTerrainBack && runFront < 0 && runCodeTerrain >= 0; ++i) AddNewTerrain(true);
    CancelInvoke("UpdateSpeedBack");
    // The track stands still for timeShowChest before the build-up begins. The preceding cancel
    // keeps an earlier bonus road from leaving a second chain running.
    Invoke("UpdateSpeedBack", Modules::timeShowChest, [this] { UpdateSpeedBack(); });
}

// Returns the scene in x, the code index in y, the z of the oldest piece in z and the ground
// height in w, and refills listCodeTerrain to match. Outside the normal scenes it returns zeros
// and leaves the list as it was.
glm::vec4 TerrainController::GetPointRunTerrain() {
    ResolvePool();
    const float x = static_cast<float>(indexScenesNow);
    if (!IsNormalScene(indexScenesNow)) return glm::vec4(0.0f);
    const float w = TrackHooks::GroundNear();
    listCodeTerrain.clear();
    // runCodeTerrain is the next code to lay, so the oldest shown piece lies maxShowTerrainFront
    // codes back. With next code 2, 5 pieces shown and 20 codes, 2 - 5 + 20 gives 17; in the
    // guide's loop of 5 it gives 2.
    int first = runCodeTerrain - maxShowTerrainFront;
    if (first < 0) first += Modules::gameGuide == "YES" ? maxShowTerrainFront : SceneCodeCount(indexScenesNow);
    const float y = static_cast<float>(first);

    if (listShowTerrain.size() >= 2) {
        const TerrainInformation* oldest = listShowTerrain[0].get();
        const TerrainInformation* second = listShowTerrain[1].get();
        if (oldest && !oldest->supportMenu) {
            const std::vector<Handle<TerrainInformation>>& pool = ScenePool(indexScenesNow);
            // An oldest piece without supportMenu cannot be the starting point, so the search
            // walks back to the nearest earlier code that has it, with no saved sequence. The
            // upper bound keeps i inside the pool, and -1 reports that none was found.
            for (int i = std::min(first - 1, static_cast<int>(pool.size()) - 1); i >= 0; --i) {
                const TerrainInformation* p = pool[static_cast<size_t>(i)].get();
                if (p && p->supportMenu) return glm::vec4(x, static_cast<float>(i), 0.0f, 0.0f);
            }
            return glm::vec4(x, -1.0f, 0.0f, 0.0f);
        }
        // True when the near edge of the second piece is less than destanShowMore ahead of z 0:
        // for length 40 and destanShowMore 5, when its centre is below 25. The sequence is then
        // kept, but z is returned as 0 instead of the oldest piece's position.
        if (oldest && second && !second->supportMenu &&
            PieceZ(second) < 0.5f * second->lengthTerrain + destanShowMore) {
            GetListCodeTerrainNow();
            return glm::vec4(x, y, 0.0f, 0.0f);
        }
    }
    const TerrainInformation* oldest = Oldest();
    if (!oldest) return glm::vec4(x, y, 0.0f, w);
    GetListCodeTerrainNow();
    return glm::vec4(x, y, PieceZ(oldest), w);
}

// ------------------------------------------------------------------ speed

void TerrainController::UpdateSpeedMap() {
    // Runs as a repeating call every timeChangeSpeed; cancelling it ends the ramp.
    if (Modules::statusGame != StatusGame::play) return;
    // The limit is tested before the step, so the speed can pass it for one interval: with maximum
    // 30 and step 1, 30 becomes 31, and the next call sets 30 and ends the ramp.
    if (Modules::speedGame > Modules::maxSpeedGame) {
        Modules::speedGame = Modules::maxSpeedGame;
        CancelInvoke("UpdateSpeedMap");
        return;
    }
    Modules::speedGame += stepSpeedMove;
}

void TerrainController::UpdateSpeedBack() {
    // From 0 the speed gains 0.75 every quarter second and stops at 10.5 on the 14th call, as 13
    // calls give just 9.75. Each call arranges the next under the same name, so one CancelInvoke
    // ends the chain.
    Modules::speedGame += 0.75f;
    if (Modules::speedGame >= 10.0f) return;
    Invoke("UpdateSpeedBack", 0.25f, [this] { UpdateSpeedBack(); });
}

// ------------------------------------------------------------------ per frame

void TerrainController::LateUpdate() {
    // Kept outside MoveTrack, whose early returns would leave effects on screen while the track
    // stands still.
    ExpireAvatarEffects();
    MoveTrack();
}

void TerrainController::MoveTrack() {
    if (Modules::statusGame == StatusGame::over) {
        if (Modules::runGameOverEffect || listShowTerrain.empty()) return;
        TerrainInformation* oldest = Oldest();
        if (!oldest) return;
        // The start position is taken once, as the later frames must measure the slide from the
        // same point.
        if (!Modules::getPointFirst) {
            Modules::getPointFirst = true;
            pointFirst = PieceZ(oldest);
        }
        // A fixed step per frame, not scaled by the frame time.
        for (const Handle<TerrainInformation>& h : listShowTerrain)
            if (TerrainInformation* piece = h.get()) MovePieceZ(piece, speedEffect);
        // With pointFirst -10 and distanEffect 5, the slide ends once the oldest piece is beyond z
        // -5; the flag then stops further movement.
        if (PieceZ(oldest) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
        return;
    }
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) return;
    // While the bonus panel is up, the track waits for runAffterDownBonus.
    if (Shown(Modules::panelBGEffectBonus) && !Modules::runAffterDownBonus) return;
    if (listShowTerrain.empty()) return;

    const float d = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * Time::deltaTime();
    // The runner's advance is made by moving the pieces: toward negative z on a forward run,
    // toward positive z in reverse.
    const float move = runFront == 1 ? -d : d;
    for (const Handle<TerrainInformation>& h : listShowTerrain)
        if (TerrainInformation* piece = h.get()) MovePieceZ(piece, move);

    if (runFront == 1) {
        TerrainInformation* oldest = Oldest();
        // True once the far edge is destanShowMore behind z 0: a piece of length 40 with
        // destanShowMore 5 goes at z -25. It is hidden and dropped before the next is laid, so the
        // same piece can be chosen again at once.
        if (oldest && PieceZ(oldest) <= -0.5f * oldest->lengthTerrain - destanShowMore) {
            oldest->gameObject()->SetActive(false);
            listShowTerrain.erase(listShowTerrain.begin());
            AddNewTerrain(true);
        }
    } else {
        TerrainInformation* newest = Newest();
        // In reverse the newest piece is the one at the lowest z. When its centre reaches
        // -destanShowMore, another is laid behind it and the oldest, farthest ahead, is dropped.
        if (newest && PieceZ(newest) >= -destanShowMore) {
            if (TerrainInformation* oldest = Oldest()) oldest->gameObject()->SetActive(false);
            listShowTerrain.erase(listShowTerrain.begin());
            AddNewTerrain(true);
        }
    }

    // Distance covered in the guide or in the reverse run earns no points.
    if (Modules::gameGuide != "YES" && runFront == 1) UpdateScore(d);
    // During a race the race panel stands in for the score-to-beat panel, and passing the rival
    // is what wins it.
    if (Shown(Modules::panelHighScoreNow) || (Modules::startViewOnline && Shown(Modules::panelViewEnemy)))
        UpdateHighScorePanel();
}

std::string TerrainController::FormatScore(float score) {
    std::string digits = IntText(RoundToInt(score));
    // Pads to seven digits, so 1234 becomes 0001234; longer scores are left whole.
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    return digits;
}

void TerrainController::UpdateScore(float distance) {
    Modules::scorePlayer += distance * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    const long long shown = RoundToInt(Modules::scorePlayer);
    GameObject* label = Modules::textScorePlay.get();
    // The label is rewritten only when the rounded score changes. Without a label shownScore_
    // stays as it was, so a label that appears later is still filled in.
    if (!label || shown == shownScore_) return;
    shownScore_ = shown;
    SetLabel(label, FormatScore(Modules::scorePlayer));
}

void TerrainController::UpdateHighScorePanel() {
    GameObject* panel = Modules::panelHighScoreNow.get();
    if (!panel) return;
    Image* avatar = FindImage(panel, "Avatar");
    // While the rival is ahead, the panel just counts down the missing points. Once he is caught,
    // the code below shows the effect and moves on to the next rival, the last entry of the three
    // lists being the current one.
    if (Modules::totalScoreNow > Modules::scorePlayer) {
        const long long missing = RoundToInt(Modules::totalScoreNow - Modules::scorePlayer);
        if (missing != shownMissing_) {
            shownMissing_ = missing;
            SetLabel(Modules::textHighScore.get(), IntText(missing));
        }
        return;
    }
    // A missing score is not negative, so -1 forces the next rival's first count to be written
    // even if it equals the last one shown.
    shownMissing_ = -1;
    // Copied now because the panel's picture is replaced below, while the effect must show the
    // rival just passed. The name is likewise read before it changes.
    const Sprite current = avatar ? avatar->sprite : Sprite{};
    if (Modules::fbHighScore.empty()) {
        // Reached through the race panel after its last rival is passed: nothing is left to beat.
        if (!panel->activeInHierarchy()) return;
        CreateEffectAvatar(current, TrackHooks::PlayHighScore(Modules::indexLanguage));
        panel->SetActive(false);
        return;
    }
    Text* name = FindText(panel, "TextHighScore");
    CreateEffectAvatar(current, name ? name->text() : std::string());
    const size_t count = Modules::fbHighScore.size();
    if (count < 2) {
        panel->SetActive(false);
    } else {
        // The last entry is the rival just passed, so the next one is before it: index 1 of 3. The
        // name and picture lists are checked separately, as they may be shorter than the score
        // list.
        const size_t next = count - 2;
        if (avatar) avatar->SetSprite(Modules::iconAvatarNull ? Sprite::FromTexture(Modules::iconAvatarNull) : Sprite{});
        if (next < Modules::fbAvatarEnemy.size()) LoadImage(Modules::fbAvatarEnemy[next]);
        if (name && next < Modules::fbNameEnemy.size()) name->SetText(TextCase::Upper(Modules::fbNameEnemy[next]));
        Modules::totalScoreNow = Modules::fbHighScore[next];
    }
    // Removed after the next rival has been read, which makes him the last entry for the following
    // call.
    Modules::fbHighScore.pop_back();
    if (!Modules::fbNameEnemy.empty()) Modules::fbNameEnemy.pop_back();
    if (!Modules::fbAvatarEnemy.empty()) Modules::fbAvatarEnemy.pop_back();
}

// ------------------------------------------------------------------ avatar effect and picture

void TerrainController::CreateEffectAvatar(const Sprite& sprite, const std::string& text) {
    const float now = Time::time();
    // Several rivals passed within 0.2 s give one effect, the first.
    if (now - oldTimeEffect < 0.2f) return;
    oldTimeEffect = now;
    GameObject* tmpl = effectAvatar.get();
    if (!tmpl) return;
    // Each effect lives a second; a finished one is shown again rather than a new copy made.
    AvatarEffect* slot = nullptr;
    for (AvatarEffect& e : avatarEffects_)
        if (GameObject* g = e.object.get(); g && !g->activeSelf()) {
            slot = &e;
            break;
        }
    if (!slot) {
        GameObject* made = Instantiate(tmpl, containEffectAvatar.get());
        if (!made) return;
        made->SetActive(false);
        avatarEffects_.push_back({made, 0.0f});
        slot = &avatarEffects_.back();
    }
    GameObject* effect = slot->object.get();
    slot->until = now + 1.0f;
    effect->SetActive(true);
    if (Image* image = FindImage(effect, "Avatar")) image->SetSprite(sprite);
    if (Text* label = FindText(effect, "TextHighScore")) label->SetText(text);
}

void TerrainController::ExpireAvatarEffects() {
    const float now = Time::time();
    // Switching an effect off is also what makes it available to CreateEffectAvatar again.
    for (AvatarEffect& e : avatarEffects_)
        if (GameObject* g = e.object.get(); g && g->activeSelf() && now >= e.until) g->SetActive(false);
}

void TerrainController::LoadImage(const std::string& url) {
    if (Time::time() - oldTimeLoad < 0.2f) {
        ++avatarLoads_;  // no download now, but a picture still on its way is not this opponent's
        return;
    }
    LoadImageNow(url);
}

void TerrainController::LoadImageNow(const std::string& url) {
    // The panel has moved on to another opponent: a picture still on its way is not his.
    ++avatarLoads_;
    oldTimeLoad = Time::time();
    // The routine carries its load number, so it can tell at the end whether a later request has
    // replaced it.
    StartCoroutine(LoadImageRoutine(url, avatarLoads_));
}

Routine TerrainController::LoadImageRoutine(std::string url, int load) {
    // "Null" (no picture) is not an address: the placeholder simply stays.
    if (url.empty() || url == "Null") co_return;
    // The routine owns its copy of the address, since it goes on after its caller has returned and
    // the rival lists have changed.
    std::shared_ptr<HttpRequest> request = HttpRequest::GetPicture(url);
    avatarRequest_ = request;
    while (!request->isDone()) co_await WaitForSeconds{0.1f};
    TexturePtr picture = request->error().empty() ? request->texture() : nullptr;
    // A newer load may have stored its own request here, which must not be dropped.
    if (avatarRequest_ == request) avatarRequest_.reset();
    request.reset();
    // A picture from load 3 that arrives when avatarLoads_ is already 4 belongs to an earlier
    // rival and is dropped. A failed download also ends here, leaving the placeholder.
    if (!picture || load != avatarLoads_) co_return;
    // Looked up after the wait, because the panel may have gone while the picture was loading.
    GameObject* panel = Modules::panelHighScoreNow.get();
    Image* avatar = panel ? FindImage(panel, "Avatar") : nullptr;
    if (!avatar) co_return;
    // The lower-left corner, at most 128 × 128 (sprite rectangles count rows from the top).
    const float w = static_cast<float>(std::min(picture->width(), 128));
    const float h = static_cast<float>(std::min(picture->height(), 128));
    Sprite sprite = Sprite::FromTexture(picture);
    // A picture of 256 × 200 gives the rectangle 0, 72, 128, 128: with rows counted from the top,
    // 200 - 128 = 72 is where the lower part begins.
    sprite.rect = glm::vec4(0.0f, static_cast<float>(picture->height()) - h, w, h);
    avatar->SetSprite(sprite);
}

// ------------------------------------------------------------------ scripted-run names

void TerrainController::RegisterInspector() {
    // The callback holds a handle rather than this, so a query after the controller is gone
    // returns nothing instead of reading a dead object.
    Handle<TerrainController> self(this);
    Inspector::RegisterPrefix("track", [self](std::string_view field) -> std::optional<nlohmann::json> {
        TerrainController* tc = self.get();
        if (!tc) return std::nullopt;
        if (field == "indexScenesNow") return tc->indexScenesNow;
        if (field == "runCodeTerrain") return tc->runCodeTerrain;
        if (field == "runFront") return tc->runFront;
        if (field == "pointFirst") return tc->pointFirst;
        if (field == "pointCodeTerrain") return tc->pointCodeTerrain;
        if (field == "listCodeTerrain") return tc->listCodeTerrain;
        if (field == "oldIndexScenesNow") return tc->oldIndexScenesNow;
        if (field == "oldSpeedGame") return tc->oldSpeedGame;
        if (field == "maxShowTerrainFront") return tc->maxShowTerrainFront;
        if (field == "maxShowTerrainBack") return tc->maxShowTerrainBack;
        if (field == "shownCount") return tc->listShowTerrain.size();
        if (field == "shownCodes" || field == "shownZ") {
            nlohmann::json out = nlohmann::json::array();
            for (const Handle<TerrainInformation>& h : tc->listShowTerrain) {
                const TerrainInformation* piece = h.get();
                // Empty handles are skipped here but counted in shownCount, so these arrays can be
                // shorter than that count.
                if (!piece) continue;
                if (field == "shownCodes")
                    out.push_back(piece->codeTerrain);
                else
                    out.push_back(PieceZ(piece));
            }
            return out;
        }
        return std::nullopt;
    });
}

}  // namespace rl
