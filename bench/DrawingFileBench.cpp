// Whole drawings through the codec table on the generated file of the DXF benchmarks: the file read into a fresh
// database, and a database written as a file. bench/dxf-peer-bench.sh runs ezdxf on the same file.
#include "DxfBenchData.h"

#include "host/files/drawing/DrawingFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace bench;

void DrawingRead(benchmark::State& state)
{
    const std::string& path = drawingFile(state.range(0));
    std::size_t objects = 0;
    for (auto _ : state) {
        const host::dxf::DrawingRead read = host::dxf::readDrawingFile(path);
        objects = read.database->objectIds().size();
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["file_mb"] = fileSize(path) / 1048576.0;
    state.counters["peak_mb"] = peakMegabytes();
}

void DrawingWrite(benchmark::State& state)
{
    const std::string& path = drawingFile(state.range(0));
    const host::dxf::DrawingRead read = host::dxf::readDrawingFile(path);
    const std::string out = path + ".drawing.dxf";
    for (auto _ : state)
        host::dxf::writeDrawingFile(*read.database, out);
    state.SetBytesProcessed(state.iterations() * fileSize(out));
    std::remove(out.c_str());
}

BENCHMARK(DrawingRead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(DrawingWrite)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
