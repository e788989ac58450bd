// Must not compile: an Inject hook that injects a field whose class is only declared here. The build
// stops with the injector's own message (Build.InjectOfIncompleteTypeSaysSo).
#include "framework/injection/Injector.h"

namespace InjectionFailures {

class DeclaredOnly;

class Holder {
public:
    void Inject(Lanmere::Tandrel::Injector& in) { in(service_); }

private:
    DeclaredOnly* service_ = nullptr;
};

}  // namespace InjectionFailures
