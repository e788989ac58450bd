#include "sdk/monetization/purchases/Purchaser.h"

namespace Lanmere::Corvane::Monetization {
namespace {

bool& Subscribed() {
    static bool subscribed = false;
    return subscribed;
}

}  // namespace

bool Purchaser::IsSubscribed() { return Subscribed(); }

void Purchaser::SetSubscribedForTests(bool subscribed) { Subscribed() = subscribed; }

void Purchaser::ResetForTests() { Subscribed() = false; }

}  // namespace Lanmere::Corvane::Monetization
