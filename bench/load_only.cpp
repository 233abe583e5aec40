// load_only FILE.json: loads a take export as the application does and
// prints the number of takes and the process's peak resident memory.
#include "tavero_export.h"

#include <QString>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.json\n", argv[0]);
        return 2;
    }
    try {
        const moravel::TaveroExport loaded = moravel::TaveroExport::fromFile(QString::fromLocal8Bit(argv[1]));
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("takes %zu\npeak_rss_kib %ld\n", loaded.takes().size(), usage.ru_maxrss);
    } catch (const moravel::LoadError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
