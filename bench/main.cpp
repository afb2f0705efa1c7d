// ./run bench starts this twice: as "bench peer", the other end of every exchange, and then to measure.
#include "bench/console.h"
#include "bench/measure.h"
#include "bench/remote_call.h"
#include "bench/xml_names.h"
#include "bench/xml_parse.h"

#include <cstdio>
#include <thread>

namespace {

[[noreturn]] void BePeer()
{
    bench::ServeRemoteCall();
    bench::ServeConsole();

    std::puts("listening");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

void Measure()
{
    bench::PrintHeading();
    bench::MeasureRemoteCall();
    bench::MeasureConsole();
    bench::MeasureXMLParse();
    bench::MeasureXMLNames();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc > 1 && std::string_view(argv[1]) == "peer")
            BePeer();
        Measure();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "error: %s\n", failure.what());
        return 1;
    }
}
