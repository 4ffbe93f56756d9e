// Entry point of the game; the frame loop arrives with the engine layer.
#include <cstdio>

int main() {
    std::puts("Tessaly");
    return 0;
}
