// Sound effects singleton.
#include "flow/SfxController.h"

#include <stdexcept>

#include "engine/scene/FindObject.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

SfxController* SfxController::Instance() {
    static Engine::Ref<SfxController> instance;
    if (!instance) {
        instance = Engine::FindObjectOfType<SfxController>();
    }
    if (!instance) {
        throw std::runtime_error("There isn't SfxController component!!!");
    }
    return instance.Get();
}

}  // namespace Orlek::Tessaly
