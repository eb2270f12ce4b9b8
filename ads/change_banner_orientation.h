#pragma once
// Re-creates the display network's banners when the screen turns between landscape and portrait,
// so each is laid out for the new shape.
#include <string>

#include "platform/core/component.h"

namespace rl {

class ChangeBannerOrientation : public Behaviour<ChangeBannerOrientation> {
public:
    // "Landscape" or "Portrait" as last seen; "Unknown" until the component starts.
    std::string orientation = "Unknown";

    // The screen's shape now: "Landscape" when it is wider than high, else "Portrait".
    static std::string ScreenOrientation();

    void Start() override;
    void Update() override;

private:
    void ReloadBanners();
};

}  // namespace rl
