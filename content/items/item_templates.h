#pragma once
// The power-up models a runner wears (sneakers, magnet, jetpack, hoverbike, balloon) and the
// ten ridden hoverboards, each with its fitting for the chunky hero body "N01". Templates
// are active objects under an inactive holder (`parent` when it is inactive, else a new holder
// under it); Modules::SetModelUseItem attaches copies.
#include <string>
#include <vector>

namespace rl {
class GameObject;
}

namespace rl::content::items {

struct ItemTemplates {
    GameObject* shoeLeft = nullptr;   // Modules::itemShoeLeft (carries the sneaker-type magnet)
    GameObject* shoeRight = nullptr;  // Modules::itemShoeRight
    GameObject* magnet = nullptr;     // Modules::itemMagnet (carries the magnet-type magnet)
    GameObject* rocket = nullptr;     // Modules::itemRocket
    GameObject* cable = nullptr;      // Modules::itemCable
    GameObject* balloon = nullptr;    // the balloon the runner hangs from
};

// The inactive holder templates go under, given the parent asked for.
GameObject* Holder(GameObject* parent);
// Builds every item template under `parent` (may be null).
ItemTemplates BuildItemTemplates(GameObject* parent);
// Sets Modules::itemShoeLeft … itemCable from `t`.
void InstallItemTemplates(const ItemTemplates& t);
// A ridden hoverboard of the catalogue ("001" … "010", each with its own deck); any other code
// builds "001"'s look under that name. Named by its code; carries SkisController (code, price,
// profile index), a hoverboard-type magnet and SparksLeft/SparksRight particle points. Its meshes
// are built once per code.
GameObject* BuildRideHoverboard(const std::string& code, GameObject* parent);
// The hoverboard codes built here, in catalogue order.
std::vector<std::string> RideHoverboardCodes();
// Puts the hoverboard carried on the back ("SkisBack", in the look of the board in use each time
// it shows) on a hero model with the body "N01" bones, and the CheckUseSkis that shows it between
// rides while the player owns a board. Null when the model lacks the bones.
GameObject* AddBackHoverboard(GameObject* model);


}  // namespace rl::content::items
