#pragma once
// The play camera. In the menu its Animator moves it; once the play animation reaches the state
// "CameraMenuRun" the component takes over and follows the runner with a critically damped
// offset. The runner and the power-ups steer it only through timeFollow, objectFollow, deltaPoint
// and the pitch. Lives on the main camera object (with the track controller and the animator).
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class CameraController : public Behaviour<CameraController> {
public:
    float timeFollow = 0.25f;           // smoothing time of the follow (s); smaller follows tighter
    glm::vec3 originPoint{0.0f};        // menu position, and the offset from the runner while following
    glm::vec3 originAngle{0.0f};        // menu Euler angles (degrees), and the angle offset while following
    glm::vec3 deltaPoint{0.0f};         // current position offset from the followed object
    glm::vec3 deltaAngle{0.0f};         // current Euler-angle offset
    Handle<GameObject> objectFollow;    // normally Modules::mainCharacter
    float heightBasic = -1.0f;          // ground height of the normal track
    float heightUnder = -20.7f;         // ground used when the followed object is below heightBasic
    float numConver = 2.5f;             // divisor of the height compensation
    float heightMaxAllow = 15.0f;       // compensation applies up to this height above the ground

    // The live camera controller (the last one started), or null.
    static CameraController* Main();

    // Prepares a new menu visit: back to the menu view, waiting for "CameraMenuRun" again.
    void CallStart();
    // Parks the camera at a fixed view for timeStay seconds ("StartAllowFollow" ends it).
    void SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay, float newTimeFollow);
    // Position = originPoint, Euler angles = originAngle.
    void ResetPointAngle();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
    void UpdateDeltaPoint(const glm::vec3& addMore) { deltaPoint += addMore; }
    void SetObjectFollow(GameObject* object) { objectFollow = object; }
    // Takes over from the animator once it is in "CameraMenuRun"; otherwise tries again in 0.1 s.
    void CheckDoneAnimation();
    void StartAllowFollow() { allowFollow = true; }

    // The camera's Euler angles as the follow keeps them (plain numbers, no wrapping).
    glm::vec3 AngleNow() const { return angleNow_; }
    // Pitch (Euler x) written directly by the flights' climb.
    float Pitch() const { return angleNow_.x; }
    void SetPitch(float degrees);

    float GetOriginTimeFollow() const { return originTimeFollow; }
    glm::vec3 GetOriginDeltaPoint() const { return originDeltaPoint; }
    bool GetMesStartFollow() const { return mesStartFollow; }
    bool GetAllowFollow() const { return allowFollow; }

    // The standard critically damped smoothing toward target over smoothTime, carrying velocity.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime);

    // Scripted-run names "camera.FIELD" (registered once per process).
    static void RegisterInspector();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RemapRefs(const RefRemapper& r) override { r(objectFollow); }

private:
    void ApplyAngles(const glm::vec3& degrees);

    float originTimeFollow = 0.25f;
    glm::vec3 originDeltaPoint{0.0f};
    bool mesStartFollow = false;
    glm::vec3 velocityPoint{0.0f}, velocityRotate{0.0f};
    bool allowFollow = true;
    glm::vec3 angleNow_{0.0f};
};

}  // namespace rl
