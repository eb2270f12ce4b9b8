#pragma once
// The bone names of the hero models. Item fittings (SetupItemBody::nameBoneAdd) name these; clips
// animate them by their paths below the model object "Model" that carries the clip player.
namespace rl::content::heroes {

inline constexpr const char* kBodyCodeN01 = "N01";  // the body code of the chunky hero build

inline constexpr const char* kBoneModel = "Model";        // carries the clip player
inline constexpr const char* kBoneHips = "Hips";
inline constexpr const char* kBoneSpine = "Spine";
inline constexpr const char* kBoneChest = "Chest";
inline constexpr const char* kBoneNeck = "Neck";
inline constexpr const char* kBoneHead = "Head";
inline constexpr const char* kBoneUpperArmL = "UpperArmL";
inline constexpr const char* kBoneForearmL = "ForearmL";
inline constexpr const char* kBoneHandL = "HandL";        // left hand
inline constexpr const char* kBoneUpperArmR = "UpperArmR";
inline constexpr const char* kBoneForearmR = "ForearmR";
inline constexpr const char* kBoneHandR = "HandR";        // the magnet is held here
inline constexpr const char* kBoneThighL = "ThighL";
inline constexpr const char* kBoneShinL = "ShinL";
inline constexpr const char* kBoneFootL = "FootL";        // the left sneaker ("ShoeLeft")
inline constexpr const char* kBoneThighR = "ThighR";
inline constexpr const char* kBoneShinR = "ShinR";
inline constexpr const char* kBoneFootR = "FootR";        // the right sneaker ("ShoeRight")
inline constexpr const char* kBonePointBack = "PointBack";  // on the back: the jetpack ("Rocket")
inline constexpr const char* kBonePointSkis = "PointSkis";  // under the feet: hoverboard ("Skis"), hoverbike ("Cable")

// Other named children of a hero template.
inline constexpr const char* kObjectCollider = "Collider";
inline constexpr const char* kObjectPointCheckRay = "PointCheckRay";
inline constexpr const char* kObjectPointShowHero = "PointShowHero";

}  // namespace rl::content::heroes
