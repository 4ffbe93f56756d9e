// Identity and liveness of engine objects.
#include "engine/scene/Object.h"

namespace Orlek::Engine {

namespace {
// Gives each object the next id from one counter and tells its references, through a shared token,
// that it has died.
std::uint64_t nextInstanceId = 1;
}

Object::Object(std::string name) : name_(std::move(name)), id_(nextInstanceId++) {}

Object::~Object() {
    MarkDead();
}

const std::shared_ptr<detail::LifeToken>& Object::lifeToken() const {
    if (!token_) {
        token_ = std::make_shared<detail::LifeToken>();
        // The token is made late, so one first asked for after MarkDead must start out dead.
        token_->alive = alive_;
    }
    return token_;
}

void Object::MarkDead() {
    alive_ = false;
    if (token_) {
        token_->alive = false;
    }
}

}  // namespace Orlek::Engine
