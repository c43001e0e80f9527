#include "platform/core.h"

#include <benchmark/benchmark.h>

namespace Torvane {
namespace {

class Spinner : public Component {
    void onUpdate() override { transform()->rotate(Vec3::up, 90 * Time::delta()); }
};

/// A frame of 1,000 busy objects, among as many idle ones as the argument says.
void frameAmongIdleObjects(benchmark::State& state)
{
    World world;
    for (int index = 0; index < 1000; ++index) createObject("Busy")->addComponent<Spinner>();
    for (int index = 0; index < state.range(0); ++index) createObject("Idle");

    for (auto _ : state) world.runFrame(1.0 / 60);
}

BENCHMARK(frameAmongIdleObjects)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}
}
