// A character look: the templates its on-screen object and its water reflection are built from.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Orlek::Tessaly {

/// The authored values of a character look; templates by name, art by content path.
struct CharacterSOFields {
    int32_t id = 0;
    std::string uiObjectTemplate{};
    std::string shadowObjectTemplate{};
    /// Picture of the character (content path); checked by the renderer, not by the loader.
    std::string art{};
    /// Picture of the character celebrating a win (content path).
    std::string winArt{};
    /// The skeletal rig (content path of a skeletons/ file); empty: rigged from the two pictures.
    std::string skeleton{};
};

/// A character asset; read-only once authored.
class CharacterSO {
public:
    CharacterSO() = default;
    explicit CharacterSO(CharacterSOFields fields) : fields_(std::move(fields)) {}

    /// Authored id; not read by the game.
    int32_t Id() const { return fields_.id; }
    /// Name of the template that builds the character's on-screen object.
    const std::string& UIObjectTemplate() const { return fields_.uiObjectTemplate; }
    /// Name of the template that builds the character's reflection.
    const std::string& ShadowObjectTemplate() const { return fields_.shadowObjectTemplate; }
    /// Content path of the character's picture.
    const std::string& Art() const { return fields_.art; }
    /// Content path of the character's win picture.
    const std::string& WinArt() const { return fields_.winArt; }
    /// Content path of the character's skeletal rig; empty when it has none of its own.
    const std::string& Skeleton() const { return fields_.skeleton; }

private:
    CharacterSOFields fields_{};
};

}  // namespace Orlek::Tessaly
