// Extruder's entry point: picks the front end (window or headless runner) from the command line.
#include <cstdio>

int main(int, char**) {
    std::puts("extruder: front ends not built yet");
    return 0;
}
