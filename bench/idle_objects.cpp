#include "core/coins/coinPocketSystem.h"
#include "platform/core.h"

#include <benchmark/benchmark.h>

namespace Torvane {
namespace {

class Spinner : public Component {
    void onUpdate() override { transform()->rotate(Vec3::up, 90 * Time::delta()); }
};

/// A frame of 1,000 busy objects, among as many idle ones as the first argument says. The second gives each idle object
/// a component that overrides no callback, as most of a level's scenery has. (A class must be reflected for the loop to
/// know that: an unreflected one is taken to override them all.)
void frameAmongIdleObjects(benchmark::State& state)
{
    World world;
    for (int index = 0; index < 1000; ++index) createObject("Busy")->addComponent<Spinner>();
    for (int index = 0; index < state.range(0); ++index) {
        const Ref<SceneObject> idle = createObject("Idle");
        if (state.range(1) != 0) idle->addComponent<coinPocketSystem>();
    }

    for (auto _ : state) world.runFrame(1.0 / 60);
}

BENCHMARK(frameAmongIdleObjects)
    ->Args({0, 0})
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->ArgNames({"idle", "component"})
    ->Unit(benchmark::kMicrosecond);

}
}
