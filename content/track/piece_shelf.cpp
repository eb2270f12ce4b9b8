/*
 * Hands out piece builders and files each finished piece's root and descriptor at the same index
 * of two lists.
 */
#include "content/track/piece_shelf.h"

#include <stdexcept>

namespace rl::content::track {

PieceShelf::PieceShelf(TrackKit& kit, GameObject* holder, std::shared_ptr<const AudioClip> horn)
    : kit_(kit), holder_(holder), horn_(std::move(horn)) {}

PieceBuilder PieceShelf::New(std::string code, float length, const Theme& theme, DecorKind decor) {
    for (const PieceDescriptor& d : descriptors_)
        if (d.code == code) throw std::invalid_argument("track piece code " + code + " is used twice");
    // The duplicate check has to come first, because `code` is moved away here.
    PieceBuilder piece(kit_, holder_, std::move(code), length, theme, decor);
    piece.SetHorn(horn_);
    return piece;
}

// The descriptor is copied as it stands now, so finish the piece before filing it.
void PieceShelf::Keep(const PieceBuilder& piece) {
    templates_.push_back(piece.root());
    descriptors_.push_back(piece.descriptor());
}

}  // namespace rl::content::track
