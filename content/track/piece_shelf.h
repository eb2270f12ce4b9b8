#pragma once
// Collects the finished piece templates of the catalogue, in the order they are made, with their
// obstacle descriptors. New() starts a piece under the holder; Keep() files it.
#include <memory>
#include <string>
#include <vector>

#include "content/track/piece_builder.h"

namespace rl::content::track {

class PieceShelf {
public:
    PieceShelf(TrackKit& kit, GameObject* holder, std::shared_ptr<const AudioClip> horn);

    PieceBuilder New(std::string code, float length, const Theme& theme, DecorKind decor);
    void Keep(const PieceBuilder& piece);

    const std::vector<GameObject*>& templates() const { return templates_; }
    const std::vector<PieceDescriptor>& descriptors() const { return descriptors_; }

private:
    TrackKit& kit_;
    GameObject* holder_;
    std::shared_ptr<const AudioClip> horn_;
    std::vector<GameObject*> templates_;
    std::vector<PieceDescriptor> descriptors_;
};

}  // namespace rl::content::track
