#pragma once
// The bone names of the officer model: the same skeleton as the hero build, so clips are keyed
// by the bones' paths below the model object "Model" that carries the clip player.
namespace rl::content::pursuer {

inline constexpr const char* kBoneModel = "Model";  // carries the clip player
inline constexpr const char* kBoneHips = "Hips";
inline constexpr const char* kBoneSpine = "Spine";
inline constexpr const char* kBoneChest = "Chest";
inline constexpr const char* kBoneNeck = "Neck";
inline constexpr const char* kBoneHead = "Head";
inline constexpr const char* kBoneUpperArmL = "UpperArmL";
inline constexpr const char* kBoneForearmL = "ForearmL";
inline constexpr const char* kBoneHandL = "HandL";
inline constexpr const char* kBoneUpperArmR = "UpperArmR";
inline constexpr const char* kBoneForearmR = "ForearmR";
inline constexpr const char* kBoneHandR = "HandR";
inline constexpr const char* kBoneThighL = "ThighL";
inline constexpr const char* kBoneShinL = "ShinL";
inline constexpr const char* kBoneFootL = "FootL";
inline constexpr const char* kBoneThighR = "ThighR";
inline constexpr const char* kBoneShinR = "ShinR";
inline constexpr const char* kBoneFootR = "FootR";

// Names of the clips (AnimationClip::name), as the clip player finds them.
inline constexpr const char* kClipRun = "PoliceRun";
inline constexpr const char* kClipJump = "PoliceJump";
inline constexpr const char* kClipFall = "PoliceFall";
inline constexpr const char* kClipStan = "PoliceStan";
inline constexpr const char* kClipAttack = "PoliceAttack";
inline constexpr const char* kClipIdleStart = "PoliceIdleStart";
inline constexpr const char* kClipLightBar = "PoliceLightBar";

// Named parts of the police car.
inline constexpr const char* kCarBody = "Body";
inline constexpr const char* kCarLightBar = "LightBar";
inline constexpr const char* kCarLampRed = "LampRed";
inline constexpr const char* kCarLampBlue = "LampBlue";

}  // namespace rl::content::pursuer
