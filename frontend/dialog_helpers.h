#pragma once
// Small shared steps of the dialogs: open (activate + "TriOpen"), close ("TriClose"; hides at once
// without an animator), the button sound, and the end of a run once the save-me offer is over.
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/text/text_layout.h"

namespace rl {

class GameObject;
class Text;

class DialogHelpers {
public:
    static void Open(GameObject* dialog);
    static void Close(GameObject* dialog);
    static void Trigger(GameObject* object, std::string_view trigger);
    static void PlayButtonSound();
    static void PlaySound(const std::shared_ptr<const AudioClip>& clip);
    // After a declined or lapsed revival: the first-crash bonus once per installation, else the end.
    static void EndRunAfterOffer();
    // Puts a language text and a font list (A unless said) on a label (nothing without one).
    static void SetText(Text* label, std::string_view key, FontRole font = FontRole::A);
};

}  // namespace rl
