// Where a failed save is reported: always on stderr, and to the interface that tells the player.
// The store layer owns the listener interface; a higher layer (the HUD) implements it and
// registers while it is on screen.
#pragma once

#include <string>

#include "engine/platform/PreferenceStore.h"

namespace Orlek::Tessaly {

/// Told of every save that failed, with the reason in plain words.
class SaveFailureListener {
public:
    virtual ~SaveFailureListener() = default;
    /// `notice` is the text for the player, such as "Progress could not be saved: the disk is
    /// full."
    virtual void OnSaveFailed(const std::string& notice) = 0;
};

/// Sets the listener (nullptr: none); main thread only. The previous one is forgotten.
void SetSaveFailureListener(SaveFailureListener* listener);
/// Clears the listener only if it is still `listener` (a newer scene may have taken over).
void ClearSaveFailureListener(SaveFailureListener* listener);

/// The player's notice for a failure.
std::string SaveFailureNotice(Engine::StoreFailure failure);

/// Prints "tessaly: cannot save KEY: ERROR" on stderr and tells the listener.
void ReportSaveFailure(const std::string& key, const Engine::PreferenceStoreError& error);

}  // namespace Orlek::Tessaly
