#include <cstdio>

int main() {
    std::puts("sovi");
    return 0;
}
