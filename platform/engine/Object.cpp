/*
 * Gives every object, copies included, a fresh id counted from 1 and a life token that its
 * destructor marks dead.
 */
#include "platform/engine/Object.h"

namespace Platform::Engine {
namespace {

std::int64_t NextInstanceId() {
    static std::int64_t next = 0;
    return ++next;
}

}  // namespace

Object::Object() : life_(std::make_shared<detail::ObjectLife>()), id_(NextInstanceId()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { life_->alive = false; }

}  // namespace Platform::Engine
