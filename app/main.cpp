// Mirelot: the command line. The headless loop and the window come with the platform core.
#include <cstdio>

int main() {
    std::puts("Mirelot");
    return 0;
}
