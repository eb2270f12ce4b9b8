/*
 * Switches a list entry between its selected and normal looks and delivers named messages to
 * components. Receivers register under a name in one shared map, and a click sends that name with
 * codeObject to the main camera's object. Each receiver tests the component's type itself, so a
 * message reaches only components that accept it.
 */
#include "frontend/change_image_click.h"

#include <map>
#include <vector>

#include "core/modules.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace rl {
namespace {

using Receiver = std::function<bool(Component*, const std::string&)>;

std::map<std::string, std::vector<Receiver>>& Receivers() {
    static std::map<std::string, std::vector<Receiver>> receivers;
    return receivers;
}

}  // namespace

void ChangeImageClick::AddReceiver(const std::string& name, Receiver fn) { Receivers()[name].push_back(std::move(fn)); }

int ChangeImageClick::Send(GameObject* target, const std::string& name, const std::string& arg) {
    if (!target) return 0;
    auto it = Receivers().find(name);
    if (it == Receivers().end()) return 0;
    int taken = 0;
    for (size_t i = 0; i < target->componentCount(); ++i) {
        Component* c = target->component(i);
        if (!c || !c->isActiveAndEnabled()) continue;
        // A component is offered to each receiver of the name, so registering the same method
        // twice calls it twice and counts it twice.
        for (const Receiver& r : it->second)
            if (r(c, arg)) ++taken;
    }
    return taken;
}

void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    // Sent before the look changes, so this entry still ends up selected if a receiver calls
    // CloseImageFront on it. Without a main camera only the look changes.
    if (Camera* cam = Camera::main()) Send(cam->gameObject(), nameFunction, codeObject);
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
    if (Image* img = gameObject()->GetComponent<Image>()) {
        img->SetSprite(spriteFrontButton);
        img->color = colorFontButton;
    }
    GameObject* self = gameObject();
    // The order of children matters: the first changes layer, the second gets the rotation
    // operation. Missing children are skipped.
    if (self->childCount() > 0) Modules::SetLayer(self->child(0), "Default");
    if (self->childCount() > 1) OperationRegistry::Invoke(self->child(1), "StartRotate");
}

void ChangeImageClick::CloseImageFront() {
    if (Image* img = gameObject()->GetComponent<Image>()) {
        img->SetSprite(spriteOriginButton);
        img->color = colorOriginButton;
    }
    GameObject* self = gameObject();
    if (self->childCount() > 0) Modules::SetLayer(self->child(0), "ZQR-Night");
    if (self->childCount() > 1) OperationRegistry::Invoke(self->child(1), "StopRotate");
}

}  // namespace rl
