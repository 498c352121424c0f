// Default data set generator (first files come with the foundation).
#include <cstdio>
int main(int argc, char**) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zarnovek-datagen DATA_DIR\n");
        return 2;
    }
    return 0;
}
