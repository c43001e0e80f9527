#include "platform/assets/loading.h"
#include "platform/gameplay.h"

#include <benchmark/benchmark.h>

namespace Torvane {
namespace {

/// A frame of a crowd in which everybody blends several gaits and moves by root motion.
void animateCrowd(benchmark::State& state)
{
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SceneObject> walker = Assets::build("{model: models/characters/hero.glb, components: {Animator: "
                                                      "{controller: animators/walker, applyRootMotion: true}}}");
        walker->getComponent<Animator>()->setFloat("Speed", 3);
        walker->getComponent<Animator>()->setFloat("Turn", 0.3f);
    }
    for (auto frame : state) world.runFrame(1.0 / 60);
}

BENCHMARK(animateCrowd)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}
}
